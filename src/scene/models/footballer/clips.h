#pragma once

#include "scene/models/footballer/stance.h"

/// The footballer's movements. In the tables of keys, a trunk is {lean, turn, tilt}, an arm {swing, elbow, spread,
/// inward} and a leg {swing, knee, spread, toe, splay}.
namespace scene::footballer::clips {

/// On his toes, as he is before and after an action from a stand.
Stance ready();
/// In mid-stride, as he is before and after an action on the run.
Stance striding();

// Standing: at ease, hands on hips, and bouncing in readiness.
anim::Clip standAtEase();
anim::Clip standHandsOnHips();
anim::Clip standReady();

// Two strides each, all beginning with the right foot's landing so that they blend.
anim::Clip walk();
/// From 0, an easy jog, to 1, flat out.
anim::Clip run(float effort);
anim::Clip backpedal();
/// `side` is -1 to his left and 1 to his right.
anim::Clip sidestep(float side);

// These begin and end in `rest`.
anim::Clip kick(const Stance& rest);
anim::Clip lowKick(const Stance& rest);
anim::Clip tackle(const Stance& rest);
anim::Clip skip(const Stance& rest);
anim::Clip throwIn();
// These end on the ground.
anim::Clip slide(const Stance& from);
anim::Clip dive();

anim::Clip sillyDance();
anim::Clip joyfulJump();
anim::Clip hipHop();
anim::Clip shuffle();

anim::Clip handsOnHead();
anim::Clip onHisKnees();
anim::Clip scuffTheGrass();

}

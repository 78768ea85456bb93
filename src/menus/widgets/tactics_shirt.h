#pragma once

#include "engine/core/color.h"
#include "engine/core/maths.h"
#include "engine/core/objects/component.h"
#include "screens/handles.h"
#include "shell/football.h"

class Label3D;

/// One place of the tactics board. While the user's formation has a slot there it shows who holds it; its circle is
/// always there to drop an attacking run on.
class Tactics_Screen_Pos_Shirt_Script : public Component {
public:
    Football::Pitch_Length length = Football::Pitch_Length::GK;
    Football::Pitch_Across across = Football::Pitch_Across::CC;
    /// Of the circle while a run is being dragged; otherwise it is not drawn.
    Color CircleColor_01 = colors::white.withAlpha(0.5f);

    bool visible = false;
    int listNumber = 0; ///< The slot that it shows, while `visible`.

    Ref<gfx::SpriteRenderer> shirt;
    /// The head of this slot's run, which the screen manager places and turns from `Arrow_Rot_init`.
    Ref<gfx::SpriteRenderer> Arrow;
    Quat Arrow_Rot_init = maths::noRotation;
    Ref<Player_Rig_script> playerRig;

    void start() override;
    void update() override;

private:
    /// Who holds the slot at this place, if there is one; sets `listNumber`.
    const Member* findHolder();
    void showHolder(const Member& member, const Team& team);
    void faceCamera();

    Ref<gfx::SpriteRenderer> Circle;
    Ref<Shirt> shirt_pattern;
    Ref<Label3D> Number, NameFirst, NameSurname, Pos;
    /// What is shown of the holder, each with where it lies as the camera sees it.
    std::vector<std::pair<Ref<Object>, Vec3>> parts;
};

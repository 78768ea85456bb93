#pragma once

#include "engine/core/objects/object.h"
#include "engine/render/material.h"

#include <array>

class DayNightCycle;
class Earth_script;
class GUIColorMaterial;

namespace gfx {
class Light;
class MeshRenderer;
class SpriteRenderer;
struct Sprite;
}

namespace physics {
class Collider;
}

/// One stand of the stadium.
struct StadiumSide {
    Ref<Object> Seating, Seats, Roof, Lights;

    std::array<Ref<Object>, 4> parts() const { return {Seating, Seats, Roof, Lights}; }
};

/// The renderers on and below an object, with the materials that they were made with.
class SceneryMaterials {
public:
    SceneryMaterials() = default;
    explicit SceneryMaterials(const Ref<Object>& root);

    /// Puts `material` into every slot; none gives each renderer its own back.
    void replaceWith(const gfx::MaterialRef& material) const;

private:
    std::vector<std::pair<Ref<gfx::MeshRenderer>, std::vector<gfx::MaterialRef>>> originals_;
};

// The world round the match.
namespace Soccer {

// Supplied with the scene.
inline gfx::MaterialRef mat_NoTexture, mat_NoLight;
inline std::shared_ptr<const gfx::Sprite> Pitch_Low, Pitch_High;
/// The footballers' five skin tones, the lightest first.
inline std::array<gfx::MaterialRef, 5> mat_PlayerSkin;

inline Ref<Earth_script> Earth;
/// The pitch with its goals.
inline Ref<Object> Soccer_Objects;
inline Ref<gfx::SpriteRenderer> Soccer_Grass_Sprite, Soccer_Lines_Sprite;
inline Vec3 Soccer_Lines_Sprite_Scale{1};

/// The first goal and `goalDown_Net` stand at positive z.
inline Ref<Object> Goal_01, Goal_02;
inline Ref<physics::Collider> goalUp_Net, goalDown_Net;
inline Ref<GUIColorMaterial> Goal_01_Posts, Goal_01_Netting, Goal_02_Posts, Goal_02_Netting;

inline Ref<Object> surroundings_01, surroundings_02, moving, terrain;
/// Of those four.
inline std::array<SceneryMaterials, 4> sceneryMaterials;
inline Ref<Object> Water_LowPoly, Water_LowPoly_Static;

/// East, north, west and south.
inline std::array<StadiumSide, 4> Stadium_LowPoly;
/// The parts that `showStadium` shows: those above or, by the stadium setting, none.
inline std::array<StadiumSide, 4> Stadium;
/// They stop the ball during penalties only.
inline std::vector<Ref<physics::Collider>> Stadium_Collision;

inline Ref<gfx::Light> Sun, Moon;
inline Ref<DayNightCycle> dayNightCycle;

inline bool fakePlayerShadows = false; ///< Footballers show a painted shadow.
inline bool debugPlayerShadows = true; ///< Footballers cast and receive real shadows.
inline bool debugAffectShadows = true; ///< Switching the lights also switches their shadows.

/// Looks up all of the above that the scene does not supply, and sets the ambient light.
void FindScenery();

}

namespace Game_GlobalFunc {

/// Shows the parts that the stadium setting allows, or none.
void showStadium(bool active);

}

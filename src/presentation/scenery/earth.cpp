/*
 * Brings the globe's turn, size and place to their targets, by easing except at two places that it
 * jumps to. `onCreate` derives those places from where the globe then stands, so nothing may move
 * it earlier. Outside calls only set targets, such as `Earth_posTarget`; the motion itself happens
 * in `update`.
 */
#include "presentation/scenery/earth.h"

#include "engine/core/clocks.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/render/camera.h"
#include "engine/render/renderer.h"
#include "screens/career/team_choice.h"
#include "shell/globals/global_colors.h"

namespace {

/// The share of what is left that each frame covers.
constexpr float easing = 0.1f;

// `markers_` is read by the same index and has six slots too, so a continent added here needs a
// slot there.
constexpr struct {
    s_Country country;
    const char* marker;
} continents[] = {
    {s_Country::AFRICA, "Marker_Africa"},
    {s_Country::AMERICA_NORTH, "Marker_America_North"},
    {s_Country::AMERICA_SOUTH, "Marker_America_South"},
    {s_Country::ASIA, "Marker_Asia"},
    {s_Country::EUROPE, "Marker_Europe"},
    {s_Country::OCEANIA, "Marker_Oceania"},
};

}

void Earth_script::onCreate()
{
    scale_init = scale_target = maths::truncateToInt(object().localScale().x);
    Camera_GUI = stage::find<gfx::Camera>("Camera RenderTexture");
    for (std::size_t i = 0; i < markers_.size(); ++i)
        markers_[i] = object().child(continents[i].marker);

    const Ref<gfx::MeshRenderer> surface = stage::componentOf<gfx::MeshRenderer>(object());
    surface->setColor(Game_GlobalVar::ColorEarthWater, 0);
    surface->setColor(Game_GlobalVar::ColorEarthLand, 1);

    Earth_posInit = Earth_posTarget = object().position();
    Earth_posHigh = Earth_posInit + Vec3{0, 150, 0};
    Earth_posHigh_horiz = Earth_posInit + Vec3{0, 75, 0};
    Earth_posZoomed = {Earth_posInit.x, Earth_posInit.y, Camera_GUI->object().position().z / 2};
    Earth_posZoomedHigh = Earth_posZoomed + Vec3{0, 25, 0};
}

void Earth_script::update()
{
    turn();
    resize();
    move();
    stressSelectedMarker();
}

void Earth_script::turn()
{
    // The target runs ahead and the globe follows: at 50 degrees a second and 0.02 seconds a frame
    // the target gains 1 degree a frame, and the globe settles about 9 behind. A selected marker
    // is aimed at anew each frame, because the direction to the camera changes while the globe
    // glides.
    if (rotate)
        target_rot = normalize(maths::aboutAxis(speed * clocks::frameTime(), maths::up) * target_rot);
    else if (Marker_selected)
        Rotate_To_Marker();

    object().setRotation(maths::slerp(object().rotation(), target_rot, easing));
    rotation = object().euler().y;
}

void Earth_script::resize()
{
    const float scale = object().localScale().x;
    if (maths::truncateToInt(scale) != scale_target)
        object().setLocalScale(Vec3{maths::lerp(scale, static_cast<float>(scale_target), easing)});
}

void Earth_script::move()
{
    // The exact comparison holds as long as the target is copied from one of these members.
    const bool jumps = Earth_posTarget == Earth_posHigh || Earth_posTarget == Earth_posHigh_horiz;
    object().setPosition(maths::lerp(object().position(), Earth_posTarget, jumps ? 1 : easing));
}

void Earth_script::stressSelectedMarker()
{
    constexpr Color plain = Color::bytes(240, 108, 98);
    for (const Ref<Object>& marker : markers_) {
        const bool isSelected = marker == Marker_selected;
        marker->setLocalScale(maths::lerp(marker->localScale(), Vec3{isSelected ? 1.25f : 1}, easing));
        if (auto* pin = marker->tryGet<gfx::MeshRenderer>())
            pin->setColor(isSelected ? colors::yellow : plain);
    }
}

void Earth_script::Rotate_To_Marker()
{
    const Vec3 toCamera = Camera_GUI->object().position() - object().position();
    // Read from the right: the inverse brings the marker's direction to straight ahead, then the
    // other rotation brings straight ahead to the camera. `Marker_selected` must be set, which
    // both callers check.
    target_rot = maths::lookRotation(toCamera) * inverse(maths::lookRotation(Marker_selected->localPosition()));
}

void Earth_script::Focus_On_Continent()
{
    // Cleared first, so that a choice without an entry in the table leaves no marker selected.
    Marker_selected = nullptr;
    for (std::size_t i = 0; i < markers_.size(); ++i) {
        if (continents[i].country == GUI_Manager::ChosenContinent_ZN)
            Marker_selected = markers_[i];
    }

    rotate = GUI_Manager::ChosenContinent_ZN == s_Country::NONE;
    if (rotate) {
        // The spin resumes from the present yaw, while any tilt left from facing a marker eases
        // out.
        target_rot = maths::aboutAxis(rotation, maths::up);
        scale_target = scale_init;
        logging::write(logging::Type::Log, "GUI_Earth_script. Focus_On_Continent: reset Earth rotation and scale");
    } else if (Marker_selected) {
        Rotate_To_Marker();
    }
}

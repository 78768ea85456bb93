#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/renderer.h"
#include "presentation/scenery/earth.h"
#include "scene/interface/career/career_screens.h"
#include "scene/layers.h"
#include "scene/models/globe_mesh.h"
#include "screens/career/table_screen.h"
#include "screens/career/team_choice.h"
#include "screens/visibility.h"
#include "shell/globals/global_vars.h"

using namespace scene::kit;

namespace scene::career {
namespace {

// The globe zooms to half the camera's z, where it looks a third larger and nearly fills its picture.
constexpr float globeRadius = 455, globeZ = -1300, cameraZ = -4000;
constexpr int pictureSize = 704;

constexpr struct {
    const char* name;
    Coordinates place;
} markers[] = {
    {"Marker_Africa", {3, 20}}, {"Marker_America_North", {36, -95}}, {"Marker_America_South", {-17, -59}},
    {"Marker_Asia", {31, 95}},  {"Marker_Europe", {49, 14}},         {"Marker_Oceania", {-22, 150}},
};

/// Puts the picture where the open screen leaves room: above the first choices, and below the top of a list.
class GlobeFraming : public Component {
public:
    void lateUpdate() override
    {
        using namespace GUI_Manager;
        const auto square = [](float side) { return Place().centre(side, side); };
        const bool isChoosing = isAnyShown(gui_Screen_ChooseTeamEarth);
        const bool isBehindList = !isChoosing || isAnyShown(gui_Screen_ChooseTeam_Team_ZN);

        ui::RawImage& picture = *object().get<ui::RawImage>();
        ui::Box& box = picture.box();
        box.setPlace(isBehindList ? square(600).moved(0, -216) : square(pictureSize).moved(0, 224));
        box.landscape = isChoosing ? square(640).moved(-304, -24) : square(528).moved(-392, 0);
        picture.color.a = isCovered() ? 0.12f : 1;
    }

private:
    /// It would only glint through the gaps of a grid of nations or of a league's table.
    static bool isCovered()
    {
        using namespace GUI_Manager;
        if (isAnyShown(gui_Screen_ChooseTeam_Team_ZN))
            return Game_GlobalVar::screenPortrait || hasSeveralNationColumns;
        return isAnyShown(gui_Screen_Table) && !Game_GlobalVar::gameZenithMode && !Game_GlobalVar::screenPortrait;
    }
};

void addMarkers(Object& globe)
{
    // A pin leans north, so that it stands upright when its continent faces the camera.
    const Quat lean = maths::aboutAxis(28, maths::right);
    const gfx::MeshRef pin = mapPinMesh(0.16f);
    for (const auto& [name, place] : markers) {
        Object& marker = globe.addChild(name);
        marker.setLocalPosition(place.direction() * (globeLandRadius + 0.01f));
        marker.setLocalRotation(maths::lookRotation(place.direction()) * lean);
        marker.add<gfx::MeshRenderer>(pin, std::vector(2, gfx::plainMaterial()));
    }
}

void addGlobe(Object& filmed)
{
    Object& globe = filmed.addChild("lowpoly_earth");
    globe.layer = layers::globe;
    globe.setLocalPosition({0, 0, globeZ});
    globe.setLocalScale(Vec3{globeRadius});
    addMarkers(globe);
    globe.add<Earth_script>();

    auto& surface = globe.add<gfx::MeshRenderer>(nullptr, std::vector(3, gfx::plainMaterial()));
    surface.beforeDrawing = [renderer = Ref(&surface)] {
        if (!renderer->mesh)
            renderer->mesh = globeMesh();
    };
}

gfx::TextureRef addCamera(Object& parent)
{
    Object& eye = parent.addChild("Camera RenderTexture");
    eye.setLocalPosition({0, 0, cameraZ});
    auto& camera = eye.add<gfx::Camera>();
    camera.fieldOfView = 31;
    camera.nearPlane = 1000;
    camera.farPlane = 4000;
    camera.layers = gfx::layerBit(layers::globe);
    camera.background = colors::clear;
    camera.target = gfx::Texture::renderTarget(Size{pictureSize});

    Object& lamp = eye.addChild("Light");
    lamp.setLocalEuler({32, 42, 0});
    auto& light = lamp.add<gfx::Light>();
    light.layers = camera.layers;
    light.intensity = 1.2f;
    return camera.target;
}

}

void authorGlobe(Object& filmed)
{
    addGlobe(filmed);

    // The camera films only while its picture is shown.
    Object& frame = group(filmed, "Earth_RenderTexture_Parent").object();
    const gfx::TextureRef film = addCamera(frame);
    Object& picture = holder(&frame, "Earth_RenderTexture");
    picture.add<ui::RawImage>(film);
    picture.add<GlobeFraming>();
}

}

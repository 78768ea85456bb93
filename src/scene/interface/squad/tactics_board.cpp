#include "engine/physics/physics.h"
#include "engine/render/light.h"
#include "engine/text/font.h"
#include "engine/ui/graphics/label_3d.h"
#include "engine/ui/graphics/sprites.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/camera/cameras.h"
#include "presentation/shapes/shirt.h"
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/squad/squad_screens.h"
#include "scene/layers.h"
#include "scene/models/footballer.h"
#include "scene/world/world.h"
#include "shell/globals/global_vars.h"

namespace scene {
namespace {

using Football::Pitch_Across;
using Football::Pitch_Length;

// The places' centres on the pitch, and how much larger than that the board is.
constexpr float columnX[] = {-25.6f, -12.8f, 0, 12.8f, 25.6f};
constexpr float rowZ[] = {-42, -26, -10, 6, 22, 38};
constexpr Vec3 uprightScale{1.36f, 1.3f, 1.38f}, turnedScale{1.36f, 1.3f, 1.5f};

constexpr float shirtSize = 6.4f;
constexpr float circleSize = 11;
/// The board's camera shows about seven canvas units in one of the world's.
constexpr float unitsPerPoint = 1 / 7.1f;
/// How far towards the camera the parts stand, clear of the grass and the goals.
constexpr float lift = 14;
/// How far up they stand, so that shirt and name together are centred on the place.
constexpr float rise = 1.6f;

enum Order { CircleOrder = 1, RimOrder, ShirtOrder, PatternOrder, TextOrder, ArrowOrder };

/// Holds the board squarely in front of its camera, attacking upwards or, when the screen is turned, to the right.
/// The places themselves stay unturned.
class BoardFraming : public Component {
public:
    Ref<Object> pitch;
    std::vector<std::pair<Ref<Object>, Vec3>> places;

    void lateUpdate() override
    {
        // Near enough to float above the real pitch, whose colliders would catch the drags.
        constexpr float distance = 60;
        const gfx::Camera& camera = *Soccer::Object_GUI_Tactics_Camera;
        const Object& eye = camera.object();
        const bool isUpright = Game_GlobalVar::screenPortrait;
        object().setPosition(eye.toWorld({0, isUpright ? -1 : 2.5f, distance}));
        object().setLocalScale(Vec3(std::min(camera.aspect() / (isUpright ? 9.0f / 16 : 16.0f / 9), 1.0f)));

        const Vec3 across = eye.rotation() * maths::right;
        const Quat turn = maths::lookRotation(isUpright ? Vec3{-across.z, 0, across.x} : across);
        const Vec3 scale = isUpright ? uprightScale : turnedScale;
        pitch->setLocalRotation(turn);
        pitch->setLocalScale(scale);
        for (const auto& [place, spot] : places)
            place->setLocalPosition(turn * (scale * spot));
    }
};

/// A part of a place. `offset` is to the right and up as the camera sees it, once the shirt has turned it that way.
Object& part(Object& place, std::string name, Vec2 offset, float scale)
{
    Object& made = place.addChild(std::move(name));
    made.setLocalPosition({offset.x, offset.y + rise, -lift});
    made.setLocalScale(Vec3(scale));
    return made;
}

Label3D& text(Object& place, std::string name, Vec2 offset, float size, Color ink, bool isDisplay)
{
    Label3D& label = part(place, std::move(name), offset, 1).add<Label3D>();
    label.style = {.font = fonts::find(isDisplay ? "Fonts/BebasNeue SDF" : "Fonts/LeagueGothic-Regular SDF"),
                   .size = size,
                   .hasMarkup = false};
    label.room = {112, size * 1.3f};
    label.unitsPerPoint = unitsPerPoint;
    label.ink = ink;
    label.outline = {true, theme::deepSlate, 2.2f};
    label.sortingOrder = TextOrder;
    label.isOverlay = true;
    return label;
}

void addCircle(Object& place)
{
    static const gfx::SpriteRef disc = gfx::paintSprite({96, 96}, [](Vec2 point) {
        const float radius = length(point - Vec2(0.5f)) * 2;
        return colors::white.withAlpha(maths::inverseLerp(1, 0.97f, radius) * (radius > 0.86f ? 1 : 0.55f));
    });

    Object& circle = place.addChild("Tactics_Circle");
    circle.setLocalEuler({90, 0, 0});
    circle.setLocalScale(Vec3(circleSize));
    circle.add<gfx::SpriteRenderer>(disc, colors::white, CircleOrder);
    circle.add<physics::Collider>(physics::Shape::sphere(0.5f), 0, false);
}

/// It stops short of the place that it points at, where a shirt may stand.
const gfx::SpriteRef& arrowHead()
{
    static const gfx::SpriteRef head = [] {
        gfx::Sprite sprite = *gfx::makeSprite(sprites::iconPicture("navigation", 64), 5);
        sprite.pivot.y = 1.1f;
        return std::make_shared<const gfx::Sprite>(std::move(sprite));
    }();
    return head;
}

void addPlace(BoardFraming& board, Pitch_Length row, Pitch_Across column)
{
    Object& place = board.object().addChild(fmt::format("Tactics_Position_{}_{}", row, column));
    board.places.emplace_back(place, Vec3{columnX[static_cast<int>(column)], -0.4f, rowZ[static_cast<int>(row)]});
    addCircle(place);
    place.addChild("Tactics_Arrow").add<gfx::SpriteRenderer>(arrowHead(), theme::yellow, ArrowOrder).setEnabled(false);

    part(place, "Tactics_Shirt_Rim", {0, 0}, shirtSize * 1.1f)
        .add<gfx::SpriteRenderer>(shirts::outline(), theme::deepSlate, RimOrder);
    part(place, "Tactics_Shirt", {0, 0}, shirtSize)
        .add<gfx::SpriteRenderer>(shirts::outline(), colors::white, ShirtOrder);
    Object& pattern = part(place, "Tactics_Shirt_Pattern", {0, 0}, shirtSize);
    pattern.add<gfx::SpriteRenderer>(nullptr, colors::white, PatternOrder);
    pattern.add<Shirt>();

    text(place, "Tactics_Text_Number", {0, -0.6f}, 28, colors::white, true);
    text(place, "Tactics_Text_Pos", {5.2f, -0.8f}, 22, theme::yellow, true);
    text(place, "Tactics_Text_FirstName", {0, -4.2f}, 20, theme::mist, false);
    text(place, "Tactics_Text_Surname", {0, -6.9f}, 23, colors::white, true);

    Object& figure = part(place, "Player_Tactics", {-5, 0.9f}, 2.4f);
    addFootballerFigure(figure).setLocalEuler({0, 160, 0});
    figure.getBelow<gfx::Renderer>()->castsShadows = false;

    auto& shirt = place.add<Tactics_Screen_Pos_Shirt_Script>();
    shirt.length = row;
    shirt.across = column;
}

/// What the flat style of the board stands on in place of the pitch.
void addFlatBackdrop()
{
    Object& backdrop = stage::create("Tactics_Background");
    backdrop.layer = layers::flatBoards;
    backdrop.setLocalEuler({90, 0, 0});
    backdrop.add<gfx::SpriteRenderer>(gfx::makeSprite(gfx::Picture({1, 1}, colors::white), 400), theme::olive)
        .setEnabled(false);
}

}

void authorTacticsBoard()
{
    addFlatBackdrop();

    Object& root = stage::create("Positions_Player");
    root.layer = layers::tacticsBoard;
    BoardFraming& board = root.add<BoardFraming>();
    board.pitch = addPitchModel(root);
    Object& lamp = root.addChild("Light");
    lamp.setLocalEuler({55, 60, 0});
    lamp.add<gfx::Light>().layers = gfx::layerBit(root.layer);

    addPlace(board, Pitch_Length::GK, Pitch_Across::CC);
    for (const Pitch_Length row : enumMembers<Pitch_Length>())
        for (const Pitch_Across column : enumMembers<Pitch_Across>())
            if (row != Pitch_Length::GK && row != Pitch_Length::NONE && column != Pitch_Across::NONE)
                addPlace(board, row, column);
}

}

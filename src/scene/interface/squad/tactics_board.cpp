#include "engine/physics/physics.h"
#include "engine/text/font.h"
#include "engine/ui/label_3d.h"
#include "engine/ui/sprites.h"
#include "menus/widgets/tactics_shirt.h"
#include "presentation/shapes/shirt.h"
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/squad/squad_screens.h"
#include "scene/layers.h"
#include "scene/models/footballer.h"

namespace scene {
namespace {

using Football::Pitch_Across;
using Football::Pitch_Length;

// The places' centres on the pitch.
constexpr float columnX[] = {-25, -12.5f, 0, 12.5f, 25};
constexpr float rowZ[] = {-44, -26, -10, 6, 22, 38};

constexpr float shirtSize = 7;
constexpr float circleSize = 11;
/// The board's camera shows about seven canvas units in one of the world's.
constexpr float unitsPerPoint = 1 / 7.1f;
/// How far towards the camera the parts stand, clear of the grass and the goals.
constexpr float lift = 14;

enum Order { CircleOrder = 1, RimOrder, ShirtOrder, PatternOrder, TextOrder, ArrowOrder };

/// A part of a place. `offset` is to the right and up as the camera sees it, once the shirt has turned it that way.
Object& part(Object& place, std::string name, Vec2 offset, float scale)
{
    Object& made = place.addChild(std::move(name));
    made.setLocalPosition({offset, -lift});
    made.setLocalScale(Vec3(scale));
    return made;
}

Label3D& text(Object& place, std::string name, Vec2 offset, float size, Color ink, bool isDisplay)
{
    Label3D& label = part(place, std::move(name), offset, 1).add<Label3D>();
    label.style = {.font = fonts::find(isDisplay ? "Fonts/BebasNeue SDF" : "Fonts/LeagueGothic-Regular SDF"),
                   .size = size,
                   .hasMarkup = false};
    label.room = {92, size * 1.3f};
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

void addPlace(Object& board, Pitch_Length row, Pitch_Across column)
{
    Object& place = board.addChild(fmt::format("Tactics_Position_{}_{}", row, column));
    place.setLocalPosition({columnX[static_cast<int>(column)], -0.4f, rowZ[static_cast<int>(row)]});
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
    text(place, "Tactics_Text_Pos", {0, 3.7f}, 20, theme::yellow, true);
    text(place, "Tactics_Text_FirstName", {0, -4.5f}, 20, theme::mist, false);
    text(place, "Tactics_Text_Surname", {0, -7.2f}, 23, colors::white, true);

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

    Object& board = stage::create("Positions_Player");
    addPlace(board, Pitch_Length::GK, Pitch_Across::CC);
    for (const Pitch_Length row : enumMembers<Pitch_Length>())
        for (const Pitch_Across column : enumMembers<Pitch_Across>())
            if (row != Pitch_Length::GK && row != Pitch_Length::NONE && column != Pitch_Across::NONE)
                addPlace(board, row, column);
}

}

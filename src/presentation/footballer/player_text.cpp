/*
 * Places and sizes the name over the ball carrier, and the debug text and line of a footballer. A
 * change of camera sets the letters' basic size from `cameraDistance`; while a man is named,
 * updateLabel then turns the label to the camera and has keepReadable correct its scale and height
 * on the screen. The name and the debug text hang on one object, so both updates move and turn it.
 */
#include "presentation/footballer/player_text.h"

#include "ai/play.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/label_3d.h"
#include "presentation/camera/cameras.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/events.h"
#include "shell/globals/global_vars.h"
#include "squad/member.h"

namespace {

/// The height of the name's letters on the screen, in canvas units.
constexpr float fewestUnits = 22;
constexpr float mostUnits = 30;
/// Between his hair and the letters.
constexpr float gapUnits = 4;
/// The top of a footballer's head over his position, in metres.
constexpr float crownHeight = 1.2f;

void turnToCamera(Object& label)
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!camera)
        return;

    // An orthographic camera gets a label lying flat, given a quarter turn in landscape to read
    // upright. For any other camera the label faces along the line of sight and takes the camera's
    // up, so it leans with the picture.
    if (camera->isOrthographic)
        label.setEuler({90, Game_GlobalVar::screenPortrait ? 0 : -90, 0});
    else
        label.setRotation(maths::lookRotation(label.position() - camera->object().position(), camera->object().up()));
}

}

void Player_Text_Script::start()
{
    Name->isOverlay = Debug->isOverlay = true;
    // keepReadable overwrites the label's scale, so the original is kept here to reckon from.
    nameUnitsPerPoint = Name->unitsPerPoint;
    OnCameraChanged();
}

void Player_Text_Script::onEnable()
{
    Event_Manager::CameraChanged.subscribe(this, [this] { OnCameraChanged(); });
    // A replay changes the camera while the labels are off.
    OnCameraChanged();
}

void Player_Text_Script::onDisable()
{
    // The subscription is keyed by this object and has to end here, or a broadcast would still
    // reach a label that is switched off.
    Event_Manager::CameraChanged.unsubscribe(this);
}

void Player_Text_Script::OnCameraChanged()
{
    // A distance of 110 gives size 24, and 55 gives 12, so letters in the scene look about equally
    // large from near and far.
    Name->style.size = Soccer::cameraDistance / 110 * 24;
}

void Player_Text_Script::keepReadable()
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!camera || nameUnitsPerPoint <= 0)
        return;
    const Vec3 crown = object().position() + Vec3(0, crownHeight, 0);
    const Vec3 head = camera->worldToScreen(crown);
    // Projects one metre along the camera's up at the height of the head, which gives the scale at
    // that depth for either kind of projection.
    const float pixelsPerMetre = distance(Vec2(head), Vec2(camera->worldToScreen(crown + camera->object().up())));
    // A head behind the camera has no useful place on the screen, and a scale of 0 would end in a
    // division by zero below.
    if (head.z <= 0 || pixelsPerMetre <= 0)
        return;

    const float pixelsPerUnit = ui::Canvas::areaFor(ui::Canvas::usualReference).pixelsPerUnit();
    const float units = Name->style.size * nameUnitsPerPoint * pixelsPerMetre / pixelsPerUnit;
    const float kept = maths::clamp(units, fewestUnits, mostUnits);
    // Scales the original by what the clamp changed: letters that would measure 11 units are
    // doubled to 22, 60 are halved to 30, and 25 stay as they are.
    Name->unitsPerPoint = nameUnitsPerPoint * kept / units;
    // Just over his head on the screen, however the camera leans; the letters stand on their point.
    const Vec2 over = Vec2(head) + Vec2(0, gapUnits * pixelsPerUnit);
    // Keeps the head's depth, so the scale measured there holds for the letters as well.
    Name->object().setPosition(camera->screenToWorld({over, head.z}));
}

std::optional<Rect> Player_Text_Script::nameOnScreen() const
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!camera || !Name->isShown() || Name->text.empty())
        return std::nullopt;
    const Vec3 at = Name->object().position();
    const Vec3 point = camera->worldToScreen(at);
    if (point.z <= 0)
        return std::nullopt;
    const float pixelsPerMetre = distance(Vec2(point), Vec2(camera->worldToScreen(at + camera->object().up())));
    // Uses the label's current scale, with keepReadable's correction in it, so the rectangle
    // matches the letters as drawn.
    const Vec2 extent = layOutText(Name->text, Name->style, Name->room).extent * Name->unitsPerPoint * pixelsPerMetre;
    // The letters stand on the point, and the outline reaches a little under it.
    return Rect{point.x - extent.x / 2, point.y - extent.y / 4, extent.x, extent.y * 1.25f};
}

void Player::updateLabel()
{
    Label3D& name = *playerText->Name;
    const bool isNamed = match_Var.member_MatchOnly && play::isCarrier(*this);
    if (isNamed) {
        playerText->object().setActive(true);
        playerText->object().setPosition(position());
        turnToCamera(playerText->object());
        playerText->keepReadable();
        // The text is set only while the name is still hidden, which saves fetching it every
        // frame. This has to come before the activation below.
        if (!name.object().isActiveSelf())
            name.text = match_Var.member_MatchOnly->getNameSurname();
    }
    name.object().setActive(isNamed);
}

void Player::updateDebugDisplay()
{
    const bool isShown = Game_GlobalVar::debug && Game_GlobalVar::playerDebug;
    match_Var.line->object().setActive(isShown);
    playerText->Debug->object().setActive(isShown);
    if (!isShown)
        return;

    match_Var.line->linePointA = position();
    match_Var.line->linePointB = match_Var.pos_move;
    // updateLabel moves the label only for a named carrier, so the debug text needs its own
    // placing for everyone else.
    playerText->object().setPosition(position());
    turnToCamera(playerText->object());
    playerText->Debug->text = fmt::format("move vector = {}, vel = {}", match_Var.movementVector, match_Var.velocity);
}

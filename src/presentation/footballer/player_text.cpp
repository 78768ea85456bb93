#include "presentation/footballer/player_text.h"

#include "ai/play.h"
#include "engine/render/camera.h"
#include "engine/ui/graphics/label_3d.h"
#include "presentation/camera/cameras.h"
#include "presentation/shapes/shape_dashed.h"
#include "shell/events.h"
#include "shell/globals/global_vars.h"
#include "squad/member.h"

namespace {

void turnToCamera(Object& label)
{
    const gfx::Camera* camera = gfx::Camera::main();
    if (!camera)
        return;

    if (camera->isOrthographic)
        label.setEuler({90, Game_GlobalVar::screenPortrait ? 0 : -90, 0});
    else
        label.setRotation(maths::lookRotation(label.position() - camera->object().position(), camera->object().up()));
}

}

void Player_Text_Script::start()
{
    Name->isOverlay = Debug->isOverlay = true;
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
    Event_Manager::CameraChanged.unsubscribe(this);
}

void Player_Text_Script::OnCameraChanged()
{
    Name->style.size = Soccer::cameraDistance / 110 * 24;
}

void Player::updateLabel()
{
    Label3D& name = *playerText->Name;
    const bool isNamed = match_Var.member_MatchOnly && play::isCarrier(*this);
    if (isNamed) {
        playerText->object().setActive(true);
        playerText->object().setPosition(position());
        turnToCamera(playerText->object());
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
    playerText->object().setPosition(position());
    turnToCamera(playerText->object());
    playerText->Debug->text = fmt::format("move vector = {}, vel = {}", match_Var.movementVector, match_Var.velocity);
}

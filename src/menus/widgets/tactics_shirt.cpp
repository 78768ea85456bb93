/*
 * Matches one spot of the tactics board against the user's formation every frame and shows the
 * member found there, or hides the parts that depict one. A frame goes from finding the holder,
 * through filling in labels, colours and figure, to turning the parts with the tactics camera. It
 * relies on `start` having gathered those parts and entered the shirt in the list of
 * `GUI_Manager`. The circle and the arrow are kept out of the parts, since each is shown by a rule
 * of its own.
 */
#include "menus/widgets/tactics_shirt.h"

#include "engine/core/objects/stage.h"
#include "engine/input/input.h"
#include "engine/ui/graphics/label_3d.h"
#include "presentation/camera/cameras.h"
#include "presentation/footballer/rig.h"
#include "presentation/shapes/shirt.h"
#include "screens/squad/figure.h"
#include "screens/squad/tactics_screen.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/texts/football_texts.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"
#include "squad/team.h"

namespace {

/// From the first kick-off to the final whistle, replays and restarts included, the board shows the eleven on the
/// pitch.
bool isMatchUnderWay()
{
    using enum Football::Game_State;
    // Rests on the order of `Game_State`: whatever is declared from `KICK_OFF_WAIT` to `REPLAY`
    // counts, including a state inserted between them later.
    return Soccer::State >= KICK_OFF_WAIT && Soccer::State <= REPLAY;
}

bool isDraggingRun()
{
    // The name is compared, not the object, so while the circle of one place is held, those of the
    // other places are drawn too.
    const Ref<Object>& pressed = Game_GlobalVar::selectedObject_init;
    return pressed && pressed->name == "Tactics_Circle" && input::pointer().held;
}

}

void Tactics_Screen_Pos_Shirt_Script::start()
{
    const Object& place = object();
    Circle = stage::findIn<gfx::SpriteRenderer>(place, "Tactics_Circle");
    Arrow = stage::findIn<gfx::SpriteRenderer>(place, "Tactics_Arrow");
    shirt = stage::findIn<gfx::SpriteRenderer>(place, "Tactics_Shirt");
    shirt_pattern = stage::findIn<Shirt>(place, "Tactics_Shirt_Pattern");
    Number = stage::findIn<Label3D>(place, "Tactics_Text_Number");
    NameFirst = stage::findIn<Label3D>(place, "Tactics_Text_FirstName");
    NameSurname = stage::findIn<Label3D>(place, "Tactics_Text_Surname");
    Pos = stage::findIn<Label3D>(place, "Tactics_Text_Pos");
    playerRig = stage::findIn<Player_Rig_script>(place, "Player_Tactics/Rotation/Mesh");

    // The offsets are taken before `faceCamera` first moves anything. It turns these originals
    // anew each frame; turning the current positions instead would add one rotation to the next.
    for (Object* child : place.children())
        if (child != &Circle->object() && child != &Arrow->object())
            parts.emplace_back(child, child->localPosition());
    Circle->setColor(CircleColor_01);

    // Empty entries are dropped first, so that they do not pile up as shirts are made again.
    std::erase(GUI_Manager::gui_Tactics_Shirts, nullptr);
    GUI_Manager::gui_Tactics_Shirts.emplace_back(this);
}

void Tactics_Screen_Pos_Shirt_Script::update()
{
    const Member* member = Soccer::State >= Football::Game_State::PRACTICE_INIT ? findHolder() : nullptr;
    visible = member && !member->dummy;
    for (const auto& [part, offset] : parts)
        GUI_Manager::setActive(part, visible);
    if (visible)
        showHolder(*member, *Soccer::teamPlayer);
    else
        Arrow->setEnabled(false);

    faceCamera();
    Circle->setEnabled(isDraggingRun());
}

const Member* Tactics_Screen_Pos_Shirt_Script::findHolder()
{
    const TacticPtr tactic = Tactic::find(Soccer::saveData.formation);
    const std::vector<Position>& eleven = Position::list(isMatchUnderWay());
    // Without a tactic the loop does not run and nobody is found. The first slot at this place
    // wins; when none matches, `listNumber` keeps its old value.
    for (int slot = 0; tactic && slot < std::ssize(eleven); ++slot)
        if (tactic->place(slot) == Football::Pitch_Position{length, across}) {
            listNumber = slot;
            return eleven[slot].member.get();
        }
    return nullptr;
}

void Tactics_Screen_Pos_Shirt_Script::showHolder(const Member& member, const Team& team)
{
    Number->text = std::to_string(member.squadNum);
    NameFirst->text = member.getNameFirst();
    NameSurname->text = member.getNameSurname();
    Pos->text = Football::getPositionShort(member.position_primary);

    // Judged by the place and not by the member's own position, so an outfield player put in goal
    // wears the goalkeeper's colours.
    const bool isGoalkeeper = length == Football::Pitch_Length::GK;
    shirt->setColor(isGoalkeeper ? Game_GlobalVar::ColorGK : team.color_A01);
    shirt_pattern->color = isGoalkeeper ? Game_GlobalVar::ColorDefault : team.color_A02;
    shirt_pattern->shirt_type = isGoalkeeper ? s_Shirt::DEFAULT : team.shirt;
    GUI_Manager::dressFigure(*playerRig, member, team, isGoalkeeper);
}

/// The board is seen from another side in each orientation.
void Tactics_Screen_Pos_Shirt_Script::faceCamera()
{
    if (!Soccer::Object_GUI_Tactics_Camera)
        return;
    Arrow_Rot_init = Soccer::Object_GUI_Tactics_Camera->object().rotation();
    for (const auto& [part, offset] : parts) {
        part->setLocalPosition(Arrow_Rot_init * offset);
        part->setLocalRotation(Arrow_Rot_init);
    }
}

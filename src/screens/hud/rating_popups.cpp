#include "screens/hud/rating_popups.h"

#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/scene_objects.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>

namespace GUI_Manager {
namespace {

constexpr float growSeconds = 0.75f;
constexpr float floatSeconds = 1;
constexpr float restSeconds = 0.25f;
constexpr float floatDistance = 100;

constexpr std::string_view mistakeKeys[] = {"S_Message_Lazy",      "S_Message_MisPass",    "S_Message_Missed",
                                            "S_Message_Conceded",  "S_Message_Possession", "S_Message_OwnGoal",
                                            "S_Message_ControlBad"};

bool isMistake(const std::string& text, int score)
{
    return score < 0 || std::ranges::any_of(mistakeKeys, [&](auto key) { return Strings::getString(key) == text; });
}

/// Books the next free moment, and returns how many seconds away it is.
float takeTurn()
{
    const float start = std::max(clocks::now(), scoreMessageTimer);
    scoreMessageTimer = start + scoreMessageDelay;
    return start - clocks::now();
}

}

void addScoreMessage(const std::string& text, int score, Vec3 pos, const Team* team, bool up, bool left)
{
    if (!Message_Score || (team && team != Soccer::teamPlayer.get()))
        return;

    const float wait = takeTurn();
    const bool isBad = isMistake(text, score);
    const bool showsPoints = Soccer::isInMatch();
    const std::string points = showsPoints ? fmt::format("\n{}{}", isBad ? "" : " +", score) : "";

    const Ref<Object> popUp = Game_GlobalFunc::getAvailableFromPool(Message_Score_Pool, Message_Score->object(),
                                                                    Message_Score_Container->object());
    popUp->getBelow<ui::Text>()->color = isBad ? Game_GlobalVar::ColorNo_Dark : Game_GlobalVar::ColorYes_Dark;
    popUp->get<GUIExpand_Script>()->Expand(text + points, wait, growSeconds);
    popUp->get<GUIFloat_Script>()->Float(pos, up, left, wait, floatSeconds, restSeconds, floatDistance);
    popUp->get<GUIFadeNearObject_Script>()->fadeNearThisObject = Soccer::ball ? &Soccer::ball->object() : nullptr;
}

}

/*
 * Shows the short messages of a match: kick-off, goals, half time and full time. Most share one
 * banner, which also decides whether play is held while it moves; half time has a banner of its
 * own. A goal can add the scorer, the assister and an emoji for the user's joy or sorrow.
 */
#include "screens/hud/banners.h"

#include "career/calendar/fixtures.h"
#include "engine/core/random.h"
#include "engine/ui/graphics/text.h"
#include "match/match.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"

namespace GUI_Manager {
namespace {

using Strings::getString;

constexpr float bannerSeconds = 1;
constexpr float goalSeconds = 2;

/// A banner that replaces one that held play lets it go on.
void showBanner(std::string text, float seconds, bool holdsPlay = false)
{
    // Both flags get the same value. `gamePaused_GUIMove` is one of the things that the pause rule
    // reads each frame.
    if (Message_Match_Move)
        Game_GlobalVar::gamePaused_GUIMove = Message_Match_Move->pauseMatchWhenMoving = holdsPlay;
    showBriefly(Message_Match_Move, Message_Match_Text, std::move(text), seconds);
}

std::string scoreLine(const Match& match)
{
    return fmt::format("{} - {}", match.homeGoals(), match.awayGoals());
}

/// Empty when nobody is known.
std::string creditLine(std::string_view roleKey, bool scorer)
{
    // False asks for the assister instead of the scorer.
    const std::string surname = Fixtures::getLastScorerSurname(scorer).value_or("");
    return surname.empty() ? "" : getString(roleKey) + ": " + surname;
}

void showScorer()
{
    const std::string scorer = creditLine("S_Message_Scorer", true);
    // Without a known scorer, the assister is not shown either.
    if (scorer.empty() || !Message_Scorer_Move)
        return;

    // An empty line is written too, which wipes the assister of an earlier goal.
    Message_Assister_Text->text = creditLine("S_Message_Assister", false);
    showBriefly(Message_Scorer_Move, Message_Scorer_Text, scorer, goalSeconds);
}

void showEmoji(const Ref<GUISwap_Script>& emoji)
{
    if (emoji)
        showBriefly(emoji->move, goalSeconds);
}

void showFace()
{
    // Any state other than a goal by the user's side gets the sad face.
    if (Soccer::KickOff != Football::KickOff_State::GOAL_PLAYER) {
        showEmoji(Emoji_Sad);
        return;
    }
    const Ref<GUISwap_Script> faces[] = {Emoji_Happy, Emoji_Sunglasses, Emoji_Cheeky};
    const int face = rng::whole(0, 3);
    showEmoji(faces[face]);
    // Face 0, the happy one, appears alone; the other two come with the shades.
    if (face > 0)
        showEmoji(Emoji_Shades);
}

}

void message_Match_Practice()
{
    showBanner(getString("S_Practice"), bannerSeconds);
}

void message_Match_PracticeGoal()
{
    showBanner(getString("S_Goal"), goalSeconds);
}

void message_Match_KickOff()
{
    // The only banner here that holds play.
    showBanner(getString("S_KickOff"), bannerSeconds, true);
}

void message_Match_Over()
{
    showBanner(getString("S_FullTime"), bannerSeconds);
}

void message_Match_HalfTime(std::string_view key)
{
    // Bypasses `showBanner`, so the flag that holds play stays as it was.
    showBriefly(Message_HalfTime_Move, Message_HalfTime_Text, getString(key), bannerSeconds);
}

void message_Match_Scorer()
{
    const Match& match = *Soccer::matchCurrent;
    showBanner(getString("S_Goal") + "\n" + scoreLine(match), goalSeconds);
    // Goals in a penalty shoot-out show the score and a face, but no names.
    if (!match.match_in_Penalties)
        showScorer();
    showFace();
}

}

// A member's rating in a match: what each event is worth where he plays, and what the user is told of it.

#include "career/achievements.h"
#include "engine/core/maths.h"
#include "match/match.h"
#include "menus/widgets/message_bottom.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/texts/strings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <algorithm>

using Football::Match_Rating;
using Football::Pitch_Across;
using Football::Pitch_Length;
using Football::Pitch_Position;

namespace {

// The events' points are added to this figure, so a member with no events stays at 6.
constexpr int startingRating = 6;
// A full 90 minutes cost 13.5 points of fitness.
constexpr float fitnessPerMinute = -0.15f;
constexpr float messageSeconds = 1;
/// The match length for which the weights are tuned; a longer match has more events, each worth less.
constexpr float tunedMatchLength = 3;

// One row of the table below. The weight is only the starting point: match length, the opponent's
// strength for a result, and the member's place on the pitch change it in pointsFor. A row without
// a first word gives points but shows no message.
struct RatedEvent {
    Match_Rating event;
    float weight;
    // Set for events whose number grows with the length of the match; cards, results, the clean
    // sheet and the 60 minutes are not scaled.
    bool scalesWithLength;
    std::string_view firstWord = {}, secondWord = {}; ///< Text keys of its message.
};

// clang-format off
constexpr RatedEvent ratedEvents[] = {
    {Match_Rating::PASS,                   Game_Settings::rating_pass,             true,  "S_Message_Good",   "S_Message_Pass"},
    {Match_Rating::THROUGH_BALL,           Game_Settings::rating_throughBall,      true,  "S_Message_Good",   "S_Message_ThroughBall"},
    {Match_Rating::MIS_PASS,               Game_Settings::rating_mispass,          true,  "S_Message_Bad",    "S_Message_Pass"},
    {Match_Rating::TACKLE,                 Game_Settings::rating_tackle,           true,  "S_Message_Good",   "S_Message_Tackle"},
    {Match_Rating::TACKLE_MISSED,          Game_Settings::rating_tackle_missed,    true,  "S_Message_Tackle", "S_Message_Missed"},
    {Match_Rating::SHOT,                   Game_Settings::rating_shot,             true},
    {Match_Rating::GOAL,                   Game_Settings::rating_goal,             true,  "S_Message_Goal"},
    {Match_Rating::ASSIST,                 Game_Settings::rating_assist,           true},
    {Match_Rating::SAVE,                   Game_Settings::rating_save,             true,  "S_Message_Good",   "S_Message_Save"},
    {Match_Rating::GOAL_CONCEDED,          Game_Settings::rating_goalConceded,     true,  "S_Message_Goal",   "S_Message_Conceded"},
    {Match_Rating::LOST_POSSESSION,        Game_Settings::rating_lostPossession,   true,  "S_Message_Lost",   "S_Message_Possession"},
    {Match_Rating::TACKLE_AVOIDED,         Game_Settings::rating_tackleAvoided,    true,  "S_Message_Tackle", "S_Message_Avoided"},
    {Match_Rating::DRIBBLE,                Game_Settings::rating_dribble,          true,  "S_Message_Good",   "S_Message_Dribble"},
    {Match_Rating::LOST_CONTROL,           Game_Settings::rating_lostControl,      true,  "S_Message_Lost",   "S_Message_Control"},
    {Match_Rating::MIS_CONTROL,            Game_Settings::rating_misControl,       true,  "S_Message_Bad",    "S_Message_Control"},
    {Match_Rating::SPEED,                  Game_Settings::rating_speed,            true,  "S_Message_Good",   "S_Message_Speed"},
    {Match_Rating::LAZY,                   Game_Settings::rating_lazy,             true,  "S_Message_Lazy"},
    {Match_Rating::LAZY_TOO_MUCH_SPRINT,   Game_Settings::rating_lazy,             true,  "S_Message_Lazy_TooMuchSprint"},
    {Match_Rating::FOUL,                   Game_Settings::rating_foul,             true},
    {Match_Rating::CARD_YELLOW_FIRST,      Game_Settings::rating_cardYellowFirst,  false},
    {Match_Rating::CARD_RED_SECOND_YELLOW, Game_Settings::rating_cardYellowSecond, false},
    {Match_Rating::CARD_RED_STRAIGHT,      Game_Settings::rating_cardRedStraight,  false},
    {Match_Rating::OWN_GOAL,               Game_Settings::rating_ownGoal,          true,  "S_Message_OwnGoal"},
    {Match_Rating::CLEAN_SHEET,            Game_Settings::rating_cleanSheet,       false, "S_Message_CleanSheet"},
    {Match_Rating::PLAYED_60_MINS,         Game_Settings::rating_played60Mins,     false},
    {Match_Rating::MATCH_WIN,              Game_Settings::rating_matchWin,         false},
    {Match_Rating::MATCH_DRAW,             Game_Settings::rating_matchDraw,        false},
    {Match_Rating::MATCH_LOSE,             Game_Settings::rating_matchLose,        false},
};
// clang-format on

/// Evens out that some places see more of an event than others, and that some events are not a place's job.
float slotFactor(Match_Rating event, Pitch_Position slot)
{
    using enum Pitch_Length;
    const Pitch_Length row = slot.lengthways;
    const bool wide = slot.across == Pitch_Across::L || slot.across == Pitch_Across::R;
    const bool defensive = row == GK || row == D || row == DM;
    // This is 0 for the keeper, the defenders and the forwards, 1 on the flanks of the three
    // midfield rows and 0.75 in their middle.
    const float midfieldFactor = row != DM && row != M && row != AM ? 0 : wide ? 1 : 0.75f;

    switch (event) {
    // Passes therefore earn or cost nothing outside midfield; bad passes and through balls take
    // the default and count in full everywhere.
    case Match_Rating::PASS: return midfieldFactor;
    // The flank is tested before the row, so a wide DM gets 2.5 like a wide defender, while a
    // central DM gets 1 and a central defender 2. Further forward the midfield factor applies,
    // which leaves a forward with 0.
    case Match_Rating::TACKLE: return !defensive ? midfieldFactor : wide ? 2.5f : row == DM ? 1 : 2;
    case Match_Rating::GOAL: return row == F ? 1.25f : 1;
    case Match_Rating::CLEAN_SHEET: return !defensive ? 1 : wide ? 2.5f : 1.75f;
    // The keeper is picked out before the other defensive rows, which would otherwise give him
    // 1.25.
    case Match_Rating::MATCH_WIN: return row == GK ? 1.75f : defensive ? 1.25f : row == F ? 0.5f : 1;
    default: return 1;
    }
}

bool isResult(Match_Rating event)
{
    return event == Match_Rating::MATCH_WIN || event == Match_Rating::MATCH_DRAW || event == Match_Rating::MATCH_LOSE;
}

/// A result counts by how much stronger the opponent was.
float resultPoints(const Member& member, Match_Rating result, float weight)
{
    // Positive when the opponent is the stronger side.
    int difference = Soccer::teamOpponent->quality - Soccer::teamPlayer->quality;
    // Limits how far a win over a weak side is marked down: a difference of -25 counts as -10.
    // With a weight of 0.05, the win then brings 0.5 points instead of losing 0.25.
    if (result == Match_Rating::MATCH_WIN)
        difference = std::max(difference, -10);
    Debug_Log::Out(2, "Member.add_MatchRating: {}, name = {}, tempTeamQualityDiff = {}", result, member.getName(),
                   difference);

    // The added point makes a win between equal sides worth 1 before the place on the pitch is
    // taken into account.
    if (result == Match_Rating::MATCH_WIN)
        return difference * weight + 1;
    // The sign follows the difference, so a draw with an equal side changes nothing, and draws
    // with a stronger and a weaker one move the rating in opposite directions.
    if (result == Match_Rating::MATCH_DRAW)
        return difference * weight;
    // Losing to an equal or stronger side counts the weight once; losing to one that is 5 weaker
    // counts it five times.
    return difference < 0 ? -difference * weight : weight;
}

// Works in a fixed order: match length first, then the opponent's strength for a result, then the
// member's place. Results are not scaled by length, so resultPoints receives their plain weight.
float pointsFor(const Member& member, const RatedEvent& rated)
{
    float points = rated.weight;
    // A match length of 6 halves the points of each such event, and twice as many events bring
    // about the same total.
    if (rated.scalesWithLength)
        points *= tunedMatchLength / Game_Settings::MatchLength;
    if (isResult(rated.event))
        points = resultPoints(member, rated.event, points);
    return points * slotFactor(rated.event, Position::findPosition(&member, true));
}

// Call this only during a match, since it reads the current match's clock. The goal is counted for
// any scorer; the achievements are for the user's team alone.
void countGoal(Member& scorer)
{
    ++scorer.goals;
    if (scorer.team != Soccer::teamPlayer->team)
        return;

    // Tested for equality, so it is reached by the one goal that completes the total and not again
    // by later ones.
    if (scorer.goals == (Game_GlobalVar::gameZenithMode ? 10 : 30))
        Achievement_Manager::CompleteAchievement(AchievementID::GOLDEN_BOOT, false, false);

    // Both ends of each span count: minutes 10, 80 and 120 qualify, while 95 earns neither
    // achievement.
    const int minute = Soccer::matchCurrent->match_time;
    if (minute >= 0 && minute <= 10)
        Achievement_Manager::CompleteAchievement(AchievementID::BRIGHT_START, false, false);
    else if ((minute >= 80 && minute <= 90) || (minute >= 110 && minute <= 120))
        Achievement_Manager::CompleteAchievement(AchievementID::LAST_GASP, false, false);
}

void announce(const RatedEvent& rated)
{
    // Shots, assists, fouls, cards and results have no text and end here.
    if (rated.firstWord.empty())
        return;

    std::string text = Strings::getString(rated.firstWord);
    // This text is a whole message by itself, so it is shown in its own colours, without a second
    // word or an exclamation mark.
    if (rated.event == Match_Rating::LAZY_TOO_MUCH_SPRINT) {
        GUIMessage_Bottom_Script::addMessage(text, messageSeconds, false, false, Game_GlobalVar::ColorNo,
                                             Game_GlobalVar::ColorDefault);
        return;
    }
    if (!rated.secondWord.empty())
        text += " " + Strings::getString(rated.secondWord);
    // The length of the passing combination goes before the exclamation mark: a combination of 3
    // ends the message in "x3!".
    if (rated.event == Match_Rating::PASS)
        text += fmt::format(" x{}", Soccer::teamPlayer->match_Var.passCombo);
    GUIMessage_Bottom_Script::addMessage(text + "!", messageSeconds, false, false);
}

}

void Member::Match_Update()
{
    // A zero here marks the first call. This stands before the check for a running match, so that
    // he has a rating even while the game is paused.
    if (match_Var.match_rating_init == 0) {
        match_Var.match_rating_init = match_Var.match_rating = startingRating;
        match_Var.match_rating_real = startingRating;
    }
    if (!Soccer::isInMatch() || Game_GlobalVar::gamePaused)
        return;

    const float clock = Soccer::matchCurrent->match_timer;
    // On his first running frame the clock becomes his starting point, so a substitute's minutes
    // count from his own entry.
    if (match_Var.time_started == -1)
        match_Var.time_started = clock;
    match_Var.time_played = clock - match_Var.time_started;

    const int wholeMinutes = maths::truncateToInt(match_Var.time_played);
    // Fitness is charged when the whole minute changes, not on every frame. The charge covers the
    // time since the last minute charged, so a clock that jumps from 3 to 5 costs both minutes.
    if (wholeMinutes != match_Var.time_played_prev) {
        changeFitness((match_Var.time_played - match_Var.time_played_prev) * fitnessPerMinute, false);
        // Stored after the charge, which still needs the old value.
        match_Var.time_played_prev = wholeMinutes;
    }
    update_MatchRating(false);
}

void Member::update_MatchRating(bool simulated)
{
    // Rebuilt from the start each time instead of being added to. With no events the rating stays
    // as it was.
    if (!simulated && match_Var.matchRatingList && !match_Var.matchRatingList->empty())
        match_Var.match_rating_real = match_Var.match_rating_init + match_Var.match_rating_total;
    // Only the result is limited, not the running total. A total of +5 gives 11 and shows as 10; a
    // later event of -2 brings it to 9, not 8.
    match_Var.match_rating_real = maths::clamp(match_Var.match_rating_real, 1.0f, 10.0f);
    match_Var.match_rating = maths::roundToInt(match_Var.match_rating_real);
}

void Member::add_MatchRating(Match_Rating rating)
{
    // Without a list no match has been set up for him, and the event is dropped completely: no
    // points, no goal counted, no message.
    if (!match_Var.matchRatingList)
        return;
    // Recorded before the lookup, so an event without a row in the table is still kept in the
    // list.
    match_Var.matchRatingList->push_back(rating);

    const auto rated = std::ranges::find(ratedEvents, rating, &RatedEvent::event);
    if (rated == std::end(ratedEvents))
        return;

    // Only the total changes here; the rating itself follows at the next update_MatchRating.
    match_Var.match_rating_total += pointsFor(*this, *rated);
    // The check also protects countGoal, which reads the current match.
    if (rating == Match_Rating::GOAL && Soccer::isInMatch())
        countGoal(*this);
    if (rating == Match_Rating::ASSIST && Soccer::isInMatch())
        ++assists;
    announce(*rated);
}

/*
 * Moves the attributes of a squad after a match according to how its members played, and handles
 * ageing and retirement. `Team::updatePlayerProgress` is the way in: it rates the result, counts
 * appearances and calls `developFromMatch`, which turns a match rating into a small gain or loss.
 * That amount is shared among the `_real` attributes by the events that called on them, successes
 * for a gain and failures for a loss. Quality and value are refreshed afterwards.
 */
#include "squad/development.h"

#include "career/leagues/league.h"
#include "career/transfers.h"
#include "engine/core/random.h"
#include "match/match.h"
#include "menus/widgets/scroll_list.h"
#include "screens/career/stage_screens.h"
#include "shell/debug_log.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/attributes.h"
#include "squad/team.h"

#include <algorithm>
#include <numeric>
#include <span>

using Football::Match_Rating;

namespace {

/// How often each attribute was called on, in the order of `memberAttributes`.
using Tally = std::array<int, memberAttributes.size()>;

// The values index both a `Tally` and `memberAttributes`, so the order has to match that array.
enum Attribute { Goalkeeping, Tackling, Passing, Shooting, Strength, Dribbling, Skill, Speed };

// An event may have several rows and then counts once for each: `TACKLE` trains both tackling and
// strength.
struct Lesson {
    Match_Rating event;
    Attribute attribute;
};

// clang-format off
constexpr Lesson successes[] = {
    {Match_Rating::PASS, Passing},            {Match_Rating::THROUGH_BALL, Passing},
    {Match_Rating::TACKLE, Tackling},         {Match_Rating::TACKLE, Strength},
    {Match_Rating::SHOT, Shooting},           {Match_Rating::GOAL, Shooting},
    {Match_Rating::TACKLE_AVOIDED, Strength}, {Match_Rating::TACKLE_AVOIDED, Skill},
    {Match_Rating::ASSIST, Skill},            {Match_Rating::SAVE, Goalkeeping},
    {Match_Rating::DRIBBLE, Dribbling},       {Match_Rating::SPEED, Speed},
};

constexpr Lesson failures[] = {
    {Match_Rating::MIS_PASS, Passing},          {Match_Rating::GOAL_CONCEDED, Goalkeeping},
    {Match_Rating::TACKLE_MISSED, Tackling},    {Match_Rating::TACKLE_MISSED, Strength},
    {Match_Rating::LOST_POSSESSION, Passing},   {Match_Rating::LOST_POSSESSION, Shooting},
    {Match_Rating::LOST_POSSESSION, Dribbling}, {Match_Rating::LOST_POSSESSION, Skill},
    {Match_Rating::LOST_CONTROL, Dribbling},    {Match_Rating::LOST_CONTROL, Skill},
    {Match_Rating::LAZY, Speed},                {Match_Rating::LAZY_TOO_MUCH_SPRINT, Speed},
};
// clang-format on

std::span<const Match_Rating> eventsOf(const Member& member)
{
    // A member without a list yields an empty span, which `shareOut` takes for a match without
    // events.
    return member.match_Var.matchRatingList ? *member.match_Var.matchRatingList : std::span<const Match_Rating>();
}

Tally tallyOf(const Member& member, std::span<const Lesson> lessons)
{
    Tally tally{};
    for (const auto& [event, attribute] : lessons)
        tally[attribute] += std::ranges::count(eventsOf(member), event);
    return tally;
}

int sumOf(const Tally& tally)
{
    return std::accumulate(tally.begin(), tally.end(), 0);
}

/// A match without any event, such as a simulated one, moves all attributes alike.
void shareOut(Member& member, float amount, const Tally& tally, int total)
{
    for (std::size_t i = 0; i < tally.size(); ++i) {
        // Three `PASS` and one `TACKLE` give passing 3, tackling 1 and strength 1, a total of 5:
        // an amount of 0.1 adds 0.06 to passing and 0.02 to each of the other two. If no event
        // counted, the total is 0 and nothing changes, which also avoids a division by zero.
        const float share = eventsOf(member).empty() ? 1.0f / tally.size()
                            : total > 0              ? static_cast<float>(tally[i]) / total
                                                     : 0;
        member.*memberAttributes[i].real += amount * share;
    }
}

/// A clean sheet is the goalkeeper's work, and the tackling of everyone up to the central midfield.
Tally successesOf(const Member& member)
{
    Tally tally = tallyOf(member, successes);
    const int cleanSheets = std::ranges::count(eventsOf(member), Match_Rating::CLEAN_SHEET);
    // Relies on the order of `Football::Position`. Positions after `CM` gain nothing from a clean
    // sheet.
    if (member.position_primary <= Football::Position::CM)
        tally[member.position_primary == Football::Position::GK ? Goalkeeping : Tackling] += cleanSheets;
    return tally;
}

/// The member's name and a figure for each attribute.
std::string describe(const Member& member, auto figureAt)
{
    std::string text = member.getName();
    for (std::size_t i = 0; i < memberAttributes.size(); ++i)
        text += fmt::format(", {} = {}", memberAttributes[i].label, figureAt(i));
    return text;
}

void improveAndLog(Member& member, float amount)
{
    const Tally tally = successesOf(member);
    // Skips the log only. `improvePlayer` still shares the amount evenly if there were no events
    // at all.
    if (sumOf(tally) == 0)
        return improvePlayer(member, amount);

    const auto count = [&](std::size_t i) { return tally[i]; };
    // Reads the member by reference, so the last log line shows the attributes after the change.
    const auto base = [&](std::size_t i) { return member.*memberAttributes[i].real; };
    Debug_Log::Out(3, "Team.improvePlayer: name = {}", describe(member, count));
    Debug_Log::Out(3, Debug_Log::LIME, "Team.improvePlayer: Member (BEFORE) = {}", describe(member, base));
    improvePlayer(member, amount);
    Debug_Log::Out(3, Debug_Log::LIME, "Team.improvePlayer: Member (AFTER) = {}", describe(member, base));
}

/// The young grow from any rating above 6; from his peak on a member needs more than 7.
float desiredChange(const Member& member)
{
    const float rating = member.match_Var.match_rating_real;
    // A rating of 8 gives 2 before the peak and 1 from then on; 6.5 gives 0.5 and 0; 5 gives -1 at
    // any age.
    if (rating < 6 || member.ageYears < member.age_peak)
        return rating - 6;
    return std::max(rating - 7, 0.0f);
}

float ageFactor(const Member& member)
{
    // An age equal to a limit belongs to the later phase: at exactly `age_peak` the mature
    // modifier applies.
    return member.ageYears < member.age_mature    ? Game_Settings::PotentialYouthModifier
           : member.ageYears < member.age_peak    ? Game_Settings::PotentialPeakModifier
           : member.ageYears < member.age_decline ? Game_Settings::PotentialMatureModifier
                                                  : Game_Settings::PotentialOtherModifier;
}

float developmentAmount(const Member& member, float opponentQuality)
{
    // At least 1, to avoid a division by zero.
    const int weeks = std::max(League::NumberOfWeeks(), 1);
    // Spreads the change over the season: with 40 weeks, a desired change of 2 becomes 0.05 for
    // this match.
    float amount = desiredChange(member) / weeks;
    if (amount > 1)
        Debug_Log::Out(4, Debug_Log::RED,
                       "Team.updatePlayerProgress: Warning!!! tempChange is too high! name = {}, tempChange = {}, "
                       "rating = {} ({}), num weeks = {}",
                       member.getName(), amount, member.match_Var.match_rating, member.match_Var.match_rating_real,
                       weeks);

    if (amount > 0) {
        // Strong opponents speed up growth: quality 60 against 75 multiplies by 1.25. Losses skip
        // this step, so neither age nor opponent alters them. `quality` must be above 0, which
        // `developFromMatch` ensures.
        amount = amount * Game_Settings::ProgressModifier * ageFactor(member) * (opponentQuality / member.quality);
        if (Game_GlobalVar::gameZenithMode)
            amount *= Soccer::saveData.TournamentState < Football::TournamentState::CUP_GROUP
                          ? Game_Settings::ProgressModifier_TournamentQual
                          : Game_Settings::ProgressModifier_TournamentFinals;
    }
    return member.match_Var.played_60mins ? amount : amount * Game_Settings::PotentialSubModifier;
}

/// Tries the amount on a copy, and scales it down if that overshoots the potential.
float cappedAtPotential(const Member& member, float amount)
{
    Member trial = member;
    improvePlayer(trial, amount);
    trial.updateAtrributes();
    const float reached = trial.getQuality(false);
    if (reached <= member.potential)
        return amount;

    // Treats quality as growing in proportion to the amount: from 70, with a potential of 72 and
    // 74 reached, half the amount is kept. The divisor is above 0 because the caller only comes
    // here with a quality below the potential, and `reached` lies above it.
    const float ratio = (member.potential - member.quality) / (reached - member.quality);
    Debug_Log::Out(
        3, Debug_Log::YELLOW,
        "Team.updatePlayerProgress: Reached Max Potential Member = {}, ratio = {}, Change = {}, qual = {}, pot = {}",
        member.getName(), ratio, amount * ratio, reached, member.potential);
    return amount * ratio;
}

// Has to run after the attributes have moved. `amount` only steers the log here; the refresh
// happens in any case.
void settle(Member& member, float amount)
{
    const float qualityBefore = member.quality;
    const int valueBefore = member.value;
    member.refreshQualityAndValue();
    if (amount < 0 && member.quality == qualityBefore)
        return;

    const auto color = amount > 0 ? Debug_Log::GREEN : Debug_Log::LIME;
    Debug_Log::Out(3, color,
                   "Team.updatePlayerProgress: Member = {}, Change = {}, new qual = {}, change qual = {}, total change "
                   "qual(from start of season) = {}, change in value = {}",
                   member.getName(), amount, member.quality, member.quality - qualityBefore,
                   member.quality - member.quality_start, member.value - valueBefore);
}

// Judges the score from the view of `score_teamPlayer`, so it fits only members of that side.
void rateResult(Member& member, const Match& match)
{
    if (match.score_teamOpponent == 0)
        member.add_MatchRating(Match_Rating::CLEAN_SHEET);
    member.add_MatchRating(match.score_teamPlayer > match.score_teamOpponent    ? Match_Rating::MATCH_WIN
                           : match.score_teamPlayer == match.score_teamOpponent ? Match_Rating::MATCH_DRAW
                                                                                : Match_Rating::MATCH_LOSE);
}

void countAppearance(Member& member)
{
    ++member.appearances;
    member.matchRatings.push_back(member.match_Var.match_rating);
    // The new rating is already in the list, so the size is at least 1. Starting from 0.0f keeps
    // the sum a float: 6.5 and 7 average 6.75.
    member.average_rating =
        std::accumulate(member.matchRatings.begin(), member.matchRatings.end(), 0.0f) / member.matchRatings.size();
}

/// After a draw the award stays with the user's side for an outstanding rating, and otherwise every other time.
bool userSideHasManOfMatch(const Match& match, float bestRating)
{
    if (match.score_teamPlayer != match.score_teamOpponent)
        return match.score_teamPlayer > match.score_teamOpponent;
    // A rating above 7.5 settles it without a draw; otherwise 50 of the values 0 to 99 keep the
    // award.
    return bestRating > 7.5f || rng::whole(0, 100) >= 50;
}

void retire(const MemberPtr& member)
{
    // The news line is written only while the list exists; the member is removed either way.
    if (const auto& news = GUI_Manager::gui_Screen_Match_StartSeason_MessageScrollList)
        news->AddString(
            fmt::format("{} {} {}", member->getName(), Strings::getString("S_Transfers_Retire"), member->ageYears));
    Transfers::playerRemove(member);
}

}

void improvePlayer(Member& member, float amount)
{
    // Sprints are easily come by, so only half of them count.
    Tally tally = successesOf(member);
    // Counted before the halving, so that taking off the halved sprints leaves the right total:
    // passing 3 and speed 4 make 7, speed becomes 2 and the total 5, for shares of 3/5 and 2/5.
    const int events = sumOf(tally);
    tally[Speed] /= 2;
    shareOut(member, amount, tally, events - tally[Speed]);
}

// `amount` has to be negative for a loss, since `shareOut` adds it.
void worsenPlayer(Member& member, float amount)
{
    const Tally tally = tallyOf(member, failures);
    shareOut(member, amount, tally, sumOf(tally));
}

void developFromMatch(Member& member, float opponentQuality)
{
    if (member.quality <= 0)
        return;

    const float amount = developmentAmount(member, opponentQuality);
    // A member at or above his potential gains nothing but can still lose. An amount of 0 leaves
    // him untouched.
    if (amount > 0 && member.quality < member.potential) {
        improveAndLog(member, cappedAtPotential(member, amount));
        settle(member, amount);
    } else if (amount < 0) {
        worsenPlayer(member, amount);
        Debug_Log::Out(3, Debug_Log::ORANGE,
                       "Team.updatePlayerProgress: Member = {}, Change = {}, qual = {}, num weeks = {}, pot = {}, "
                       "rating = {}, age modifier = {}",
                       member.getName(), amount, member.quality, League::NumberOfWeeks(), member.potential,
                       member.match_Var.match_rating_real, ageFactor(member));
        settle(member, amount);
    }
}

void Team::updatePlayerProgress(float opponentQuality)
{
    if (squad.empty())
        return;

    Match& match = *Soccer::matchCurrent;
    MemberPtr best;
    float bestRating = 0;
    for (const MemberPtr& member : squad) {
        if (!match.simulated && member->match_Var.played_60mins)
            rateResult(*member, match);
        // Without a rating above 0 a member gets no appearance and no development.
        if (member->match_Var.match_rating > 0) {
            member->update_MatchRating(match.simulated);
            countAppearance(*member);
            developFromMatch(*member, opponentQuality);
        }
        // Strictly greater, so the first in the squad keeps a tie.
        if (member->match_Var.match_rating_real > bestRating) {
            best = member;
            bestRating = member->match_Var.match_rating_real;
        }
    }

    // Holds either `best` or null, so testing it also protects the increment below when nobody had
    // a rating above 0.
    match.manOfMatch = userSideHasManOfMatch(match, bestRating) ? best : nullptr;
    if (match.manOfMatch)
        ++best->manOfMatch;
}

void Team::updatePlayerAge(bool makeRetirements)
{
    const std::vector<MemberPtr> everyone = squad; // Retiring changes the squad.
    for (const MemberPtr& member : everyone) {
        if (member->dummy)
            continue;
        member->ageYears = Game_GlobalFunc::calcAge(member->dob);
        // Uses the age set just above. Without `makeRetirements` a member past the limit stays
        // until a call that has it.
        if (makeRetirements && member->ageYears >= member->age_retire)
            retire(member);
    }
}

void Team::initQualityStart()
{
    // Calls the method through each `MemberPtr`, so the squad must not hold a null entry. The two
    // methods below work the same way.
    std::ranges::for_each(squad, &Member::initQuality_Start);
}

void Team::initWagesStart()
{
    std::ranges::for_each(squad, &Member::initWage_Start);
}

void Team::initSeasonStats()
{
    std::ranges::for_each(squad, &Member::initStats_Start);
}

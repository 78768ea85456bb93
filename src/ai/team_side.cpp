/*
 * Runs a side as a whole: prepares it for a match, binds squad members to the footballers on the
 * pitch, and keeps formation, targets and pressing up to date during play. `Init` comes first,
 * since it puts the lists of footballers into `match_Var`, which most of the other methods walk.
 * The footballers stay the same while their slots and members are set anew. The user's slots are
 * also written to `Soccer::positionsList`, from which `assignMemberToPlayers` takes the members.
 */
#include "ai/offside.h"
#include "ai/play.h"
#include "ai/team_shape.h"
#include "career/leagues/league.h"
#include "network/session.h"
#include "screens/hud/scoreboard.h"
#include "shell/events.h"
#include "squad/abilities_manager.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/tactic.h"

#include <algorithm>

using namespace play;

namespace {

template <class Action>
void forEach(std::span<const Ref<Player>> players, Action action)
{
    for (const Ref<Player>& player : players) {
        if (player)
            action(*player);
    }
}

template <class Action>
void forAll22(Action action)
{
    forEach(Team::TeamPlayer_list, action);
    forEach(Team::TeamOpponent_list, action);
}

// The computer changes formation only in the last quarter of the pitch, in attack and in defence.
void switchFormation(Team& team)
{
    const float ballForward = attackSign(team) * Soccer::ball->getPos().z;
    // Positive when the ball is in the half that the side attacks. Outside the two end quarters,
    // or with possession the wrong way round for them, `wanted` stays the team's normal formation,
    // so the side also finds its way back.
    Football::Formation wanted = team.formation;
    if (hasPossession(team) && ballForward > quarterLength)
        wanted = team.formation_AI_Atk;
    else if (!hasPossession(team) && ballForward < -quarterLength)
        wanted = team.formation_AI_Def;

    // Assigned only on a change; otherwise each call would set all slots again and write a log
    // line.
    if (wanted != team.match_Var.formation) {
        team.match_Var.formation = wanted;
        team.AssignFormation(wanted, team.match_Var.pitchHalf);
    }
}

// A second man goes for a ball that has been loose for long, or that is near the side's own goal.
void updatePressing(Team& team)
{
    const Match& current = match();
    Team_Match_Var& side = team.match_Var;
    // The timer holds a match second, and until it is reached the number of pressers stays as it
    // is, even if the side wins the ball meanwhile.
    if (!current.ballInPlay || !Soccer::isPlaying() || current.match_timer_secs < side.numPlayersPressing_Timer)
        return;

    if (current.playerInPossession && current.playerInPossession->team.get() == &team) {
        if (side.numPlayersPressing != side.numPlayersPressing_default) {
            side.numPlayersPressing = side.numPlayersPressing_default;
            side.numPlayersPressing_Timer = 0;
        }
        return;
    }
    // Caps the press at two. Here the number falls again only through the branch above, once a man
    // of this side has the ball.
    if (side.numPlayersPressing > 1)
        return;

    const auto addPresser = [&](float holdSeconds) {
        ++side.numPlayersPressing;
        side.numPlayersPressing_Timer = current.match_timer_secs + holdSeconds;
    };
    // A side that still counts as in possession waits 1 second, the other 3. A side without
    // possession that adds a man at second 100 keeps that number at least until 102.
    if (side.timeNoPossession >= (hasPossession(team) ? 1 : 3)) {
        side.timeNoPossession = 0;
        addPresser(hasPossession(team) ? 1 : 2);
    } else if (side.ballOnPitchPercentage < 0.35f) {
        addPresser(1.5f);
    }
}

void saveSlots(const Team& team)
{
    const std::size_t count = std::min(team.match_Var.players.size(), Soccer::positionsList.size());
    for (std::size_t i = 0; i < count; ++i) {
        if (const Player* player = team.match_Var.players[i].get())
            Soccer::positionsList[i].pitchPosition = player->match_Var.pitchPosition;
    }
    Position::Save();
}

void playAs(Player& player, MemberPtr member)
{
    // The member goes in first, so that the modifier and the bonus are worked out with him in
    // place. A bonus of 0.2 makes the figure 1.2 times as wide.
    player.match_Var.member_MatchOnly = std::move(member);
    player.match_Var.inPositionModifier = player.getInPositionModifier();
    player.object().setLocalScale({1 + abilityBonus(player, Special::WIDE_BOY), 1, 1});
}

}

void Team::Init()
{
    const bool own = isUsers(*this);
    // Built aside because the formation and the half are carried over from the old state; whatever
    // is not set here returns to its default.
    Team_Match_Var fresh;
    fresh.formation = match_Var.formation;
    fresh.pitchHalf = match_Var.pitchHalf;
    fresh.players = own ? TeamPlayer_list : TeamOpponent_list;
    fresh.playersByDistance = own ? TeamPlayer_ByDistance_list : TeamOpponent_ByDistance_list;
    fresh.MPObjects = own ? TeamPlayer_MPObjects_list : TeamOpponent_MPObjects_list;
    fresh.numPlayersPressing_default = fresh.numPlayersPressing = 1;
    // The length multiplier needs a sound start, because in part of the own half the shape code
    // leaves it as it was.
    fresh.widthMultiplier = fresh.lengthMultiplier = fresh.minLength = fresh.maxLength = 1;
    fresh.brokeCombo = true;
    fresh.VignetteMoraleColor = GUI_Manager::guiVignette_Morale_alpha_init;
    match_Var = std::move(fresh);

    Abilities_Manager::ClearMoraleAbilities(*this);
}

void Team::initPlayers()
{
    for (std::size_t i = 0; i < match_Var.players.size(); ++i) {
        Player* player = match_Var.players[i].get();
        if (!player)
            continue;
        player->team = isUsers(*this) ? Soccer::teamPlayer : Soccer::teamOpponent;
        // Clears the slot, so this has to run before `AssignFormation`, which fills it.
        player->match_Var.pitchPosition = {Pitch_Length::NONE, Pitch_Across::NONE};
        player->match_Var.index = static_cast<int>(i);
        player->match_Var.onPitch = true;
        player->object().name = fmt::format("{} {}", isUsers(*this) ? "TeamPlayer" : "TeamOpponent", i + 1);
        player->showPlayer(true);
    }
}

void Team::AssignFormation(Football::Formation newFormation, Pitch_Half half)
{
    // Stored before the lookup: if no tactic is found for the formation, the half still changes
    // while the slots stay as they were.
    match_Var.pitchHalf = half;
    Debug_Log::Out(2, "Team.AssignFormation: Team = {}, formation = {}, half = {}", name, newFormation, half);

    if (const TacticPtr tactic = Tactic::find(newFormation)) {
        for (std::size_t i = 0; i < match_Var.players.size(); ++i) {
            if (Player* player = match_Var.players[i].get())
                player->match_Var.pitchPosition = tactic->place(static_cast<int>(i));
        }
    }
    if (!isUsers(*this))
        return;

    saveSlots(*this);
    // The host's members are bound before they have slots to be judged by.
    if (Soccer::isServer)
        forEach(match_Var.players, [](Player& one) { one.match_Var.inPositionModifier = one.getInPositionModifier(); });
}

void Team::assignMemberToPlayers(bool matchOnly)
{
    // `eleven` is a reference, so the assignment below copies the permanent list into the match's
    // own. With `matchOnly` the copy is skipped, and changes made for this match survive.
    auto& eleven = Soccer::positionsList_MatchOnly;
    if (!matchOnly)
        eleven = Soccer::positionsList;

    for (std::size_t i = 0; i < std::min(match_Var.players.size(), eleven.size()); ++i) {
        // The other side's footballers are bound to no member.
        if (Player* player = match_Var.players[i].get())
            playAs(*player, isUsers(*this) ? eleven[i].member : nullptr);
    }

    if (isUsers(*this))
        Event_Manager::CheckSkinColor.broadcast();
    else if (const auto league = League::findLeague(team, true))
        GenerateSkinFromCountry(league->country);
}

void Team::GenerateSkinFromCountry(s_Country country)
{
    forEach(match_Var.players, [&](Player& player) { player.assignSkinColor(CountrySkinColors(country)); });
}

void Team::initPlayersForMatch()
{
    for (const MemberPtr& member : squad) {
        // Replaces the whole state first, so nothing from an earlier match remains; the lines
        // after it set what must differ from the defaults.
        member->match_Var = {};
        member->match_Var.matchRatingList.emplace();
        member->match_Var.onBench = member->subs;
        member->match_Var.time_started = -1;
    }
}

void Team::InProgress()
{
    // The order matters: the formation gives the slots that the targets are built from, and the
    // ball's share must be fresh before `updatePressing` reads it. The targets themselves still
    // use the share from before this call.
    if (this == Soccer::teamOpponent.get())
        switchFormation(*this);
    Soccer::set_playerPos_target(*this);
    match_Var.ballOnPitchPercentage = Soccer::ballOnPitchPercentage(*this);
    Soccer::getLastManPosition();
    updatePressing(*this);
    match_Var.allPlayersInOwnHalf = checkAllPlayersInOwnHalf();
    Abilities_Manager::Check_Team_OnFire(*this);
}

void Team::sortPlayerByDistance()
{
    std::ranges::copy(match_Var.players, match_Var.playersByDistance.begin());
    std::ranges::sort(match_Var.playersByDistance, {}, [](const Ref<Player>& player) {
        // Empty entries count as twice out of sight and so sort behind the footballers.
        return player ? player->match_Var.distanceFromBall : 2 * Player_Match_Var::outOfSight;
    });
}

void Team::sortPlayerByFurthestForward()
{
    auto& sorted = match_Var.playersByFurthestForward;
    sorted.clear();
    std::ranges::copy_if(match_Var.players, std::back_inserter(sorted),
                         [](const Ref<Player>& player) { return player && player->match_Var.onPitch; });
    // The sign puts the man nearest the opponents' goal first for either half: attacking negative
    // z, a man at -30 counts as 30 and comes before one at 10, who counts as -10.
    std::ranges::sort(sorted, std::greater{},
                      [sign = attackSign(*this)](const Ref<Player>& player) { return sign * player->position().z; });
}

const TeamPtr& Team::getOpposingTeam() const
{
    return isUsers(*this) ? Soccer::teamOpponent : Soccer::teamPlayer;
}

Ref<Player> Team::getPlayerFromMember(const Member* member) const
{
    for (const Ref<Player>& player : match_Var.players) {
        // A null member matches the first footballer who has none bound.
        if (player && player->match_Var.member_MatchOnly.get() == member)
            return player;
    }
    return {};
}

bool Team::checkAllPlayersInOwnHalf() const
{
    return std::ranges::none_of(match_Var.players, [this](const Ref<Player>& player) {
        // Exactly on the halfway line is still the own half, and men off the pitch do not count.
        // The result decides whether PARK_THE_BUS wins a tackle outright.
        return player && player->match_Var.onPitch && attackSign(*this) * player->position().z > 0;
    });
}

int Team::NumberOnPitchPlayers() const
{
    int count = 0;
    // `first` needs at least that many entries, hence the test for an empty list before it.
    if (!match_Var.players.empty())
        forEach(match_Var.players.first(firstEleven - 1), [&](Player& player) { count += player.match_Var.onPitch; });
    return count;
}

void Team::resetSpeedAllPlayers()
{
    // Covers both sides, which is why it needs no particular team; a won slide calls it when the
    // ball comes loose.
    forAll22([](Player& player) { player.match_Var.speedCheck_Timer = 0; });
}

void Team::DrawShortsBoots(bool draw)
{
    Event_Manager::CheckSkinColor.broadcast();
    forAll22([draw](Player& player) { player.drawShortsBoots(draw); });
}

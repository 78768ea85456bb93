#pragma once

#include "engine/core/color.h"
#include "shell/enums.h"
#include "shell/football.h"
#include "squad/fwd.h"
#include "squad/team_match_var.h"

#include <string>
#include <string_view>
#include <vector>

class League;

/// A club or a national team. Only the user's team (and a guest's) has members; the others play on their quality.
struct Team {
    static constexpr int firstEleven = 11; ///< Squad entries 0 to 10, in slot order once sorted.
    static constexpr int benchSize = 6;    ///< Squad entries 11 to 16; the reserves follow.
    static constexpr int maxSquad = 25;    ///< Nobody is bought or promoted beyond this.

    std::string team; ///< The id by which it is looked up, such as "ALBANIA".
    std::string name;
    std::string name_default; ///< Put back when the user's edit is removed.
    int quality = 0;          ///< 1 to 30.
    int quality_init = 0;     ///< As its data file gives it.
    s_Shirt shirt = s_Shirt::NONE;
    Color color_A01 = colors::clear, color_A02 = colors::clear;
    /// As its data file gives it; the user's own choice is `Save_Data::formation`.
    Football::Formation formation = Football::Formation::FOUR_FOUR_TWO;
    Football::Formation formation_AI_Atk = Football::Formation::FOUR_TWO_FOUR;
    Football::Formation formation_AI_Def = Football::Formation::FOUR_TWO_FOUR;
    int cash = 0; ///< What a career with it starts with.
    int played = 0, won = 0, drawn = 0, lost = 0;
    int goalsScored = 0, goalsConceded = 0, goalDifference = 0, points = 0;
    std::string t_abbrv;
    int morale = 0, morale_match = 0;

    /// Saved on its own by `Save`, not with the team. No entry is null.
    std::vector<MemberPtr> squad;
    Team_Match_Var match_Var;

    /// Holds the names read from a file to the rules of typing: a name that no field could hold is cleaned and cut,
    /// and one of blanks, or of nothing that may be typed, gives the club its own name back.
    void afterReading();

    XML_RECORD(Team, team, name, name_default, quality, quality_init, shirt, color_A01, color_A02, formation,
               formation_AI_Atk, formation_AI_Def, cash, played, won, drawn, lost, goalsScored, goalsConceded,
               goalDifference, points, t_abbrv, morale, morale_match);

    /// Writes the squad, not the team's own record, into the career archive.
    void Save() const;
    /// The saved squad; empty when it cannot be read.
    static std::vector<MemberPtr> Load();
    /// After loading: each member's attributes, quality, ages, money and counts into their range, the shown attributes
    /// made again from the base ones.
    static void bringLoadedMembersIntoRange(const std::vector<MemberPtr>& members);

    // ---- Finding teams

    /// The team with that id, or null. The user's id gives `Soccer::teamPlayer` unless `getOrigPlayerTeam` is set.
    /// `from` names the caller, for the log.
    static TeamPtr findTeam(std::string_view team, bool getOrigPlayerTeam = false, std::string_view from = {});
    /// The league or group in which that team now plays, or null.
    static std::shared_ptr<League> findLeague(std::string_view team);
    /// The tier of that league; 0 when there is none.
    static int findLeagueNumber(std::string_view team);

    // ---- The squad (the user's team only)

    /// Sets `quality` to the mean of the saved or the match-day eleven, rounded down.
    void getQuality(bool matchTeam);
    /// Orders the squad: the eleven by slot, then bench and reserves by position and number.
    /// Returns whether that differs from the order of the previous call.
    bool sortSquad(bool matchOnly);
    /// The members who are not placeholders.
    int NumberValidPlayers() const;
    /// Whether the saved first eleven has an empty place.
    bool CheckForDummyPlayers() const;
    /// Drops the placeholders among the reserves, and those on the bench too if asked.
    void RemoveDummyPlayers(bool removeFromSubsBench);
    int NumberSubs() const;
    int NumberReserves() const;
    /// 0 when nobody played.
    float AverageAgeOfPlayersWhoPlayed() const;

    // ---- Making members

    /// Replaces the squad and the first eleven by 20 new members of a club.
    void CreateTeamSquad();
    /// Replaces the squad and the first eleven by 23 new members of a national team.
    void CreateTeamSquadTournament();
    /// A member of another club for the transfer list; `weekNum` -1 marks him as listed this week.
    static MemberPtr CreatePlayer(int weekNum);
    /// A youth of the user's team, not yet in the squad. With `potentialSameAsQual` he is a mere stopgap.
    static MemberPtr CreatePlayer(float qual, bool potentialSameAsQual);
    /// A placeholder for an empty place.
    static MemberPtr CreatePlayerNull();
    /// The season's intake: up to five youths join the user's squad and are announced on the season's first screen.
    static void PromoteYouth();
    /// Any position for `startPos` 0, an outfield one for 1; the central ones come up most.
    static Football::Position randomPosition(int startPos);
    /// Teaches a member that many more positions.
    static void AddSecondaryPositions(Member& member, int number);
    /// Draws a skin tone, 1 to 5, as they are spread in that country or continent.
    static int CountrySkinColors(s_Country country);

    // ---- Development and ageing

    /// After a match: the result's ratings, appearances, each member's development and the man of the match.
    void updatePlayerProgress(float opponentQuality);
    /// Brings every age up to the career's date; with `makeRetirements` those old enough leave.
    void updatePlayerAge(bool makeRetirements);
    /// For every member: the season-start snapshot, the season's wage, and cleared statistics.
    void initQualityStart();
    void initWagesStart();
    void initSeasonStats();

    // ---- Money

    /// One week's wages of the user's squad.
    static int WeeklyWage();
    /// Books the week's wages and, after a home match, the gate receipts. No money moves in the Zenith career.
    void WeeklyCash();
    /// The factor by which this team's `SOLVARI` members raise its match bonus: 1 or more.
    float SolvariBonus() const;
    /// Scales `bonus` for the level of play, adds it to the match bonus and returns what was added.
    /// With `addDuringMatchOnly` nothing is added outside play. `reason` is only a label.
    int AddMatchBonus(int bonus, std::string_view reason, bool addDuringMatchOnly, float multiplier = 1);
    /// What `AddMatchBonus` would add outside play, without adding it: an achievement's reward is paid at once and
    /// must not come again with the match bonus.
    int ScaledBonus(int bonus, float multiplier = 1) const;

    // ---- On the pitch
    // A side is set up by `Init`, `initPlayers`, `AssignFormation`, its placement and `assignMemberToPlayers`.

    /// The 22 footballers and their network proxies, which every practice and match reuses.
    static inline Eleven TeamPlayer_list, TeamPlayer_ByDistance_list;
    static inline Eleven TeamOpponent_list, TeamOpponent_ByDistance_list;
    static inline std::array<Ref<MP_Object>, firstEleven> TeamPlayer_MPObjects_list, TeamOpponent_MPObjects_list;

    /// Binds the side to the user's arrays or to the other side's, and resets its figures for a new match.
    void Init();
    /// Makes the footballers this side's own, and shows them.
    void initPlayers();
    /// Gives the footballers the slots of a formation. The user's side also saves them as its first eleven.
    void AssignFormation(Football::Formation newFormation, Football::Pitch_Half half);
    /// Lets the footballers play as the match-day eleven, which is first copied from the saved one unless `matchOnly`.
    void assignMemberToPlayers(bool matchOnly);
    void GenerateSkinFromCountry(s_Country country);
    /// Clears what each member did in the previous match.
    void initPlayersForMatch();

    /// One frame of the side: its formation, shape, offside line and pressing.
    void InProgress();
    void sortPlayerByDistance();
    void sortPlayerByFurthestForward();
    /// Chooses the footballer whom taps and swipes, or the computer's triggers, act on while the side is off the ball.
    void assignControlledPlayer();
    /// Lets that choice start afresh.
    void forgetControlChoice()
    {
        bestPlayerSuitability_Prev = -1;
        suitability_prev = 1000;
    }
    void clearOffsideLine()
    {
        match_Var.lastManPosition = match_Var.lastManPosition_BallKicked = 0;
        match_Var.lastMan = nullptr;
    }

    /// `Soccer::teamOpponent` for the user's side, `Soccer::teamPlayer` for any other.
    const TeamPtr& getOpposingTeam() const;
    /// Empty when he is not playing.
    Ref<Player> getPlayerFromMember(const Member* member) const;
    bool checkAllPlayersInOwnHalf() const;
    /// Of slots 0 to 9: the last slot is not counted.
    int NumberOnPitchPlayers() const;

    /// Makes all 22 footballers roll their speed anew.
    static void resetSpeedAllPlayers();
    /// Whether the footballers are drawn in full, or more simply and in a one-colour kit.
    static void DrawShortsBoots(bool draw);

private:
    void chooseBySuitability(Ref<Player>& choice, float& timer);

    /// The slot that the last switch by score gave the control to, and its latest score.
    int bestPlayerSuitability_Prev = -1;
    float suitability_prev = 1000;
    /// The members' ids in the order that `sortSquad` last left.
    std::vector<int> sortedIDs_;
};

namespace Soccer {

/// The user's team: the very object that stands in its league. Null until a side is chosen.
inline TeamPtr teamPlayer;
/// The other side of the match or practice in play.
inline TeamPtr teamOpponent;
/// The computer's side in practice.
inline TeamPtr teamPractice;
/// The guest's side in a two-player match.
inline TeamPtr teamClient;

}

/// Whether that is the user's team itself; in a two-player match, the host's.
inline bool isUsers(const Team& team)
{
    return &team == Soccer::teamPlayer.get();
}

/// 1 for the side that attacks positive z, else -1.
inline float attackSign(const Team& team)
{
    return Football::attackSign(team.match_Var.pitchHalf);
}

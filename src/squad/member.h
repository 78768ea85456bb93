#pragma once

#include "engine/core/date_time.h"
#include "shell/enums.h"
#include "squad/abilities.h"

#include <array>

class Player;

/// What a member has done in the current match. Never saved; it keeps its values until the next match is set up.
struct Member_Match_Var {
    int match_rating_init = 0;   ///< 6 once he has been on the pitch, 0 before.
    int match_rating = 0;        ///< The shown rating, 1 to 10; 0 until he has been on the pitch.
    float match_rating_real = 0; ///< The exact rating.
    /// Every event reported for him, in order; absent until a match is set up.
    std::optional<std::vector<Football::Match_Rating>> matchRatingList;
    float match_rating_total = 0; ///< The sum of the events' points.
    float time_played = 0;        ///< Match minutes since he came on.
    int time_played_prev = 0;     ///< The whole minutes already charged to his fitness.
    bool played_60mins = false;
    bool onBench = false;
    bool subbed = false;    ///< He has been taken off.
    float time_started = 0; ///< The match clock when he came on; -1 until then.
    const Abilities* abilityMorale = nullptr;
    bool underSpecialAffectingAllAttributes = false; ///< A situational bonus applies right now.
    float specialAbility_Receiver_Bonus = 0;         ///< Earned by receiving a through ball, spent on the next kick.
};

/// One footballer with a career: in the user's squad, on the transfer list, or in a guest's squad.
struct Member {
    /// How much each attribute counts, in the order goalkeeping, tackling, passing, shooting, strength, dribbling,
    /// skill, speed.
    using Weights = std::array<int, 8>;

    int ID = 0; ///< Positive for a real member, negative for a placeholder.
    std::string nameFirstID, nameMiddleID, nameSurnameID, nameNicknameID; ///< Keys of the player-name list.
    std::string nameFirstUserEdit, nameSurnameUserEdit;                   ///< What the user typed on the card.
    Football::Position position_primary = Football::Position::GK;
    std::vector<Football::Position> positions_secondary;
    std::string team; ///< The id of his team.
    Football::Morale morale = Football::Morale::NORMAL;
    Football::Player_State state = Football::Player_State::NONE;
    int ageYears = 0;
    DateTime dob;
    int value = 0;
    int wage = 0; ///< For one week.
    g_Nationality nationality = g_Nationality::NONE;
    int skinColor = 1;  ///< 1 to 5.
    bool dummy = false; ///< A placeholder that only keeps an empty place in the squad.
    bool transfer_Listed = false;
    int transfer_weekAdded = 0, transfer_weeksLeft = 0;
    int squadNum = 0;
    bool subs = false; ///< On the bench; false for the first eleven and the reserves.
    std::vector<int> ratings;

    // The attributes, on a scale of 1 to 30: as shown (with bonuses, so perhaps above 30), as they stood when the
    // season began, and the base values that development moves.
    int goalkeeping = 0, tackling = 0, passing = 0, shooting = 0, strength = 0, dribbling = 0, skill = 0, speed = 0;
    float goalkeeping_start = 0, tackling_start = 0, passing_start = 0, shooting_start = 0;
    float strength_start = 0, dribbling_start = 0, skill_start = 0, speed_start = 0;
    float goalkeeping_real = 0, tackling_real = 0, passing_real = 0, shooting_real = 0;
    float strength_real = 0, dribbling_real = 0, skill_real = 0, speed_real = 0;

    std::optional<Abilities> special_01, special_02, special_03, special_04, special_05;

    float quality = 0, quality_start = 0;
    float potential = 0, potential_init = 0; ///< The quality he can reach, now and when he was made.
    int age_mature = 0, age_peak = 0, age_decline = 0, age_retire = 0;

    // This season.
    int appearances = 0, conceded = 0, goals = 0, assists = 0, manOfMatch = 0, cardsRed = 0, cardsYellow = 0;
    float average_rating = 0;
    std::vector<int> matchRatings;

    float fitness = 0; ///< 0 to 100.
    Member_Match_Var match_Var;

    XML_RECORD(Member, ID, nameFirstID, nameMiddleID, nameSurnameID, nameNicknameID, nameFirstUserEdit,
               nameSurnameUserEdit, position_primary, positions_secondary, team, morale, state, ageYears, dob, value,
               wage, nationality, skinColor, dummy, transfer_Listed, transfer_weekAdded, transfer_weeksLeft, squadNum,
               subs, ratings, goalkeeping, goalkeeping_start, goalkeeping_real, tackling, tackling_start, tackling_real,
               passing, passing_start, passing_real, shooting, shooting_start, shooting_real, strength, strength_start,
               strength_real, dribbling, dribbling_start, dribbling_real, skill, skill_start, skill_real, speed,
               speed_start, speed_real, special_01, special_02, special_03, special_04, special_05, quality,
               quality_start, potential, potential_init, age_mature, age_peak, age_decline, age_retire, appearances,
               conceded, goals, assists, manOfMatch, cardsRed, cardsYellow, average_rating, matchRatings, fitness);

    // ---- Attributes and worth

    /// Draws base attributes that make up `quality` for his position; a member without a position is left alone.
    void setAttributesFromQuality();
    /// Draws base attributes whose weighted mean is `quality`. At least one weight must be 1.
    void setAttributesFromWeighting(const Weights& weights);
    /// Brings the base values into range and recomputes the shown ones, with the morale of `side` if one is given.
    void updateAtrributes(const Team* side = nullptr);
    /// Raises every shown attribute to at least 1.
    void clampAtrributes();
    /// The mean of the base attributes, weighted for his position; 0 without a position.
    float getQuality(bool includeAbilities) const;
    float getQualityFromWeighting(const Weights& weights, bool includeAbilities) const;
    /// What he is worth on the market now; the caller stores it in `value`.
    int qualityAsValue() const;
    /// After the base attributes have changed: brings the shown ones, `quality` and `value` into line.
    void refreshQualityAndValue();
    /// Sets the wage from `value`.
    void initWage_Start();
    /// Takes the snapshot of quality and attributes against which the season's progress is shown.
    void initQuality_Start();
    /// Raises every season-start attribute to at least 1.
    void clampAttributes_start();
    /// Clears the season's statistics.
    void initStats_Start();
    /// Lowers the potential for each of the years past his decline, the later ones more.
    void decliningPotentialWithAge(int numYears);

    // ---- Special abilities

    /// The five slots in order, empty ones included.
    std::array<std::optional<Abilities>*, 5> specials();
    std::array<const std::optional<Abilities>*, 5> specials() const;
    /// What slot `number` (1 to 5) holds; null for an empty slot or any other number.
    const Abilities* special(int number) const;
    bool haveAbility(Football::Special ability) const;
    /// The bonus of that ability, summed over the slots; 0 without it.
    float getAbilityBonus(Football::Special ability) const;
    /// Draws one more ability that suits his position into the first empty slot, out of `numAbilities` in all.
    void generateAbility(int numAbilities);
    /// What he could still draw, with the chances of his position in this career.
    std::vector<AbilityChance> abilityChances() const;
    /// Name and percentage of slot `number` (1 to 5); empty for an empty slot.
    std::string getAbilityText(int number) const;
    /// The largest situational bonus (late in the match, behind, at home...) that applies while he plays as `player`.
    float getAbilityBonusHighest(const Player& player);

    // ---- In a match

    /// Once a frame while he is on the pitch: counts his minutes, tires him and keeps his rating current.
    void Match_Update();
    /// Adds to his fitness, within 0 to 100; outside play only when `forced`.
    void changeFitness(float changeAmount, bool forced);
    /// Recomputes the rating from the events; a `simulated` match keeps the figure it was given.
    void update_MatchRating(bool simulated);
    /// Records one event: its points, his counters, the achievements and the message.
    void add_MatchRating(Football::Match_Rating rating);

    // ---- Names, role and fitness

    /// The most characters of a name typed on the card, first name or surname.
    static constexpr std::size_t longestNameEdit = 16;

    /// First name and surname, each the user's where he typed one: what the card shows is what the shirts show.
    std::string getName() const;
    std::string getNameFirst() const;
    /// Empty for a member who is known by one word.
    std::string getNameSurname() const;
    /// "First team", "in squad" or "reserves", in the user's language.
    static std::string squadStatus(const Member& member);
    /// Takes the names typed on the card as the fields hold them; a name of blanks is none, so the given one is back.
    void setNameEdits(std::string_view first, std::string_view surname);
    /// Holds names read from a file or a peer to the rules of typing.
    void afterReading();
    /// Neither in the saved first eleven nor on the bench.
    bool isReservePlayer() const;
    /// The member of the user's squad with that id, or null.
    static MemberPtr findMember(int ID);
    /// The shirt he would get on joining the user's squad: his position's own if free, else the lowest from 12.
    int lowestSquadNumAvailable() const;
    /// As "84%".
    std::string getFitnessText() const;
    /// From red at 50 through orange and yellow to green at 90.
    Color getFitnessColor() const;
    static void changeFitnessTeam(Team& team, float changeAmount);
    /// Makes the whole squad fully fit.
    static void resetFitness(Team& team);
    /// Whether anyone's fitness is at or below that level.
    static bool anyPlayerBelowFitness(const Team& team, int fitnessLevel);
};

namespace Game_GlobalFunc {

/// Age in whole years on `currentDate`.
int calcAge(DateTime currentDate, DateTime birthDate);
/// Age in whole years on the career's date.
int calcAge(DateTime birthDate);

}

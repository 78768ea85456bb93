#pragma once

#include "shell/football.h"
#include "squad/fwd.h"

#include <array>
#include <map>
#include <string>
#include <vector>

/// A formation: where each of the eleven slots stands, and the attacking runs the user has drawn. Slot 0 is the keeper.
struct Tactic {
    static constexpr int slots = 11;
    using Lengths = std::array<Football::Pitch_Length, slots>;
    using Acrosses = std::array<Football::Pitch_Across, slots>;

    Football::Formation formation = Football::Formation::FOUR_FOUR_TWO;
    std::string name;
    Lengths formation_length_default{};
    Acrosses formation_across_default{};
    Lengths formation_length_attack{}; ///< Where a slot runs to while its side has the ball; `NONE` for no run.
    Acrosses formation_across_attack{};
    Lengths formation_length_def{};
    Acrosses formation_across_def{};
    float achievement_timeUsed = 0; ///< Match minutes played in it since `DIFFERENT_FORMATIONS` was last awarded.

    /// The user's current formation, or null.
    static inline TacticPtr currentPlayerTactic;

    XML_RECORD(Tactic, formation, name, formation_length_default, formation_across_default, formation_length_attack,
               formation_across_attack, formation_length_def, formation_across_def, achievement_timeUsed);

    /// Writes `Soccer::tacticsList` into the career archive.
    static void Save();
    /// The saved records; empty unless they are a complete set.
    static std::vector<TacticPtr> Load();

    Tactic() { InitAttackDef(); }

    /// Where that slot stands.
    Football::Pitch_Position place(int slot) const;
    /// Removes every run.
    void InitAttackDef();

    /// One of the 25 as it is built into the game, without runs.
    static Tactic builtIn(Football::Formation formation);
    /// The record of a formation, or null when it has none.
    static TacticPtr find(Football::Formation formation);
    /// The record of a formation; 4-4-2 stands in for one that has none.
    static Tactic& of(Football::Formation formation);

    /// Whether a list holds each of the 25 formations exactly once.
    static bool isCompleteSet(const std::vector<TacticPtr>& list);
    /// Makes the 25 records afresh.
    static void Init();
    /// Gives every record its built-in name and slots, keeping its runs and its time.
    static void InitTactic();
    /// Rebuilds `Soccer::tactics` from `Soccer::tacticsList`.
    static void convertListToDict();
    /// The playing position that suits a slot.
    static Football::Position getFormationPosition(Football::Pitch_Length length, Football::Pitch_Across across);

    /// Counts match minutes for the user's formation, towards `DIFFERENT_FORMATIONS`.
    static void tactic_TimeUsed(float matchTimeDelta);
};

namespace Soccer {

/// Every formation's record, in the order in which they are saved.
inline std::vector<TacticPtr> tacticsList;
/// The same records by formation.
inline std::map<Football::Formation, TacticPtr> tactics;

}

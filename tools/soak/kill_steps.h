#pragma once

#include "soak/trials.h"

#include <map>

namespace soak {

/// What the game keeps on the disk: each entry of the two archives and each file of the keep folder, by name, and the
/// standing of the career.
using Records = std::map<std::string, std::string>;

/// One step that saves: a few actions of a player from a saved career, in phases. After a kill at any change to the
/// disk, the career must resume as it stands between two phases (before the first and after the last included).
struct KillStep {
    std::string name;
    bool isLeagueCareer = false;
    /// The snapshot of that career that it starts from, counted from the first; -1 for a new player's empty folder.
    int snapshot = 0;
    /// Run once, whole, from the snapshot, to make where the step starts.
    std::function<void()> prepare;
    std::vector<std::function<void()>> phases;
    /// Records that the resumed game may make anew by its own draws: each is judged by `isDrawnAlike`.
    std::vector<std::string> drawnRecords;
};

/// The steps, in the order that the seeds take them.
std::vector<KillStep> killSteps(const std::vector<Snapshot>& snapshots);

/// Carries out driver commands, such as "tap Button_Help", as a script would.
std::function<void()> script(std::vector<std::string> commands);

/// Whether a record made anew by the game's draws keeps the rules of the one in the reference: the same members where
/// they were not drawn, and as many as the rules allow.
bool isDrawnAlike(const std::string& name, const std::string& resumed, const std::string& reference);

}

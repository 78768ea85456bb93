#pragma once

#include "engine/storage/xml_record.h"

#include <string>
#include <vector>

/// A name that the player has given a club. The operations work on `Soccer::edit_ClubNameList`.
struct Save_EditClubName {
    /// The most characters of a club's name typed on the table.
    static constexpr std::size_t longestName = 24;

    std::string team;
    std::string nameEdit;

    static void Save();
    static std::vector<Save_EditClubName> Load();

    /// Renames the teams; an edit whose team is in no league, or that holds no name, is skipped.
    static void use_EditClubName();
    /// Records a team's new name, in place of any earlier one, and saves.
    static void add_EditClubName(const std::string& teamID, const std::string& nameEdit);
    static void remove_EditClubName(const std::string& teamID, bool save);
    /// Saves the present name of every club of the five tiers as an edit.
    static void export_AllClubName();

    /// Holds a name read from the file to the rules of typing: one of blanks, or of nothing that may be typed, is none.
    void afterReading();

    XML_RECORD(Save_EditClubName, team, nameEdit);
};

namespace Soccer {

/// In the order they were made.
inline std::vector<Save_EditClubName> edit_ClubNameList;

}

/*
 * Edits one shared list of club names in memory and writes it out whole, while the clubs
 * themselves take the names only when the list is applied; loading returns a list and leaves the
 * shared one alone.
 */
#include "shell/save/club_names.h"

#include "career/leagues/league.h"
#include "engine/text/typed_text.h"
#include "shell/save/record.h"
#include "squad/team.h"

using Soccer::edit_ClubNameList;

void Save_EditClubName::Save()
{
    save::clubNames.write(edit_ClubNameList);
}

std::vector<Save_EditClubName> Save_EditClubName::Load()
{
    return save::clubNames.read<std::vector<Save_EditClubName>>();
}

void Save_EditClubName::use_EditClubName()
{
    for (const Save_EditClubName& edit : edit_ClubNameList) {
        if (const TeamPtr club = Team::findTeam(edit.team); club && !edit.nameEdit.empty())
            club->name = edit.nameEdit;
    }
}

void Save_EditClubName::afterReading()
{
    nameEdit = typing::cleaned(nameEdit, longestName);
}

void Save_EditClubName::add_EditClubName(const std::string& teamID, const std::string& nameEdit)
{
    // Not saved here: the save below writes the removal and the new name together.
    remove_EditClubName(teamID, false);
    // A name cleaned to nothing is still listed, but renames no club.
    edit_ClubNameList.push_back({teamID, typing::cleaned(nameEdit, longestName)});
    Save();
}

void Save_EditClubName::remove_EditClubName(const std::string& teamID, bool save)
{
    std::erase_if(edit_ClubNameList, [&](const Save_EditClubName& edit) { return edit.team == teamID; });
    if (save)
        Save();
}

void Save_EditClubName::export_AllClubName()
{
    // Edits of teams outside the tiers go too, as the loop adds none back.
    edit_ClubNameList.clear();
    for (const std::shared_ptr<League>& league : Soccer::allLeagues) {
        if (league->league < League::topTier || league->league > League::bottomTier)
            continue;
        for (const TeamPtr& club : league->teams)
            edit_ClubNameList.push_back({club->team, club->name});
    }
    Save();
}

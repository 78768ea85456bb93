// The game's two archives: which records a rebuild writes into each, and what each entry must load as.

#include "career/calendar/fixtures.h"
#include "career/calendar/history.h"
#include "career/leagues/league.h"
#include "career/leagues/promotion.h"
#include "career/record_checks.h"
#include "career/tournament/tournament.h"
#include "career/transfers.h"
#include "shell/save/archive.h"
#include "shell/save/career_records.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/record_checks.h"
#include "squad/tactic.h"
#include "squad/team.h"

#include <fmt/core.h>

#include <algorithm>
#include <array>
#include <optional>
#include <stdexcept>

namespace {

/// As each record's load reads it, held to the same check. What the load then brings into range is no concern here.
template <class T, void (*check)(const T&) = nullptr>
void loadAs(std::string_view content)
{
    save::parseRecord<T>(content, check);
}

/// How a rebuild saves a record of the career, and what its entry must load as.
struct Owner {
    const save::Record& record;
    void (*save)();
    void (*load)(std::string_view content);
};

const Owner careerOwners[] = {
    {save::career, [] { Soccer::saveData.Save(); }, loadAs<Save_Data, Save_Data::check>},
    {save::fixtures, Fixtures::Save, loadAs<Fixtures, record_check::fixtures>},
    {save::tournament, Tournament::Save, loadAs<Tournament, record_check::tournament>},
    {save::history, History::Save, loadAs<std::vector<History>>},
    {save::league,
     [] {
         if (Soccer::currentLeague)
             Soccer::currentLeague->Save();
     },
     loadAs<League::Teams, record_check::league>},
    // Held to the squad beside it (checkCareerEntry).
    {save::positions, Position::Save, nullptr},
    {save::tactics, Tactic::Save, loadAs<std::vector<TacticPtr>, record_check::tactics>},
    {save::squad,
     [] {
         if (Soccer::teamPlayer)
             Soccer::teamPlayer->Save();
     },
     loadAs<std::vector<MemberPtr>, record_check::squad>},
    {save::transfers, Transfers::Save, loadAs<Transfers::Members, record_check::market>},
    {save::changes, Save_Changes::Save, loadAs<std::vector<Save_Changes>, record_check::clubMoves>},
};

const Owner& ownerOf(const save::Record& record)
{
    const auto owner = std::ranges::find(careerOwners, &record, [](const Owner& each) { return &each.record; });
    if (owner == std::end(careerOwners))
        throw std::logic_error(fmt::format("no owner saves {}", record.saveFile()));
    return *owner;
}

/// In the order of the career's list of records.
void saveCareerRecords()
{
    for (const save::CareerRecord& each : save::careerRecords)
        ownerOf(each.record).save();
}

/// The squad whose ids the eleven was last held to, by a fingerprint of its text.
struct KnownSquad {
    std::size_t fingerprint = 0;
    record_check::Roster roster;
};
std::optional<KnownSquad> knownSquad;

void noteSquad(std::string_view text, const record_check::Roster& roster)
{
    knownSquad = {std::hash<std::string_view>{}(text), roster};
}

/// The roster of the squad whose text that is, or none when it is no squad: that entry is refused on its own, and the
/// eleven beside it is then held to no members. A squad made from the one in memory, or judged already, is not read.
record_check::Roster squadIn(const std::string* text)
{
    if (!text)
        return {};
    if (knownSquad && knownSquad->fingerprint == std::hash<std::string_view>{}(*text))
        return knownSquad->roster;
    record_check::Roster roster;
    try {
        roster = record_check::rosterOf(xml::fromText<std::vector<MemberPtr>>(*text));
    } catch (const std::exception&) {
    }
    noteSquad(*text, roster);
    return roster;
}

/// The league whose text the names of a file's records were last held to, by a fingerprint of that text.
struct KnownLeague {
    std::size_t fingerprint = 0;
    record_check::LeagueNames names;
    bool isLeague = false;
};
std::optional<KnownLeague> knownLeague;

void noteLeague(std::string_view text, const record_check::LeagueNames& names, bool isLeague)
{
    knownLeague = {std::hash<std::string_view>{}(text), names, isLeague};
}

/// The names of the league whose text that is, or null when there is none or it is no league: that entry is refused
/// on its own, and the names beside it are then held to the league in play. One made from the league in memory, or
/// judged already, is not read.
const record_check::LeagueNames* leagueIn(std::string_view text)
{
    if (!knownLeague || knownLeague->fingerprint != std::hash<std::string_view>{}(text)) {
        try {
            noteLeague(text, record_check::namesOf(xml::fromText<League::Teams>(text)), true);
        } catch (const std::exception&) {
            noteLeague(text, {}, false);
        }
    }
    return knownLeague->isLeague ? &knownLeague->names : nullptr;
}

const record_check::LeagueNames* leagueIn(const std::string* text)
{
    return text ? leagueIn(std::string_view(*text)) : nullptr;
}

/// The names of the league that the text holds, in order, or a mark of no league.
std::size_t fingerprintOfTeams(std::string_view text)
{
    const record_check::LeagueNames* names = leagueIn(text);
    if (!names)
        return 0x5eed1eau;
    std::size_t fingerprint = names->size();
    for (const std::string& name : *names)
        fingerprint ^= std::hash<std::string>{}(name) + 0x9e3779b97f4a7c15u + (fingerprint << 6) + (fingerprint >> 2);
    return fingerprint;
}

/// The records that name teams: the start finds those teams in the league that it loads from the same file.
bool isJudgedBesideLeague(std::string_view name)
{
    return std::ranges::any_of(
        std::array{&save::fixtures, &save::tournament, &save::squad, &save::transfers, &save::changes},
        [&](const save::Record* each) { return each->isEntry(name); });
}

void checkCareerEntry(std::string_view name, std::string_view content, const std::string* beside)
{
    // The start looks the eleven's members up in the squad that it loads from the same file, whatever squad is in
    // play while the file is judged.
    if (save::positions.isEntry(name))
        return record_check::elevenOf(save::parseRecord<std::vector<Position>>(content), squadIn(beside));
    // The teams that a record names are held to the career's teams as they stand in memory, the league in play among
    // them, together with the teams of the league saved in the same file and the clubs that the league in play held
    // before a saved league replaced them.
    const record_check::TeamsOfFile teams(isJudgedBesideLeague(name) ? leagueIn(beside) : nullptr);
    if (const auto owner =
            std::ranges::find_if(careerOwners, [&](const Owner& each) { return each.record.isEntry(name); });
        owner != std::end(careerOwners)) {
        owner->load(content);
        if (save::squad.isEntry(name))
            noteSquad(content, record_check::lastSquadPassed());
    }
}

}

void save::loadAsTheStartWould(std::string_view name, std::string_view content)
{
    if (const auto owner =
            std::ranges::find_if(careerOwners, [&](const Owner& each) { return each.record.isEntry(name); });
        owner != std::end(careerOwners) && owner->load)
        owner->load(content);
}

save::Archive Game_GlobalVar::saveFile({
    .stem = "SAVE_GAME",
    .outlivesCareers = false,
    .passwordKey = "saves.career_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveGame: warning! save zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAll",
    .saveEveryRecord = saveCareerRecords,
    .checkEntry = checkCareerEntry,
    .isJudgingWhole = record_check::areTeamsKnown,
    // A squad's text made from one that has just passed its check is that squad.
    .noteMade =
        [](std::string_view name, std::string_view content) {
            if (save::squad.isEntry(name))
                noteSquad(content, record_check::lastSquadPassed());
            if (save::league.isEntry(name))
                noteLeague(content, record_check::lastLeaguePassed(), true);
        },
    .judgedBeside =
        [](std::string_view name) {
            static const std::string squad = save::squad.saveFile();
            static const std::string league = save::league.saveFile();
            if (save::positions.isEntry(name))
                return std::string_view(squad);
            return isJudgedBesideLeague(name) ? std::string_view(league) : std::string_view();
        },
    // The records beside the league name its teams alone: its table, which changes every week, is no part of their
    // verdicts.
    .verdictsRestOn = [](std::string_view name, std::string_view content) -> std::optional<std::size_t> {
        if (save::league.isEntry(name))
            return fingerprintOfTeams(content);
        return std::nullopt;
    },
});

save::Archive Game_GlobalVar::saveSettingsFile({
    .stem = "SAVE_SETTINGS",
    .outlivesCareers = true,
    .passwordKey = "saves.settings_password",
    .missingWarning = "Game_GlobalFunc.CheckSaveSettings: warning! settings zip file is missing. Re-saving!",
    .rebuildOperation = "ReSaveAllSettings",
    .saveEveryRecord = [] { Soccer::saveSettings.Save(); },
    .checkEntry =
        [](std::string_view name, std::string_view content, const std::string*) {
            if (save::settings.isEntry(name))
                loadAs<Save_Settings, Save_Settings::check>(content);
        },
});

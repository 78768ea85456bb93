#include "soak/trials.h"

#include "soak/kill_steps.h"

#include "career/achievements.h"
#include "career/calendar/fixtures.h"
#include "career/leagues/league.h"
#include "career/transfers.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "driver/staging.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/storage/files.h"
#include "engine/storage/xml.h"
#include "engine/storage/zip.h"
#include "engine/system/config.h"
#include "engine/system/host.h"
#include "services/local/local_game_service.h"
#include "services/providers.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"
#include "shell/save/archive.h"
#include "shell/save/export.h"
#include "shell/save/news.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/startup/bootstrap.h"
#include "squad/member.h"
#include "squad/position.h"
#include "squad/team.h"

#include <fmt/format.h>

#include <algorithm>
#include <array>
#include <cerrno>
#include <charconv>
#include <fstream>
#include <iterator>
#include <map>
#include <sstream>
#include <unistd.h>

namespace soak {
namespace {

namespace fs = std::filesystem;

constexpr std::string_view hostileValues[] = {"",
                                              "0",
                                              "-1",
                                              "1",
                                              "11",
                                              "31",
                                              "9999",
                                              "-9999",
                                              "2147483647",
                                              "-2147483648",
                                              "99999999999999999999",
                                              "1e38",
                                              "-1e38",
                                              "1e-38",
                                              "NaN",
                                              "INF",
                                              "true",
                                              "false",
                                              "NONE",
                                              "*BYE*",
                                              "../../escape",
                                              "{}{0}%n",
                                              "&lt;color=",
                                              "\xff\xfe",
                                              "9999-12-31T23:59:59",
                                              "CUP_WON",
                                              "QUALIFY_FAIL",
                                              "CUP_FINAL",
                                              "FINALS",
                                              "BRAZIL",
                                              "FRIENDLY",
                                              "GK"};

const fs::path careerArchive = "SAVE_GAME.sav";
const fs::path settingsArchive = "Keep/SAVE_SETTINGS.sav";

std::string passwordOf(const fs::path& archive)
{
    return config::text(archive == careerArchive ? "saves.career_password" : "saves.settings_password");
}

fs::path backupOf(fs::path archive)
{
    return archive.replace_extension(".old");
}

/// What the settings' backup says has been learnt.
std::vector<std::string_view> lessonsBackedUp(const fs::path& folder)
{
    const fs::path backup = folder / backupOf(settingsArchive);
    if (!storage::exists(backup))
        return {};
    const storage::ZipReader archive(storage::read(backup), passwordOf(settingsArchive));
    return driver::learntLessons(xml::fromText<Save_Settings>(archive.extract("SAVE_SETTINGS.xml")));
}

/// The first record of the career that its last load could not read, so that it was made anew; null when none.
const save::Record* firstRemadeRecord()
{
    const save::Record* careerRecords[] = {&save::career,    &save::fixtures,  &save::tournament, &save::history,
                                           &save::league,    &save::positions, &save::tactics,    &save::squad,
                                           &save::transfers, &save::changes};
    const auto remade = std::ranges::find_if(careerRecords, &save::Record::corruptBackup);
    return remade == std::end(careerRecords) ? nullptr : *remade;
}

const fs::path careerBackup = backupOf(careerArchive);

/// The records that a career can do without: each is remade when it cannot be read.
constexpr std::string_view lesserRecords[] = {"HISTORY.xml", "TACTICS.xml", "POSITIONS.xml", "SAVE_CHANGES.xml"};

/// Fields that name a member or a team held elsewhere in the career.
constexpr std::string_view referenceFields[] = {"memberID", "ID_scorer", "ID_assister", "teamHome",
                                                "teamAway", "team",      "playerTeam",  "ID"};

/// Fields that the career's steps count with: weeks, seasons, tiers, places.
constexpr std::string_view countedFields[] = {"weekNum",   "seasonNum",     "league",
                                              "formation", "pitchPosition", "position"};

/// One element of a record's text, by its place in that text.
struct Element {
    std::string name;
    std::size_t begin = 0, contentBegin = 0, contentEnd = 0, end = 0;
    std::vector<std::size_t> children;
};

/// The elements of a record's text, each after its parent; none for text that is not well formed.
std::vector<Element> elementsOf(const std::string& xml)
{
    std::vector<Element> elements;
    std::vector<std::size_t> open;
    for (std::size_t at = xml.find('<'); at != xml.npos; at = xml.find('<', at + 1)) {
        const std::size_t close = xml.find('>', at);
        if (close == xml.npos || at + 1 >= close)
            return {};
        if (xml[at + 1] == '?' || xml[at + 1] == '!') {
            at = close;
            continue;
        }
        if (xml[at + 1] == '/') {
            if (open.empty())
                return {};
            elements[open.back()].contentEnd = at;
            elements[open.back()].end = close + 1;
            open.pop_back();
            at = close;
            continue;
        }
        const std::size_t nameEnd = std::min(xml.find_first_of(" \t\r\n/>", at + 1), close);
        if (!open.empty())
            elements[open.back()].children.push_back(elements.size());
        if (xml[close - 1] != '/')
            open.push_back(elements.size());
        elements.push_back({xml.substr(at + 1, nameEnd - at - 1), at, close + 1, close + 1, close + 1, {}});
        at = close;
    }
    return open.empty() ? elements : std::vector<Element>{};
}

bool isWholeNumber(std::string_view text)
{
    if (text.starts_with('-'))
        text.remove_prefix(1);
    return !text.empty() && std::ranges::all_of(text, [](char digit) { return digit >= '0' && digit <= '9'; });
}

std::uint32_t littleEndian(const std::string& bytes, std::size_t at, int size)
{
    std::uint32_t value = 0;
    for (int byte = size - 1; byte >= 0; --byte)
        value = value << 8 | static_cast<unsigned char>(bytes.at(at + static_cast<std::size_t>(byte)));
    return value;
}

/// Changes the checksum that the archive's directory and the entry's own header give, so that every byte of the entry
/// can still be inflated and none is accepted. The low byte only: the password's check byte is the high one.
bool spoilChecksum(std::string& archive, const std::string& name)
{
    const std::size_t directoryEnd = archive.rfind(std::string_view("PK\x05\x06", 4));
    if (directoryEnd == archive.npos || directoryEnd + 22 > archive.size())
        return false;
    std::size_t at = littleEndian(archive, directoryEnd + 16, 4);
    for (std::uint32_t entry = littleEndian(archive, directoryEnd + 10, 2); entry > 0 && at + 46 <= archive.size();
         --entry) {
        const std::size_t nameLength = littleEndian(archive, at + 28, 2);
        if (archive.compare(at + 46, nameLength, name) == 0) {
            const std::size_t header = littleEndian(archive, at + 42, 4);
            archive[at + 16] ^= 0x5a;
            if (header + 18 <= archive.size())
                archive[header + 14] ^= 0x5a;
            return true;
        }
        at += 46 + nameLength + littleEndian(archive, at + 30, 2) + littleEndian(archive, at + 32, 2);
    }
    return false;
}

/// The career archive of another snapshot, of the other kind of career.
std::string otherCareersArchive(const Snapshot& mine, const std::vector<Snapshot>& all, int pick)
{
    std::vector<const Snapshot*> others;
    for (const Snapshot& snapshot : all)
        if (snapshot.isLeagueCareer != mine.isLeagueCareer)
            others.push_back(&snapshot);
    const Snapshot& other = *others.at(static_cast<std::size_t>(pick) % others.size());
    return storage::read(other.folder / (other.isLeagueCareer ? "league" : "") / careerArchive);
}

/// Why the game could not have written the archive at that place, or nothing: it is too large for the game to read,
/// or holds two entries whose names differ only in case. No file there is no such archive.
std::string unwritable(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return {};
    if (fs::file_size(file, error) > storage::largestRead)
        return "is larger than the game reads";
    std::vector<std::string> names;
    try {
        names = storage::ZipReader(
                    storage::read(file),
                    passwordOf(file.filename() == backupOf(careerArchive).filename() ? careerArchive : settingsArchive))
                    .names();
    } catch (const std::exception&) {
        return {};
    }
    for (std::string& name : names)
        std::ranges::transform(name, name.begin(), [](char letter) {
            return letter >= 'A' && letter <= 'Z' ? static_cast<char>(letter - 'A' + 'a') : letter;
        });
    std::ranges::sort(names);
    if (const auto twin = std::ranges::adjacent_find(names); twin != names.end())
        return fmt::format("holds two entries named {} but for their case", *twin);
    return {};
}

/// What the vandal did to a file of the career, for the checks that follow the start.
enum class Harm {
    None,
    Garbled,      ///< Bytes or a record's XML spoilt, as before.
    Lie,          ///< A record of the career that parses, and breaks the career's own rules.
    ExtraEntry,   ///< An entry that no record owns, which may itself be unreadable.
    Unreadable,   ///< One of the career's own entries that cannot be read out.
    LesserRecord, ///< One lesser record that does not parse.
    NotAFile,     ///< The file cannot be read at all.
    Twinned,      ///< An entry twinned under a name that differs only in case, which the game could not write back.
    TooLarge,     ///< The archive grown past what the game reads, which it never writes.
};

class Vandal {
public:
    Vandal(std::uint64_t seed, const Snapshot& snapshot, const std::vector<Snapshot>& all)
        : random_(seed), snapshot_(snapshot), all_(all)
    {
    }

    void damage(const fs::path& folder)
    {
        const int target = below(23);
        if (target < 7)
            damageArchive(folder, careerArchive);
        else if (target < 9)
            damageArchive(folder, settingsArchive);
        else if (target < 10)
            damagePlainFile(folder / "Keep");
        else if (target < 14)
            tellLie(folder);
        else if (target < 16)
            addEntry(folder);
        else if (target < 18)
            spoilEntry(folder);
        else if (target < 20)
            makeUnreadable(folder);
        else if (target < 22)
            twinEntry(folder, below(4) == 0 ? settingsArchive : careerArchive);
        else
            growPastTheReadLimit(folder, below(4) == 0 ? settingsArchive : careerArchive);
    }

    /// A lie in the first eleven alone.
    void lieInTheEleven(const fs::path& folder) { tellLie(folder, "POSITIONS.xml"); }

    /// Leaves every entry of the archives whole, but makes the record of the one at that turn no XML at all. Every
    /// other round, the career has no backup; or its backup has a lesser record of its own spoilt, and is still a
    /// career that plays.
    void spoilRecord(const fs::path& folder, std::uint64_t turn)
    {
        std::vector<std::pair<fs::path, std::string>> records;
        for (const fs::path& archive : {careerArchive, settingsArchive}) {
            for (const std::string& name :
                 storage::ZipReader(storage::read(folder / archive), passwordOf(archive)).names())
                records.emplace_back(archive, name);
        }
        const auto& [archive, name] = records.at(turn % records.size());
        spoilEntryXml(folder / archive, archive, name, below(3));
        const bool isLesser = std::ranges::find(lesserRecords, name) != std::end(lesserRecords);
        if (archive != careerArchive)
            return;
        harm_ = isLesser ? Harm::LesserRecord : Harm::Garbled;
        damagedEntry_ = name;
        const std::uint64_t round = turn / records.size() % 3;
        if (round == 1 && storage::exists(folder / careerBackup)) {
            removeCareerBackup(folder);
        } else if (round == 2 && !isLesser && storage::exists(folder / careerBackup)) {
            const std::string lesser(lesserRecords[below(std::size(lesserRecords))]);
            spoilEntryXml(folder / careerBackup, careerArchive, lesser, below(3));
            spoiltBackups_.push_back(careerArchive);
            isBackupPlayable_ = true;
        }
    }

    /// Whether the archive's backup was left as the game made it.
    bool hasSparedBackup(const fs::path& archive) const
    {
        return std::ranges::find(spoiltBackups_, archive) == spoiltBackups_.end();
    }

    /// Whether, besides, no record in the archive was given hostile values that still load, which may rightly make a
    /// record anew or unlearn a lesson.
    bool hasSpared(const fs::path& archive) const
    {
        return hasSparedBackup(archive) && std::ranges::find(rewritten_, archive) == rewritten_.end();
    }

    /// Whether the file of the keep folder of that name was left as the game made it.
    bool hasSparedPlainFile(const fs::path& name) const
    {
        return std::ranges::find(harmedPlainFiles_, name) == harmedPlainFiles_.end();
    }

    /// Whether the harm left the disk as able to take a save as before, so that every save after the start must work.
    bool isDiskSpared() const { return isDiskSpared_; }
    /// Whether the settings' archive was made a folder or a link to itself, its backup left sound.
    bool isSettingsNotAFile() const { return isSettingsNotAFile_; }
    /// Whether the career's backup, spoilt in a lesser record alone, still holds a career that can be played.
    bool isBackupPlayable() const { return isBackupPlayable_; }
    /// What was done to the career's archive, and to which of its entries.
    Harm harm() const { return harm_; }
    const std::string& damagedEntry() const { return damagedEntry_; }
    /// The content that a lie left in the career archive, which a backup made from it would hold too.
    const std::string& lyingContent() const { return lyingContent_; }
    /// Whether the lie is one that the game could never have written.
    bool isLieCertain() const { return isLieCertain_; }
    /// What was done, for the report of a failure.
    const std::string& done() const { return done_; }

private:
    int below(std::size_t limit) { return random_.whole(0, static_cast<int>(limit)); }

    /// Logs what was done, and keeps it to be told with a failure.
    void note(const std::string& line)
    {
        logging::write(logging::Type::Log, line);
        done_ += (done_.empty() ? "" : "; ") + line;
    }

    void removeCareerBackup(const fs::path& folder)
    {
        note("Removing the career's backup");
        fs::remove(folder / careerBackup);
        spoiltBackups_.push_back(careerArchive);
    }

    void spoilEntryXml(const fs::path& file, const fs::path& archive, const std::string& name, int kind)
    {
        const std::string bytes = storage::read(file);
        storage::ZipEntry entry{name, storage::ZipReader(bytes, passwordOf(archive)).extract(name)};
        entry.content = kind == 0 ? "" : kind == 1 ? "not a record" : entry.content.substr(0, entry.content.size() / 2);
        note(fmt::format("Making {} of {} no record ({})", name, file.filename().string(), kind));
        storage::write(file, storage::zipWith(bytes, {&entry, 1}, passwordOf(archive)));
    }

    void damageArchive(const fs::path& folder, const fs::path& archive)
    {
        const std::string password = passwordOf(archive);
        std::string bytes = storage::read(folder / archive);
        if (below(2) == 0) {
            note("Spoiling the bytes of " + archive.filename().string());
            spoilBytes(bytes);
        } else {
            const storage::ZipReader reader(bytes, password);
            storage::ZipEntry entry{reader.names().at(below(reader.names().size()))};
            entry.content = reader.extract(entry.name);
            note(fmt::format("Spoiling the XML of {} in {}", entry.name, archive.filename().string()));
            spoilXml(entry.content);
            bytes = storage::zipWith(bytes, {&entry, 1}, password);
            rewritten_.push_back(archive);
        }
        storage::write(folder / archive, bytes);
        if (archive == careerArchive)
            harm_ = Harm::Garbled;
        if (below(4) == 0) {
            note("Making the backup the same");
            storage::write(folder / backupOf(archive), bytes);
            spoiltBackups_.push_back(archive);
        }
    }

    void damagePlainFile(const fs::path& folder)
    {
        const fs::path file = pickPlainFile(folder);
        std::string text = storage::read(file);
        const int kind = below(3);
        note(fmt::format("Spoiling the {} of {}",
                         kind == 0   ? "bytes"
                         : kind == 1 ? "XML"
                                     : "numbers",
                         file.filename().string()));
        if (kind == 0)
            spoilBytes(text);
        else if (kind == 1)
            spoilXml(text);
        else
            lie(text, below(2) == 0 ? "2147483647" : "-2147483648");
        storage::write(file, text);
        harmedPlainFiles_.push_back(file.filename());
    }

    fs::path pickPlainFile(const fs::path& folder)
    {
        std::vector<fs::path> files(fs::directory_iterator(folder), {});
        std::erase_if(files, [](const fs::path& file) { return file.extension() != ".xml"; });
        std::ranges::sort(files);
        return files.at(below(files.size()));
    }

    /// Makes one record of the career lie while it still parses, and now and then makes its backup that archive too.
    /// In that entry, or in any.
    void tellLie(const fs::path& folder, const std::string& only = {})
    {
        const std::string bytes = storage::read(folder / careerArchive);
        const storage::ZipReader reader(bytes, passwordOf(careerArchive));
        storage::ZipEntry entry{only.empty() ? reader.names().at(below(reader.names().size())) : only};
        entry.content = reader.extract(entry.name);
        const int kind = below(6);
        if (kind == 5) {
            const storage::ZipReader other(otherCareersArchive(snapshot_, all_, below(64)), passwordOf(careerArchive));
            if (other.contains(entry.name) && other.extract(entry.name) != entry.content) {
                note(fmt::format("Giving {} the other career's", entry.name));
                entry.content = other.extract(entry.name);
            }
        } else {
            constexpr std::string_view limits[] = {"2147483647", "-2147483648", "999", "0", "-3", "-1", "100000"};
            lie(entry.content, limits[below(kind == 2 ? 2 : std::size(limits))], kind);
        }
        if (entry.content == reader.extract(entry.name))
            return damageArchive(folder, careerArchive);

        const std::string lying = storage::zipWith(bytes, {&entry, 1}, passwordOf(careerArchive));
        storage::write(folder / careerArchive, lying);
        rewritten_.push_back(careerArchive);
        harm_ = Harm::Lie;
        damagedEntry_ = entry.name;
        lyingContent_ = entry.content;
        // A list of one, or a field out of range, may be one that the game can reach.
        // The other career's record is a lie where this career plays with it; the league career may keep a tournament
        // that it never plays.
        constexpr std::string_view playedWith[] = {"SAVE_DATA.xml", "SQUAD.xml", "FIXTURES.xml", "LEAGUE.xml",
                                                   "POSITIONS.xml"};
        isLieCertain_ =
            kind == 5 ? std::ranges::find(playedWith, entry.name) != std::end(playedWith) ||
                            (entry.name == "TOURNAMENT.xml" && !snapshot_.isLeagueCareer)
                      : kind != 1 && kind != 3 && !isLoneNewIdentity(entry.name) && !isOnlyGrowing(entry.name, kind);
        if (below(8) == 0) {
            note("Making the backup the same");
            storage::write(folder / careerBackup, lying);
            spoiltBackups_.push_back(careerArchive);
        }
    }

    /// The kinds of lie: each item of a list twice (0), a list of one (1), every number at a limit of its type (2),
    /// a field out of the career's range (3), a reference to nothing (4). Returns false when the text has no place
    /// for that kind.
    bool lie(std::string& xml, std::string_view value, int kind = 2)
    {
        const std::vector<Element> elements = elementsOf(xml);
        const auto isList = [&](const Element& element) {
            // Of records, such as teams or members: a list of numbers or of positions may hold one twice.
            const std::string& item = element.children.empty() ? "" : elements[element.children.front()].name;
            return element.children.size() >= 2 && !elements[element.children.front()].children.empty() &&
                   std::ranges::all_of(element.children,
                                       [&](std::size_t child) { return elements[child].name == item; });
        };
        const auto isNumber = [&](const Element& element) {
            return element.children.empty() && isWholeNumber(std::string_view(xml).substr(
                                                   element.contentBegin, element.contentEnd - element.contentBegin));
        };
        std::vector<const Element*> places;
        for (const Element& element : elements) {
            const bool isReference = std::ranges::find(referenceFields, element.name) != std::end(referenceFields);
            const bool isLeaf = element.children.empty();
            if (kind <= 1 ? isList(element) : kind == 4 ? isReference && isLeaf : isNumber(element))
                places.push_back(&element);
        }
        if (places.empty())
            return false;

        if (kind <= 1) {
            const Element& list = *places.at(below(places.size()));
            note(fmt::format("Making <{}> {}", list.name, kind == 0 ? "twice" : "one"));
            const Element& first = elements[list.children.front()];
            if (kind == 0)
                xml.insert(list.contentEnd, xml.substr(list.contentBegin, list.contentEnd - list.contentBegin));
            else
                xml.erase(first.end, list.contentEnd - first.end);
            return true;
        }
        // One field, each of its name, or every number of the record. Out of range, half the time one of those that
        // the career's steps count with.
        std::string name = places.at(below(places.size()))->name;
        std::vector<const Element*> counted;
        std::ranges::copy_if(places, std::back_inserter(counted), [](const Element* place) {
            return std::ranges::find(countedFields, place->name) != std::end(countedFields);
        });
        if (kind == 3 && !counted.empty() && below(2) == 0)
            name = counted.at(below(counted.size()))->name;
        const int reach = kind == 2 ? 2 : below(2);
        // A number that no member or team has, or a name that none has.
        const auto isNumbered = [&](std::string_view field) {
            return std::ranges::any_of(places,
                                       [&](const Element* place) { return place->name == field && isNumber(*place); });
        };
        if (kind == 4)
            value = isNumbered(name) ? "7777" : "NOBODY UNITED";
        liedField_ = name;
        liedReach_ = reach;
        note(fmt::format("Setting {} <{}> to \"{}\"",
                         reach == 2   ? "every number, such as"
                         : reach == 1 ? "every"
                                      : "one",
                         name, value));
        std::vector<const Element*> chosen;
        for (const Element* place : places)
            if (reach == 2 || place->name == name)
                chosen.push_back(place);
        if (reach == 0)
            chosen.resize(1);
        for (auto place = chosen.rbegin(); place != chosen.rend(); ++place)
            xml.replace((*place)->contentBegin, (*place)->contentEnd - (*place)->contentBegin, value);
        return true;
    }

    /// Whether the lie set every number of a record whose only numbers are counts that only grow: the tactics count
    /// the minutes played in each formation, which a long enough career may make as large as any.
    static bool isOnlyGrowing(const std::string& entry, int kind) { return kind == 2 && entry == "TACTICS.xml"; }

    /// Whether the lie only gave one record its own new ID, which nothing else names: the squad's members alone are
    /// named by another record, the eleven's places.
    bool isLoneNewIdentity(const std::string& entry) const
    {
        return liedField_ == "ID" && liedReach_ == 0 && entry != "SQUAD.xml";
    }

    /// Adds an entry that no record of the career owns: readable, or one that inflates past what the game reads, or
    /// one whose checksum fails.
    void addEntry(const fs::path& folder)
    {
        constexpr std::string_view names[] = {"EXTRA.xml", "SAVE_DATA.xml.bak", "notes.txt", "Folder/SQUAD.xml",
                                              "../SQUAD.xml"};
        std::string bytes = storage::read(folder / careerArchive);
        storage::ZipEntry entry{std::string(names[below(std::size(names))]), "<Extra>1</Extra>", below(2) == 0};
        const int kind = below(3);
        if (kind == 1)
            entry.content.assign(storage::largestRead + (1 << 20), '\0');
        note(fmt::format("Adding an entry {} ({})", entry.name, kind));
        bytes = storage::zipWith(bytes, {&entry, 1}, passwordOf(careerArchive));
        if (kind == 2)
            spoilChecksum(bytes, entry.name);
        storage::write(folder / careerArchive, bytes);
        harm_ = Harm::ExtraEntry;
        damagedEntry_ = entry.name;
    }

    /// Makes one of the career's own entries impossible to read out: too large once inflated, or with a checksum
    /// that fails.
    void spoilEntry(const fs::path& folder)
    {
        std::string bytes = storage::read(folder / careerArchive);
        const std::vector<std::string> names = storage::ZipReader(bytes, passwordOf(careerArchive)).names();
        storage::ZipEntry entry{names.at(below(names.size()))};
        const bool isBomb = below(2) == 0;
        note(fmt::format("Making {} {}", entry.name, isBomb ? "a bomb" : "fail its check"));
        if (isBomb) {
            entry.content.assign(storage::largestRead + (1 << 20), '<');
            bytes = storage::zipWith(bytes, {&entry, 1}, passwordOf(careerArchive));
        } else {
            spoilChecksum(bytes, entry.name);
        }
        storage::write(folder / careerArchive, bytes);
        harm_ = Harm::Unreadable;
        damagedEntry_ = entry.name;
        if (below(3) == 0 && storage::exists(folder / careerBackup)) {
            removeCareerBackup(folder);
        }
    }

    /// Adds beside one of the archive's entries a twin whose name differs from it only in case: the same record, or
    /// one that lies or is no record. The game finds an entry whatever its case, so it could never write such an
    /// archive back; every other round the backup is removed first.
    void twinEntry(const fs::path& folder, const fs::path& archive)
    {
        std::string bytes = storage::read(folder / archive);
        std::vector<std::string> names = storage::ZipReader(bytes, passwordOf(archive)).names();
        // The league's career neither reads nor writes the tournament's record that its archive may keep.
        if (snapshot_.isLeagueCareer && archive == careerArchive)
            std::erase(names, "TOURNAMENT.xml");
        const std::string name = names.at(below(names.size()));
        storage::ZipEntry twin{name, storage::ZipReader(bytes, passwordOf(archive)).extract(name)};
        // Lower case, or only the first letter turned.
        const bool isAllLower = below(2) == 0;
        for (std::size_t at = 0; at < twin.name.size(); ++at) {
            char& letter = twin.name[at];
            if (letter >= 'A' && letter <= 'Z' && (isAllLower || at == 0))
                letter = static_cast<char>(letter - 'A' + 'a');
            else if (letter >= 'a' && letter <= 'z' && at == 0)
                letter = static_cast<char>(letter - 'a' + 'A');
        }
        const int kind = below(3);
        if (kind == 1)
            twin.content = "not a record";
        else if (kind == 2)
            lie(twin.content, "2147483647");
        note(fmt::format("Twinning {} of {} as {} ({})", name, archive.filename().string(), twin.name, kind));
        if (below(2) == 0 && storage::exists(folder / backupOf(archive))) {
            note("Removing its backup");
            fs::remove(folder / backupOf(archive));
            spoiltBackups_.push_back(archive);
        }
        // Written under a stand-in name of the same length, which is then renamed in the archive's headers: the game's
        // own writer would replace the entry instead, as a zip tool run by hand does not.
        const std::string twinName = twin.name;
        twin.name.front() = '~';
        std::string twinned = storage::zipWith(bytes, {&twin, 1}, passwordOf(archive));
        int renamed = 0;
        for (std::size_t at = twinned.find(twin.name); at != twinned.npos;
             at = twinned.find(twin.name, at + 1), ++renamed)
            twinned.replace(at, twinName.size(), twinName);
        if (renamed != 2)
            throw driver::Failure(fmt::format("the twin {} was found {} times in its archive", twinName, renamed));
        storage::write(folder / archive, twinned);
        rewritten_.push_back(archive);
        harm_ = archive == careerArchive ? Harm::Twinned : harm_;
        isDiskSpared_ = true;
        damagedEntry_ = name;
    }

    /// Grows the archive past the most that the game reads of a file, with or without its backup. The game never
    /// writes such a file: it is damage, and the backup's rules apply.
    void growPastTheReadLimit(const fs::path& folder, const fs::path& archive)
    {
        std::string bytes = storage::read(folder / archive);
        bytes.resize(storage::largestRead + 1 + below(1 << 16), '\0');
        note(fmt::format("Growing {} past the read limit", archive.filename().string()));
        if (below(2) == 0 && storage::exists(folder / backupOf(archive))) {
            note("Removing its backup");
            fs::remove(folder / backupOf(archive));
            spoiltBackups_.push_back(archive);
        }
        storage::write(folder / archive, bytes);
        rewritten_.push_back(archive);
        harm_ = archive == careerArchive ? Harm::TooLarge : harm_;
        isDiskSpared_ = true;
    }

    /// Puts a folder, or a link that leads to itself, in the place of a file.
    void makeUnreadable(const fs::path& folder)
    {
        const int target = below(5);
        const fs::path file = target < 4 ? folder / std::array{careerArchive, careerBackup, settingsArchive,
                                                               backupOf(settingsArchive)}[target]
                                         : pickPlainFile(folder / "Keep");
        const bool isFolder = below(2) == 0;
        note(fmt::format("Making {} {}", file.lexically_relative(folder).string(),
                         isFolder ? "a folder" : "a link to itself"));
        fs::remove(file);
        if (isFolder) {
            fs::create_directory(file);
            storage::write(file / "inside", "not a save");
        } else {
            fs::create_symlink(file.filename(), file);
        }
        if (target == 0)
            harm_ = Harm::NotAFile;
        else if (target == 1)
            spoiltBackups_.push_back(careerArchive);
        else if (target == 2)
            isSettingsNotAFile_ = true;
        else if (target == 3)
            spoiltBackups_.push_back(settingsArchive);
        else
            harmedPlainFiles_.push_back(file.filename());
    }

    void spoilBytes(std::string& bytes)
    {
        if (below(2) == 0)
            return bytes.resize(below(bytes.size()));
        for (int flips = 1 + below(4); flips > 0; --flips)
            bytes[below(bytes.size())] ^= static_cast<char>(1 << below(8));
    }

    /// Leaves the XML well formed: gives a field a hostile value, at one place or at all, or drops or doubles a part.
    void spoilXml(std::string& xml)
    {
        for (int edits = 1 + below(3); edits > 0; --edits) {
            const std::size_t close = xml.find("</", below(xml.size()));
            if (close == xml.npos)
                continue;
            const std::string name = xml.substr(close + 2, xml.find('>', close) - close - 2);
            const std::size_t open = xml.rfind('<' + name + '>', close);
            if (open == xml.npos)
                continue;

            const std::size_t length = close + name.size() + 3 - open;
            const bool isField = xml.find('<', open + 1) == close;
            if (isField && below(4) != 0)
                setField(xml, name, open, below(3) == 0);
            else if (below(2) == 0)
                xml.erase(open, length);
            else
                xml.insert(open, xml.substr(open, length));
        }
    }

    void setField(std::string& xml, const std::string& name, std::size_t first, bool isEverywhere)
    {
        const std::string_view value = hostileValues[below(std::size(hostileValues))];
        const std::string tag = '<' + name + '>';
        note(fmt::format("Setting {} {} to \"{}\"", isEverywhere ? "every" : "one", tag, value));
        for (std::size_t open = isEverywhere ? xml.find(tag) : first; open != xml.npos;) {
            const std::size_t content = open + tag.size();
            xml.replace(content, xml.find('<', content) - content, value);
            open = isEverywhere ? xml.find(tag, content) : xml.npos;
        }
    }

    rng::Stream random_;
    const Snapshot& snapshot_;
    const std::vector<Snapshot>& all_;
    std::vector<fs::path> rewritten_, spoiltBackups_, harmedPlainFiles_;
    Harm harm_ = Harm::None;
    std::string damagedEntry_, lyingContent_, done_;
    bool isBackupPlayable_ = false, isLieCertain_ = false, isSettingsNotAFile_ = false, isDiskSpared_ = false;
    std::string liedField_;
    int liedReach_ = 0;
};

/// Whether the start has let a career go on to the hub or to its season's start. One that then ends, at a stage's end
/// say, may rightly reach the team choice.
bool hasCareerStarted = false;

void watchTheStart()
{
    Game_NotificationsManager::AddListener([](Football::Game_State state, int) {
        using enum Football::Game_State;
        hasCareerStarted = hasCareerStarted || state == PRACTICE_INIT || state == START_SEASON_INIT;
    });
}

/// What the game's log has said about the saves and the career since the launch.
struct Hearing {
    std::vector<save::News> told;
    bool isCareerFromBackup = false; ///< The career's backup was put in the archive's place.
    bool hasLoadError = false;       ///< A record that did not load ended the career.
    bool hasCareerEnded = false;     ///< The career's own rules ended it: won, or out.
    int failedWrites = 0;            ///< Saves that the log says failed, told or not.
} heard;

void listen()
{
    logging::subscribe([](const logging::Message& message) {
        const std::string_view text = message.text;
        constexpr std::string_view telling = "the player is told ";
        if (const std::size_t at = text.find(telling); at != text.npos) {
            int news = -1;
            std::from_chars(text.data() + at + telling.size(), text.data() + text.size(), news);
            heard.told.push_back(static_cast<save::News>(news));
        }
        if (text.find("replacing with backup") != text.npos && text.find(careerBackup.string()) != text.npos)
            heard.isCareerFromBackup = true;
        if (text.find("RESTARTING") != text.npos && text.find("error!") != text.npos)
            heard.hasLoadError = true;
        if (text.find("Save.Batch: error") != text.npos || text.find("CompressFileWithPassword: error") != text.npos)
            ++heard.failedWrites;
        for (const std::string_view ending : {"Won tournament!", "Failed To Qualify", "Knocked out"})
            heard.hasCareerEnded = heard.hasCareerEnded || text.find(ending) != text.npos;
    });
}

bool wasTold(std::initializer_list<save::News> news)
{
    return std::ranges::any_of(news,
                               [](save::News one) { return std::ranges::find(heard.told, one) != heard.told.end(); });
}

bool isChoosingTeam()
{
    return Soccer::isChoosingNation() || Soccer::isChoosingClub();
}

/// Beside the data folder: the career's backup as the first week after the damage left it.
fs::path keptBackup(const fs::path& scratch)
{
    return scratch.string() + ".backup";
}

/// From the hub, plays the next match or ends the season: the career must move on, and go on unless its own rules end
/// it.
void playNextMatch(std::string_view career)
{
    // A player who has said never to rate the game is not asked at the end of a week.
    Soccer::saveSettings.rate_Never = true;
    const std::string before = standing();
    try {
        driver::goHome();
        // A tournament whose stage has had its last match is moved on by the match button first.
        if (Soccer::saveData.tournament && Fixtures::NoUpcomingMatches()) {
            driver::tap("Button_Bottom_Match");
            driver::wait(1);
            driver::goHome();
        }
        if (Soccer::State == Football::Game_State::PRACTICE)
            advanceAWeek();
    } catch (const driver::Failure& failure) {
        // A first eleven that names someone who cannot play sends the player to the squad, who can mend it there
        // while eleven of its players can play.
        if (!driver::findShown("Screen_Squad").empty()) {
            const std::vector<MemberPtr>& squad = Soccer::teamPlayer->squad;
            const auto players = std::ranges::count_if(squad, [](const MemberPtr& member) { return !member->dummy; });
            if (players >= Team::firstEleven)
                return;
            throw driver::Failure(
                fmt::format("{} cannot play its next match: the squad has only {} players", career, players));
        }
        throw driver::Failure(fmt::format("{} cannot play its next match: {}", career, failure.what()));
    }
    if (isChoosingTeam() && !heard.hasCareerEnded)
        throw driver::Failure(fmt::format("{} was lost at its next match{}, and the player was {}told", career,
                                          heard.hasLoadError ? ", on a record that did not load" : "",
                                          wasTold({save::News::CareerBegunAnew}) ? "" : "not "));
    if (Soccer::State == Football::Game_State::PRACTICE && standing() == before)
        throw driver::Failure(fmt::format("{} did not move on with its next match: {}", career, before));
}

/// A starter sold at the hub, as a player may after the week's backup: the archive's squad and eleven are then no
/// longer the backup's, and the backup must still be judged by its own.
void sellAStarter(const Snapshot& snapshot, const fs::path& scratch, std::uint64_t seed)
{
    inNewProcess([&] {
        resume(scratch, snapshot.isLeagueCareer, seed);
        if (Soccer::State == Football::Game_State::PRACTICE && std::ssize(Soccer::positionsList) > 4) {
            const std::vector<MemberPtr>& squad = Soccer::teamPlayer->squad;
            const int id = Soccer::positionsList[4].memberID;
            if (const auto starter = std::ranges::find(squad, id, [](const MemberPtr& each) { return each->ID; });
                starter != squad.end())
                Transfers::playerSell(*starter);
        }
        stage::quit();
    });
}

/// What the file system holds of a file, past what the game's storage still carries of a save that it refused; empty
/// where it holds no file.
std::string heldOnDisk(const fs::path& file)
{
    std::error_code error;
    if (!fs::is_regular_file(file, error))
        return {};
    std::ifstream in(file, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
}

const fs::path cabinetFile = "Keep/GAME_SERVICE.xml";

/// What a step moves on, across the career archive and the keep folder: the week and the cash, the fixtures played,
/// how often each achievement was earned, the trophy cabinet. A step is whole on the disk where each of them is.
using Marks = std::map<std::string, std::string>;

std::string standingOf(const Save_Data& career)
{
    return fmt::format("season {} week {}, cash {}", career.seasonNum, career.weekNum, career.cash);
}

/// The trophies of a cabinet, each with how far it has come, in the order of their names; "none" for no trophy.
std::string trophiesOf(std::vector<services::GameServiceProvider::Progress> trophies)
{
    if (trophies.empty())
        return "none";
    std::ranges::sort(trophies, {}, &services::GameServiceProvider::Progress::id);
    std::string text;
    for (const auto& [id, percent] : trophies)
        text += fmt::format("{} {}\n", id, percent);
    return text;
}

/// The trophy cabinet that a record of achievements earns: one trophy, whole, for each achievement earned at least
/// once that the game service knows, and no other. The table of the career in play gives the service's name of each
/// of its own; one missing from the table belongs to the other career alone, and only the league career's own are
/// kept off the service. Judged from the record, never through the service, so that a cabinet write that was lost
/// shows.
std::string trophiesEarned(const Achievement_Manager& record)
{
    if (!record.achievementList)
        return "unreadable";
    std::vector<services::GameServiceProvider::Progress> trophies;
    for (const Achievement& each : *record.achievementList) {
        if (each.times_completed <= 0)
            continue;
        const auto& table = Achievement_Manager::achievementListData;
        const auto data = std::ranges::find(table, each.ID, &AchievementData::ID);
        const std::string id = data != table.end() ? data->NexoSocial_ID
                               : Game_GlobalVar::gameZenithMode
                                   ? ""
                                   : fmt::format("{}{}", config::text("game_service.achievement_prefix"), each.ID);
        if (!id.empty())
            trophies.push_back({id, 100});
    }
    return trophiesOf(std::move(trophies));
}

/// The cabinet's trophies in a file's text; "none" where there is no file or no trophy.
std::string cabinetText(const std::string& text)
{
    if (text.empty())
        return "none";
    try {
        std::vector<services::GameServiceProvider::Progress> trophies;
        for (const services::ServiceAchievement& trophy : xml::fromText<services::ServiceProfile>(text).achievements)
            trophies.push_back({trophy.id, trophy.percentCompleted});
        return trophiesOf(trophies);
    } catch (const std::exception&) {
        return "unreadable";
    }
}

/// A file of the data folder as the next start would find it: what the file system holds, or the aside that a journal
/// still in place lists for it, which the start puts in place.
std::string asTheStartFinds(const fs::path& folder, const fs::path& file)
{
    const std::string listed = heldOnDisk(folder / save::journal().filename());
    std::istringstream lines(listed);
    for (std::string line; std::getline(lines, line);)
        if (!line.empty() && (folder / line).lexically_normal() == file.lexically_normal())
            if (const std::string aside = heldOnDisk(file.string() + ".tmp"); !aside.empty())
                return aside;
    return heldOnDisk(file);
}

/// The marks as the next start would find them on the disk, past what the game's storage still carries of a save that
/// it refused.
Marks marksOnDisk(const fs::path& folder)
{
    Marks marks;
    try {
        const storage::ZipReader reader(asTheStartFinds(folder, folder / careerArchive), passwordOf(careerArchive));
        marks["week"] = standingOf(xml::fromText<Save_Data>(reader.extract(save::career.saveFile())));
        marks["fixtures"] = reader.extract(save::fixtures.saveFile());
    } catch (const std::exception&) {
        marks["week"] = marks["fixtures"] = "unreadable";
    }
    marks["achievements"] = asTheStartFinds(folder, folder / "Keep" / save::achievements.saveFile());
    marks["cabinet"] = cabinetText(asTheStartFinds(folder, folder / cabinetFile));
    return marks;
}

/// The marks of the career that the player sees. The cabinet is the one that its achievements earn: the service reads
/// its file again, so what it tells would agree with the disk whatever the disk holds.
Marks marksInMemory()
{
    return {{"week", standingOf(Soccer::saveData)},
            {"fixtures", xml::toText(Soccer::fixtures)},
            {"achievements", xml::toText(Soccer::achievements)},
            {"cabinet", trophiesEarned(Soccer::achievements)}};
}

/// The marks in which two sets differ, for the report.
std::vector<std::string> differing(const Marks& one, const Marks& other)
{
    std::vector<std::string> names;
    for (const auto& [name, mark] : one)
        if (!other.contains(name) || other.at(name) != mark)
            names.push_back(name);
    return names;
}

/// The marks in which `disk` is `one` and not `other`, for the report of a step that stands in part.
std::vector<std::string> sameIn(const Marks& disk, const Marks& one, const Marks& other)
{
    std::vector<std::string> names;
    for (const auto& [name, mark] : disk)
        if (one.contains(name) && one.at(name) == mark && (!other.contains(name) || other.at(name) != mark))
            names.push_back(name);
    return names;
}

/// The names of the marks in which `disk` is `one` and not `other`, or "none of the marks", for the report.
std::string listedSameIn(const Marks& disk, const Marks& one, const Marks& other)
{
    const std::vector<std::string> names = sameIn(disk, one, other);
    return names.empty() ? "none of the marks" : fmt::format("{}", fmt::join(names, ", "));
}

/// As the player quits, each step is on the disk whole or not at all. The career's week on the disk is one that the
/// game shows now, or showed at an earlier look when the disk held all of it (`seen`, the latest first), and the
/// fixtures, the achievements and the trophy cabinet beside it are the ones it had then, unless their file was harmed.
void judgeStepWhole(const fs::path& folder, const Vandal& vandal, const std::vector<Marks>& seen)
{
    Marks disk = marksOnDisk(folder);
    if (disk.at("week") == "unreadable")
        return; // No week of the career is on the disk to go with.
    // The cabinet is judged by the achievements beside it: where either file was harmed, neither is judged.
    if (!vandal.hasSparedPlainFile(save::achievements.saveFile()) ||
        !vandal.hasSparedPlainFile(cabinetFile.filename())) {
        disk.erase("achievements");
        disk.erase("cabinet");
    }
    // A career archive that the vandal harmed may stand on the disk beside the week that its backup gave: only its
    // week is judged then, and only against the career played now.
    const bool isArchiveSpared = vandal.harm() == Harm::None && vandal.hasSpared(careerArchive);
    if (!isArchiveSpared)
        disk.erase("fixtures");
    const Marks now = marksInMemory();
    std::vector<const Marks*> looks{&now};
    for (const Marks& earlier : seen)
        looks.push_back(&earlier);
    for (const Marks* look : looks) {
        if (look->at("week") != disk.at("week"))
            continue;
        if (look != &now && !isArchiveSpared)
            return;
        Marks mine = *look;
        std::erase_if(mine, [&](const auto& mark) { return !disk.contains(mark.first); });
        if (const std::vector<std::string> apart = differing(disk, mine); !apart.empty())
            throw driver::Failure(fmt::format("the career's {} is on the disk{} without the {} that it had then",
                                              disk.at("week"), look == &now ? "" : ", behind the career played,",
                                              fmt::join(apart, " and ")));
        return;
    }
    // The looks are few: a save that worked between two of them, and then one that failed, leave on the disk a moment
    // that the game passed through and no look saw. That is sound only if the player was told of the failure; where
    // every save worked, the disk holds what the game shows.
    if (wasTold({save::News::SaveFailed}))
        return;
    throw driver::Failure(fmt::format("the disk holds the career at {}, a week that the game never showed, and the "
                                      "player was told of no failed save; the game shows {}",
                                      disk.at("week"), now.at("week")));
}

/// The start and the first week of the damaged career, with what they must not do.
/// The saves before the damage.
struct Before {
    bool hasCareerBackup = false;
    std::string careerBackup;
    std::vector<std::string_view> lessons; ///< Those that the settings' backup had learnt, in order.
    /// A starter was sold after the career's backup, so that its squad and eleven are no longer the archive's.
    bool isStarterSold = false;
};

Before lookBefore(const fs::path& folder)
{
    Before before;
    before.hasCareerBackup = fs::is_regular_file(folder / careerBackup);
    if (before.hasCareerBackup)
        before.careerBackup = storage::read(folder / careerBackup);
    before.lessons = lessonsBackedUp(folder);
    std::ranges::sort(before.lessons);
    return before;
}

void playDamaged(const Snapshot& snapshot, const fs::path& scratch, const fs::path& folder, const Before& before,
                 const Vandal& vandal, std::uint64_t seed)
{
    const bool hasCareerBackup = before.hasCareerBackup;
    const std::vector<std::string_view>& lessons = before.lessons;
    const bool isBackupSound = hasCareerBackup && vandal.hasSparedBackup(careerArchive);

    // A hostile name is a missing text, and the game is right to say so and play on.
    driver::forgiveMissingTexts();
    watchTheStart();
    listen();
    resume(scratch, snapshot.isLeagueCareer, seed);

    // As a player sees it: there was a career and a good backup of it, and yet the start asks for a new side, whatever
    // the damage to the archive.
    const bool isChoosing = isChoosingTeam() && !hasCareerStarted;
    // Save for one case: a career's file that is no file cannot be replaced by its backup, and the game rightly leaves
    // both as they are, says so and offers a new career.
    const fs::path backup = folder / careerBackup;
    std::error_code unreadable; // A link to itself, say: then it is no backup.
    const bool isBackupAFile = fs::is_regular_file(backup, unreadable);
    const bool isBackupWhole = isBackupAFile && storage::read(backup) == before.careerBackup;
    const bool isStuckTold = vandal.harm() == Harm::NotAFile && isBackupWhole &&
                             wasTold({save::News::CareerFileStuck, save::News::CareerUnreadable});
    if (isChoosing && isBackupSound && !isStuckTold)
        throw driver::Failure("the team choice at the start, while a sound backup of the career existed");
    if (isChoosing && vandal.isBackupPlayable())
        throw driver::Failure("the team choice at the start, while the career's backup lacked only a lesser record");
    if (isChoosing && vandal.harm() == Harm::None)
        throw driver::Failure("the team choice at the start, while the career's archive was left whole");
    const bool isLesser = std::ranges::find(lesserRecords, vandal.damagedEntry()) != std::end(lesserRecords);
    if (isChoosing && (vandal.harm() == Harm::LesserRecord || vandal.harm() == Harm::ExtraEntry ||
                       (vandal.harm() == Harm::Unreadable && isLesser)))
        throw driver::Failure(
            fmt::format("the team choice at the start, while only {} was damaged", vandal.damagedEntry()));
    if (isChoosing &&
        !wasTold({save::News::CareerUnreadable, save::News::CareerBegunAnew, save::News::CareerFileStuck}))
        throw driver::Failure("the career was lost at the start, and the player was not told");
    if (heard.isCareerFromBackup && !wasTold({save::News::CareerFromBackup}))
        throw driver::Failure("the career came back from its backup, and the player was not told");

    // Nor may it go on with a record made anew, such as the first eleven or the tactics, that the backup held.
    const save::Record* remade = firstRemadeRecord();
    // A new career, offered where the career's file is stuck, makes every record anew.
    if (remade && hasCareerBackup && vandal.hasSpared(careerArchive) && !(isChoosing && isStuckTold))
        throw driver::Failure(remade->saveFile() + " made anew, while a sound backup of the career existed");
    // Only the career's own entries decide what is read, and each that cannot be read falls back alone.
    // The backup's eleven names the starter sold since: beside its own squad it is sound, and is played.
    if (before.isStarterSold && save::positions.corruptBackup && hasCareerBackup &&
        vandal.hasSparedBackup(careerArchive))
        throw driver::Failure("the first eleven made anew, while the backup held one sound beside its own squad");
    if (remade && !isChoosing && vandal.harm() == Harm::ExtraEntry)
        throw driver::Failure(fmt::format("{} made anew, while the archive only had {} besides", remade->saveFile(),
                                          vandal.damagedEntry()));
    if (remade && !isChoosing && vandal.harm() == Harm::Unreadable && remade->saveFile() != vandal.damagedEntry())
        throw driver::Failure(
            fmt::format("{} made anew, while only {} could not be read", remade->saveFile(), vandal.damagedEntry()));

    std::vector<std::string_view> learnt = driver::learntLessons(Soccer::saveSettings);
    std::ranges::sort(learnt);
    // Settings that cannot be read at all may be left as they are, and the player told; their backup must stay.
    const auto isBackupLearnt = [&] {
        std::vector<std::string_view> kept = lessonsBackedUp(folder);
        std::ranges::sort(kept);
        return std::ranges::includes(kept, lessons);
    };
    const bool isLeftAsTheyAre =
        vandal.isSettingsNotAFile() && wasTold({save::News::CareerUnreadable}) && isBackupLearnt();
    if (vandal.hasSpared(settingsArchive) && !std::ranges::includes(learnt, lessons) && !isLeftAsTheyAre)
        throw driver::Failure(fmt::format("the lessons {} were learnt, and now only {}", fmt::join(lessons, ", "),
                                          fmt::join(learnt, ", ")));

    // The backup that was sound must stay a career: not deleted, nor replaced by the archive that lies.
    if (isBackupSound && !isBackupAFile && isChoosing)
        throw driver::Failure("the career's sound backup was deleted at the start");
    if (isBackupSound && isBackupAFile && vandal.harm() == Harm::Lie && vandal.isLieCertain()) {
        const std::string now = storage::read(backup);
        const storage::ZipReader reader(now, passwordOf(careerArchive));
        if (now != before.careerBackup && reader.contains(vandal.damagedEntry()) &&
            reader.extract(vandal.damagedEntry()) == vandal.lyingContent())
            throw driver::Failure(fmt::format("the career's sound backup was replaced by the archive whose {} lies",
                                              vandal.damagedEntry()));
    }

    // What the game showed at each look where the disk held all of it, for the week that the disk holds at the quit.
    std::vector<Marks> seen;
    const auto look = [&] {
        if (Marks shown = marksInMemory(); differing(marksOnDisk(folder), shown).empty())
            seen.insert(seen.begin(), std::move(shown));
    };
    if (!isChoosingTeam() && Soccer::State == Football::Game_State::PRACTICE) {
        look();
        playNextMatch("the career");
        look();
    }
    // Damage that leaves the disk as it was must leave every save working, and no backup that the game could not
    // have written.
    if (vandal.isDiskSpared() && wasTold({save::News::SaveFailed}))
        throw driver::Failure("a save failed after the start, on a disk that takes every write");
    for (const fs::path& archive : {careerArchive, settingsArchive})
        if (const std::string why = unwritable(folder / backupOf(archive)); !why.empty())
            throw driver::Failure(fmt::format("the backup of {} {}", archive.filename().string(), why));
    if (isLeftAsTheyAre && !isBackupLearnt())
        throw driver::Failure("the settings' sound backup was replaced by settings that have forgotten its lessons");
    if (isBackupSound && fs::is_regular_file(backup, unreadable))
        fs::copy_file(backup, keptBackup(scratch), fs::copy_options::overwrite_existing);

    driver::monkey(40);
    driver::goHome();
    judgeStepWhole(folder, vandal, seen);
    stage::quit();
}

/// The backup that the first week left in place of a sound one must start the career, and play its next match.
template <class Noting>
void playBackup(const Snapshot& snapshot, const fs::path& scratch, std::uint64_t seed, const Noting& noting)
{
    const fs::path copy = scratch.string() + ".fromBackup";
    const fs::path folder = snapshot.isLeagueCareer ? copy / "league" : copy;
    fs::remove_all(copy);
    fs::copy(scratch, copy, fs::copy_options::recursive | fs::copy_options::copy_symlinks);
    fs::remove_all(folder / careerArchive);
    fs::copy_file(keptBackup(scratch), folder / careerArchive);
    inNewProcess(noting([&] {
        driver::forgiveMissingTexts();
        watchTheStart();
        listen();
        resume(copy, snapshot.isLeagueCareer, seed);
        if (isChoosingTeam() && !hasCareerStarted)
            throw driver::Failure("the career's backup, as the first week left it, reaches the team choice");
        if (Soccer::State == Football::Game_State::PRACTICE)
            playNextMatch("the career's backup, as the first week left it,");
        stage::quit();
    }));
    fs::remove_all(copy);
    fs::remove(keptBackup(scratch));
}

/// A file of the career's saves out of the game's reach, as the player may leave it, for the start's offer to be taken
/// and followed through.
enum class OutOfReach {
    ArchiveAFolder,
    ArchiveALink,      ///< A link that leads to itself.
    ArchiveUnreadable, ///< What the system will not give, until it gives it again.
    BackupUnreadable,  ///< The same, beside an archive that is no archive.
    /// The same, with another save waiting to be imported where the game keeps a backup apart.
    BackupUnreadableBesideAnImport,
    /// The same as beside a spoilt archive, where the first start cannot move it into Download: that lies on another
    /// storage.
    BackupUnreadableUnmovable,
};

constexpr std::string_view outOfReachNames[] = {
    "the career's archive a folder",
    "the career's archive a link to itself",
    "the career's archive unreadable for a while",
    "the career's backup unreadable for a while, beside a spoilt archive",
    "the career's backup unreadable, beside a spoilt archive and a save waiting to be imported",
    "the career's backup unreadable, beside a spoilt archive, and Download on another storage at the first start"};

/// Where the game may have put a backup that it could not read, apart from a new career.
const fs::path keptApart = fs::path("Download") / careerArchive;
/// The same, where another save already waited to be imported.
const fs::path keptApartBesideAnImport = fs::path("Download") / "SAVE_GAME_2.sav";
/// That other save.
constexpr std::string_view waitingImport = "a save the player means to import";

/// Whether the game could not read the file at that place, made so by `putOutOfReach`: a link, wherever the game has
/// moved it since.
bool isOutOfReach(const fs::path& file)
{
    std::error_code error;
    return fs::is_symlink(fs::symlink_status(file, error));
}

void putUnreadableLinkAt(const fs::path& file)
{
    fs::remove(file);
    fs::create_symlink(file.filename(), file);
}

void putOutOfReach(const fs::path& folder, OutOfReach layout)
{
    const fs::path archive = folder / careerArchive;
    switch (layout) {
    case OutOfReach::ArchiveAFolder:
        fs::remove(archive);
        storage::write(archive / "inside", "not a save");
        break;
    case OutOfReach::ArchiveALink:
        fs::remove(archive);
        fs::create_symlink(archive.filename(), archive);
        break;
    case OutOfReach::ArchiveUnreadable: putUnreadableLinkAt(archive); break;
    case OutOfReach::BackupUnreadable:
    case OutOfReach::BackupUnreadableUnmovable:
        storage::write(archive, "not an archive");
        putUnreadableLinkAt(folder / careerBackup);
        break;
    case OutOfReach::BackupUnreadableBesideAnImport:
        putOutOfReach(folder, OutOfReach::BackupUnreadable);
        storage::write(folder / keptApart, waitingImport);
        break;
    }
}

/// As the player would, once told: takes the thing away, or lets the file be read again as it was.
void bringBackInReach(const fs::path& folder, OutOfReach layout, const std::string& content)
{
    const fs::path archive = folder / careerArchive;
    if (layout == OutOfReach::ArchiveAFolder || layout == OutOfReach::ArchiveALink) {
        if (std::error_code error; !fs::is_regular_file(archive, error))
            fs::remove_all(archive);
        return;
    }
    for (const fs::path& file :
         {archive, folder / careerBackup, folder / keptApart, folder / keptApartBesideAnImport}) {
        if (isOutOfReach(file)) {
            fs::remove(file);
            storage::write(file, content);
        }
    }
}

/// A member as his names and looks tell him apart.
std::string whoIs(const Member& member)
{
    return fmt::format("{} {} {} {}", member.nameFirstID, member.nameSurnameID, member.nameNicknameID,
                       member.skinColor);
}

/// The members of the squad in a career archive's bytes; none when they cannot be read.
std::vector<std::string> squadNamesIn(const std::string& archive)
{
    std::vector<std::string> names;
    try {
        const storage::ZipReader reader(archive, passwordOf(careerArchive));
        for (const MemberPtr& member : xml::fromText<std::vector<MemberPtr>>(reader.extract("SQUAD.xml")))
            if (!member->dummy)
                names.push_back(whoIs(*member));
    } catch (const std::exception&) {
    }
    std::ranges::sort(names);
    return names;
}

/// Whether the career open now is the one that the backup held, played on: its club, and most of its squad.
bool isPlayedOn(const std::string& backup)
{
    std::vector<std::string> before = squadNamesIn(backup), now;
    for (const MemberPtr& member : Soccer::teamPlayer ? Soccer::teamPlayer->squad : std::vector<MemberPtr>{})
        if (!member->dummy)
            now.push_back(whoIs(*member));
    std::ranges::sort(now);
    std::vector<std::string> kept;
    std::ranges::set_intersection(before, now, std::back_inserter(kept));
    const storage::ZipReader reader(backup, passwordOf(careerArchive));
    const Save_Data career = xml::fromText<Save_Data>(reader.extract("SAVE_DATA.xml"));
    return !before.empty() && kept.size() * 2 > before.size() && career.playerTeam == Soccer::saveData.playerTeam;
}

/// Whether the old career's sound backup is whole, where it was or where the game said it keeps it, or is the career
/// played on; and a save that waited to be imported, as it was.
bool isOldCareerKept(const fs::path& folder, OutOfReach layout, const std::string& backup)
{
    if (layout == OutOfReach::BackupUnreadableBesideAnImport && storage::read(folder / keptApart) != waitingImport)
        return false;
    for (const fs::path& place : {careerBackup, keptApart, keptApartBesideAnImport}) {
        std::error_code error;
        if (fs::is_regular_file(folder / place, error) && storage::read(folder / place) == backup)
            return true;
    }
    return isPlayedOn(backup);
}

/// Launches twice more after the file was freed, a week played between them, and requires the old career kept at
/// each: a protection that lasts one run shows its loss only at the second.
template <class Noting, class Failure>
void relaunchOverTheOffer(const Snapshot& snapshot, const fs::path& scratch, const fs::path& folder, std::uint64_t seed,
                          OutOfReach layout, const std::string& backup, const fs::path& ended, const Noting& noting,
                          const Failure& failure)
{
    for (int launch = 1; launch <= 2; ++launch) {
        inNewProcess(noting([&] {
            driver::forgiveMissingTexts();
            listen();
            resume(scratch, snapshot.isLeagueCareer, seed);
            if (!isOldCareerKept(folder, layout, backup))
                throw failure(fmt::format("at launch {} after the file was freed, the old career's sound backup is "
                                          "gone, and the career played is another",
                                          launch));
            if (launch == 1) {
                playNextMatch("the career played after the file was freed");
                if (heard.hasCareerEnded)
                    storage::write(ended, "");
            }
            stage::quit();
        }));
        if (fs::remove(ended))
            return;
    }
}

/// Takes what the start offers where a file of the saves is out of reach: the career its backup holds, or a new one.
/// Then frees the file, as the notice invites, plays a week and launches again, twice. The old career's sound backup
/// must be whole, where it was or where the game said it keeps it, or be the career that is played. Whether there was a
/// backup to follow it through with.
template <class Noting>
bool followTheOffer(const Snapshot& snapshot, const fs::path& scratch, const fs::path& folder, std::uint64_t seed,
                    const Noting& noting)
{
    const Before before = lookBefore(folder);
    if (!before.hasCareerBackup)
        return false;
    const auto layout = static_cast<OutOfReach>(seed / 8 % std::size(outOfReachNames));
    const std::string content =
        storage::read(folder / (layout >= OutOfReach::BackupUnreadable ? careerBackup : careerArchive));
    putOutOfReach(folder, layout);
    const fs::path ended = scratch.string() + ".ended";
    fs::remove(ended);
    const auto failure = [&](std::string_view what) {
        return driver::Failure(fmt::format("with {}: {}", outOfReachNames[static_cast<int>(layout)], what));
    };

    inNewProcess(noting([&] {
        driver::forgiveMissingTexts();
        listen();
        if (layout == OutOfReach::BackupUnreadableUnmovable)
            storage::refuseCalls([&](storage::Call call, const fs::path& file) {
                return call == storage::Call::Rename && file.parent_path().filename() == "Download" ? EXDEV : 0;
            });
        resume(scratch, snapshot.isLeagueCareer, seed);
        storage::refuseCalls({});
        // A backup that could not be moved apart is left, and nothing begun in this run is kept: that is what the
        // player must hear, and no other notice says it.
        if (layout == OutOfReach::BackupUnreadableUnmovable && !wasTold({save::News::CareerBackupNotKept}))
            throw failure("the start did not say that it left the backup it could not keep apart, and keeps no new "
                          "career in this run");
        if (!wasTold({save::News::CareerFromBackup, save::News::CareerFileStuck, save::News::CareerNotKept,
                      save::News::CareerBackupMoved, save::News::CareerUnreadable, save::News::CareerBackupNotKept}))
            throw failure("the start said nothing of the file it could not reach");
        if (isChoosingTeam()) {
            if (snapshot.isLeagueCareer) {
                driver::staging::chooseClub("USA", 5);
            } else {
                driver::tap("Button_QuickStart");
                driver::staging::reaches(Football::Game_State::PRACTICE, 10);
            }
            driver::skipLessons();
        }
        bringBackInReach(folder, layout, content);
        playNextMatch("the career the start offered");
        // A career that its own rules end, won or out, takes its backup with it.
        if (heard.hasCareerEnded)
            storage::write(ended, "");
        stage::quit();
    }));
    if (fs::remove(ended))
        return true;

    relaunchOverTheOffer(snapshot, scratch, folder, seed, layout, before.careerBackup, ended, noting, failure);
    return true;
}

/// Drops from the league of a career archive's bytes a club other than the user's that its calendar names, chosen by
/// `pick`, as a hand that edits an export may. The club dropped, or nothing when the league holds none such.
std::string dropAClubTheCalendarNames(std::string& bytes, std::uint64_t pick)
{
    const std::string password = passwordOf(careerArchive);
    const storage::ZipReader reader(bytes, password);
    const std::string user = xml::fromText<Save_Data>(reader.extract("SAVE_DATA.xml")).playerTeam;
    const Fixtures calendar = xml::fromText<Fixtures>(reader.extract("FIXTURES.xml"));
    storage::ZipEntry league{"LEAGUE.xml", reader.extract("LEAGUE.xml")};
    League::Teams teams = xml::fromText<League::Teams>(league.content);
    std::vector<std::size_t> named;
    for (std::size_t k = 0; k < teams.size(); ++k) {
        const std::string& club = teams[k]->team;
        if (club != user &&
            std::ranges::any_of(calendar.fixtureList, [&](const Fixture& fixture) { return fixture.involves(club); }))
            named.push_back(k);
    }
    if (named.empty())
        return {};
    const auto dropped = teams.begin() + static_cast<std::ptrdiff_t>(named[pick % named.size()]);
    std::string club = (*dropped)->team;
    teams.erase(dropped);
    league.content = xml::toText(teams);
    bytes = storage::zipWith(bytes, {&league, 1}, password);
    return club;
}

/// Brings the career's own export back by the debug menu's import, as a player carrying it from another device would:
/// whole, or every other round with its league dropping a club that its calendar still names, which no start could
/// load. A sound export must be imported and played; a lying one refused and told, the career played left as it was.
/// An import told as done must start as the career it brought, never give way to the backup or the team choice.
template <class Noting>
void importTheExport(const Snapshot& snapshot, const fs::path& scratch, const fs::path& folder, std::uint64_t seed,
                     const Noting& noting)
{
    std::string bytes = storage::read(folder / careerArchive);
    const std::string dropped = seed / 8 % 2 == 0 ? dropAClubTheCalendarNames(bytes, seed / 16) : std::string();
    const std::string what = dropped.empty()
                                 ? "the career's sound export"
                                 : fmt::format("an export whose league dropped {} (its calendar names it)", dropped);
    storage::write(folder / keptApart, bytes);
    inNewProcess(noting([&] {
        driver::forgiveMissingTexts();
        listen();
        resume(scratch, snapshot.isLeagueCareer, seed);
        if (Soccer::State != Football::Game_State::PRACTICE)
            throw driver::Failure("the career, left whole, did not reach the hub before its import");
        const std::string played = storage::read(folder / careerArchive);
        Game_GlobalFunc::ImportSaveGameFromAndroidDownloadFolder();
        if (wasTold({save::News::ImportFailed})) {
            if (dropped.empty())
                throw driver::Failure(what + " was refused at its import");
            if (storage::read(folder / careerArchive) != played)
                throw driver::Failure(what + " was refused, and the career's archive is no longer the one played");
            playNextMatch("the career whose import was refused");
            return stage::quit();
        }
        driver::waitUntil([] { return Soccer::State == Football::Game_State::PRACTICE || isChoosingTeam(); }, 10);
        if (heard.isCareerFromBackup || heard.hasLoadError || isChoosingTeam())
            throw driver::Failure(fmt::format("{} was told imported, and then the start {}", what,
                                              isChoosingTeam() ? "offered a new career" : "gave it up for the backup"));
        playNextMatch("the imported career");
        stage::quit();
    }));
}

/// Damage that a player may do to the saves while the game runs, and undo once told: a file that a step saves made
/// a folder or unreadable, or the keep folder made a file. A folder in a file's place refuses the batch as its files
/// are put in place; a file that cannot be read, or a write refused as the batch runs, drops the batch before its
/// career archive is made.
enum class Midway {
    SettingsAFolder,
    /// By its mode; where the game runs as root, which reads whatever the mode, grown past the most that the game
    /// reads of a file instead.
    SettingsUnreadable,
    AchievementsAFolder,
    CabinetAFolder,
    KeepAFile,
};

constexpr std::string_view midwayNames[] = {"the settings' archive a folder", "the settings' archive unreadable",
                                            "the achievements' file a folder", "the trophy cabinet a folder",
                                            "the keep folder a file"};

/// The saves that work once the disk is given back: the next week, a pause of the game, an option changed.
constexpr std::string_view workingSaveNames[] = {"the next week", "a pause", "an option changed"};

/// Writes past the game's storage, as a hand outside the game would.
void writeOutside(const fs::path& file, const std::string& content)
{
    std::ofstream(file, std::ios::binary) << content;
}

/// Root reads a file whatever its mode.
bool isRoot()
{
    return geteuid() == 0;
}

/// Does the damage while the game runs, and keeps what it takes to undo it.
class MidwayDamage {
public:
    MidwayDamage(const fs::path& folder, Midway kind, const fs::path& apart) : kind_(kind), apart_(apart)
    {
        switch (kind_) {
        case Midway::SettingsAFolder:
        case Midway::SettingsUnreadable: file_ = folder / settingsArchive; break;
        case Midway::AchievementsAFolder: file_ = folder / "Keep" / save::achievements.saveFile(); break;
        case Midway::CabinetAFolder: file_ = folder / cabinetFile; break;
        case Midway::KeepAFile: file_ = folder / "Keep"; break;
        }
        if (kind_ == Midway::KeepAFile) {
            fs::remove_all(apart_);
            fs::rename(file_, apart_);
            writeOutside(file_, "not a folder");
            return;
        }
        hadFile_ = fs::is_regular_file(file_);
        if (hadFile_)
            content_ = heldOnDisk(file_);
        if (kind_ == Midway::SettingsUnreadable && !isRoot()) {
            fs::permissions(file_, fs::perms::none);
        } else if (kind_ == Midway::SettingsUnreadable) {
            std::string grown = content_;
            grown.resize(storage::largestRead + 1, '\0');
            writeOutside(file_, grown);
        } else {
            fs::remove(file_);
            fs::create_directory(file_);
            writeOutside(file_ / "inside", "not a save");
        }
    }
    /// Gives the disk back as it was before the damage.
    void undo() const
    {
        if (kind_ == Midway::KeepAFile) {
            fs::remove(file_);
            fs::rename(apart_, file_);
            return;
        }
        if (kind_ == Midway::SettingsUnreadable && !isRoot())
            return fs::permissions(file_, fs::perms::owner_read | fs::perms::owner_write);
        fs::remove_all(file_);
        if (hadFile_)
            writeOutside(file_, content_);
    }

private:
    Midway kind_;
    fs::path apart_, file_;
    bool hadFile_ = false;
    std::string content_;
};

std::ptrdiff_t timesToldOfFailedSaves()
{
    return std::ranges::count(heard.told, save::News::SaveFailed);
}

/// The step of the row, which saves what its damage keeps from the disk: a week won, an achievement earned in a match,
/// a trophy earned in play (with the achievement that goes with it).
KillStep midwayStep(int pick, Midway kind, const std::vector<Snapshot>& snapshots)
{
    // The cabinet is written only by a trophy's step, or a week that completes an achievement.
    if (kind == Midway::CabinetAFolder)
        pick = 2;
    if (pick == 0) {
        // A week of the league in the middle of a season, which moves the career on and leaves it going.
        std::vector<const Snapshot*> weeks;
        for (const Snapshot& snapshot : snapshots)
            if (snapshot.isLeagueCareer &&
                snapshot.standing.substr(0, snapshot.standing.find(',')) ==
                    snapshot.standingAWeekLater.substr(0, snapshot.standingAWeekLater.find(',')))
                weeks.push_back(&snapshot);
        if (weeks.empty())
            throw driver::Failure("the trial's careers hold no league week in the middle of a season to play");
        return weekOf(*weeks[static_cast<std::size_t>(kind) % weeks.size()], snapshots);
    }
    const std::string_view name = pick == 1 ? "an achievement earned in a match" : "a trophy earned in play";
    for (KillStep& step : killSteps(snapshots))
        if (step.name == name)
            return step;
    throw driver::Failure(fmt::format("there is no step called {}", name));
}

/// After the disk is given back, plays on to a save that works.
void playToAWorkingSave(int pick)
{
    driver::goHome();
    if (pick == 0) {
        advanceAWeek();
    } else if (pick == 1) {
        Soccer::OnApplicationPause(true);
        Soccer::OnApplicationPause(false);
    } else {
        script({"tap Button_Top_Settings", "tap Button_Settings_Music", "wait 1"})();
    }
    driver::goHome();
}

/// Every eighth seed in turn: damage done while the game runs, at the hub, to a file that a step saves; the step
/// played, which the disk refuses; the damage undone, as the player told would, once the step is over or before its
/// last phase (the way home from the match's report, which saves again); a save that works; a quit and a relaunch.
/// At the quit and after the relaunch the step must be whole across the career archive and the keep files, or absent
/// from all of them where no save of the career worked since: never part of it. The player must have been told that
/// the step was not saved, and hear of no failure after the disk was given back; no aside or journal may be left, and
/// both archives keep a sound backup.
void damageMidRun(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    const std::uint64_t row = seed / 8;
    const auto kind = static_cast<Midway>(row % std::size(midwayNames));
    const KillStep step = [&] {
        try {
            return midwayStep(static_cast<int>(row / 5 % 3), kind, snapshots);
        } catch (const driver::Failure& failure) {
            throw driver::Failure(fmt::format("seed {}: {}", seed, failure.what()));
        }
    }();
    const bool isUndoneInTheStep = row / 15 % 2 == 1;
    const int savePick = static_cast<int>(row / 30 % std::size(workingSaveNames));
    // The settings still go alone to the disk, without the batch that a step lost would take.
    const bool isSettingsAlone = savePick == 2;
    const Start start(step, snapshots, scratch, seed);
    start.restore(scratch);
    const fs::path folder = step.isLeagueCareer ? scratch / "league" : scratch;
    const fs::path quitFile = besides(scratch, "quit"), why = besides(scratch, "failure");
    fs::remove(why);
    const std::string done =
        kind == Midway::SettingsUnreadable && isRoot()
            ? "the settings' archive grown past what the game reads (root reads any file whatever its mode)"
            : std::string(midwayNames[static_cast<int>(kind)]);
    const auto failed = [&](const std::string& what) {
        const std::string reason = fs::exists(why) ? storage::read(why) : what;
        fs::remove(why);
        return driver::Failure(fmt::format("seed {}: {}, with {}, in {}, undone {}, then {}", seed, reason, done,
                                           step.name, isUndoneInTheStep ? "before its last phase" : "after it",
                                           workingSaveNames[savePick]));
    };
    const auto noting = [&why](const std::function<void()>& body) {
        return [&why, body] {
            try {
                body();
            } catch (const std::exception& failure) {
                writeOutside(why, failure.what());
                throw;
            }
        };
    };

    try {
        inNewProcess(noting([&] {
            listen();
            resume(scratch, step.isLeagueCareer, seed);
            if (Soccer::State != Football::Game_State::PRACTICE)
                throw driver::Failure("the career did not reach the hub before the damage");
            Soccer::saveSettings.rate_Never = true;
            const Marks before = marksOnDisk(folder);
            if (const auto apart = differing(before, marksInMemory()); !apart.empty())
                throw driver::Failure(
                    fmt::format("the career resumed is not the one on the disk: {}", fmt::join(apart, ", ")));

            const MidwayDamage damage(folder, kind, besides(scratch, "keep"));
            const auto toldBefore = timesToldOfFailedSaves();
            const std::size_t undoneAt = step.phases.size() - (isUndoneInTheStep ? 1 : 0);
            for (std::size_t phase = 0; phase < undoneAt; ++phase)
                step.phases[phase]();
            // A step whose batch failed only as its files were put in place may stand on the disk whole but for the
            // damaged file: the player must be told all the same.
            if (timesToldOfFailedSaves() == toldBefore)
                throw driver::Failure(differing(marksOnDisk(folder), marksInMemory()).empty()
                                          ? "the damage refused no save of the step"
                                          : "the step could not be saved, and the player was not told");
            damage.undo();
            const int failedAtTheUndo = heard.failedWrites;
            for (std::size_t phase = undoneAt; phase < step.phases.size(); ++phase)
                step.phases[phase]();
            driver::goHome();
            const Marks played = marksInMemory();
            if (played.at("week") == before.at("week"))
                throw driver::Failure(fmt::format("the step did not move the career on from {}", before.at("week")));
            const Marks afterTheStep = marksOnDisk(folder);
            if (!differing(afterTheStep, played).empty() && !differing(afterTheStep, before).empty())
                throw driver::Failure(fmt::format("the step is on the disk in part: its {} as played, its {} as before",
                                                  listedSameIn(afterTheStep, played, before),
                                                  listedSameIn(afterTheStep, before, played)));
            playToAWorkingSave(savePick);
            if (heard.failedWrites > failedAtTheUndo)
                throw driver::Failure("a save failed after the disk was given back");
            const Marks quitting = marksInMemory(), disk = marksOnDisk(folder);
            // The next week writes the career, and a pause the counters in a batch that takes the step lost: either
            // must take the step with it. A save of the settings alone may leave the career as it was before the
            // step, whole.
            if (!differing(disk, quitting).empty() && (!isSettingsAlone || !differing(disk, before).empty()))
                throw driver::Failure(fmt::format(
                    "after the save that worked, the disk holds the {} played ({}), and the {} of before the step",
                    listedSameIn(disk, quitting, before), disk.at("week"), listedSameIn(disk, before, quitting)));
            writeRecords(besides(scratch, "before"), before);
            writeRecords(quitFile, quitting);
            stage::quit();
        }));

        // The quit may save again: the step must stand whole or absent after it too.
        const Marks quit = marksOnDisk(folder), shown = readRecords(quitFile),
                    before = readRecords(besides(scratch, "before"));
        if (!differing(quit, shown).empty() && (!isSettingsAlone || !differing(quit, before).empty()))
            throw driver::Failure(
                fmt::format("after the quit, the disk holds the {} played, and the {} of before the step",
                            listedSameIn(quit, shown, before), listedSameIn(quit, before, shown)));

        if (const std::vector<std::string> strays = strayFiles(scratch); !strays.empty())
            throw driver::Failure(fmt::format("the quit left {}", fmt::join(strays, ", ")));
        for (const fs::path& archive : {careerArchive, settingsArchive}) {
            const fs::path backup = folder / backupOf(archive);
            const std::string entry = archive == careerArchive ? save::career.saveFile() : "SAVE_SETTINGS.xml";
            try {
                if (!storage::ZipReader(heldOnDisk(backup), passwordOf(archive)).contains(entry))
                    throw driver::Failure("");
            } catch (const std::exception&) {
                throw driver::Failure(fmt::format("the quit left no sound backup of {}", archive.string()));
            }
        }

        inNewProcess(noting([&] {
            listen();
            resume(scratch, step.isLeagueCareer, seed);
            if (Soccer::State != Football::Game_State::PRACTICE)
                throw driver::Failure("the relaunch did not reach the career's hub");
            const Marks relaunched = marksInMemory();
            if (const auto apart = differing(relaunched, quit); !apart.empty())
                throw driver::Failure(
                    fmt::format("the relaunch stands at {} with its {} not as the quit left them at {}",
                                relaunched.at("week"), fmt::join(apart, ", "), quit.at("week")));
            playNextMatch("the career relaunched");
            stage::quit();
        }));
    } catch (const driver::Failure& failure) {
        throw failed(failure.what());
    }
    fs::remove(quitFile);
    fs::remove(besides(scratch, "before"));
    fs::remove_all(besides(scratch, "keep"));
}

}

void damageTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    if (seed % 8 == 1)
        return damageMidRun(seed, scratch, snapshots);
    const Snapshot& snapshot = restore(seed, scratch, snapshots);
    const fs::path folder = snapshot.isLeagueCareer ? scratch / "league" : scratch;
    // Every eighth league career sells a starter after its backup, and then its eleven lies.
    const bool isSoldSinceTheBackup = seed % 8 == 3 && snapshot.isLeagueCareer;
    if (isSoldSinceTheBackup)
        sellAStarter(snapshot, scratch, seed);
    Before before = lookBefore(folder);
    before.isStarterSold = isSoldSinceTheBackup;

    // Each process notes why it failed, so that the failure is told with the damage that led to it.
    const fs::path why = scratch.string() + ".failure";
    const auto noting = [&why](const std::function<void()>& body) {
        return [&why, body] {
            try {
                body();
            } catch (const std::exception& failure) {
                storage::write(why, failure.what());
                throw;
            }
        };
    };
    // Every eighth takes the start's offer where a file is out of reach, and follows it through; without a backup to
    // keep, it is damaged as the others are.
    const auto failed = [&](const std::string& what) {
        const std::string reason = fs::exists(why) ? storage::read(why) : what;
        fs::remove(why);
        return driver::Failure(fmt::format("seed {}: {}, at {}", seed, reason, snapshot.folder.filename().string()));
    };
    try {
        if (seed % 8 == 5 && followTheOffer(snapshot, scratch, folder, seed, noting))
            return;
        // Every eighth league career is carried by its export instead, as it is or with a lie in its league.
        if (seed % 8 == 7 && snapshot.isLeagueCareer)
            return importTheExport(snapshot, scratch, folder, seed, noting);
    } catch (const driver::Failure& failure) {
        throw failed(failure.what());
    }

    // Every third trial goes on to the next record in turn.
    Vandal vandal(~seed, snapshot, snapshots);
    if (isSoldSinceTheBackup)
        vandal.lieInTheEleven(folder);
    else if (seed % 3 == 0)
        vandal.spoilRecord(folder, seed / 3);
    else
        vandal.damage(folder);
    try {
        inNewProcess(noting([&] { playDamaged(snapshot, scratch, folder, before, vandal, seed); }));
        if (fs::exists(keptBackup(scratch)))
            playBackup(snapshot, scratch, seed, noting);
    } catch (const driver::Failure& failure) {
        const std::string reason = fs::exists(why) ? storage::read(why) : failure.what();
        fs::remove(why);
        throw driver::Failure(fmt::format("seed {}: {}, at {} after: {}", seed, reason,
                                          snapshot.folder.filename().string(), vandal.done()));
    }
}

}

#include "soak/trials.h"

#include "driver/hands.h"
#include "driver/lessons.h"
#include "driver/monkey.h"
#include "engine/core/log.h"
#include "engine/core/objects/stage.h"
#include "engine/core/random.h"
#include "engine/storage/xml.h"
#include "engine/storage/zip.h"
#include "engine/system/config.h"
#include "shell/game_state.h"
#include "shell/save/record.h"
#include "shell/save/save_settings.h"

#include <fmt/format.h>

#include <algorithm>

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

class Vandal {
public:
    explicit Vandal(std::uint64_t seed) : random_(seed) {}

    void damage(const fs::path& folder)
    {
        const int target = below(10);
        if (target < 7)
            damageArchive(folder, careerArchive);
        else if (target < 9)
            damageArchive(folder, settingsArchive);
        else
            damagePlainFile(folder / "Keep");
    }

    /// Leaves every entry of the archives whole, but makes the record of the one at that turn no XML at all.
    void spoilRecord(const fs::path& folder, std::uint64_t turn)
    {
        std::vector<std::pair<fs::path, std::string>> records;
        for (const fs::path& archive : {careerArchive, settingsArchive}) {
            for (const std::string& name :
                 storage::ZipReader(storage::read(folder / archive), passwordOf(archive)).names())
                records.emplace_back(archive, name);
        }
        const auto& [archive, name] = records.at(turn % records.size());
        const std::string bytes = storage::read(folder / archive);
        storage::ZipEntry entry{name, storage::ZipReader(bytes, passwordOf(archive)).extract(name)};
        const int kind = below(3);
        entry.content = kind == 0 ? "" : kind == 1 ? "not a record" : entry.content.substr(0, entry.content.size() / 2);
        logging::write(logging::Type::Log, fmt::format("Making {} of {} no record ({})", name, archive.string(), kind));
        storage::write(folder / archive, storage::zipWith(bytes, {&entry, 1}, passwordOf(archive)));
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

private:
    int below(std::size_t limit) { return random_.whole(0, static_cast<int>(limit)); }

    void damageArchive(const fs::path& folder, const fs::path& archive)
    {
        const std::string password = passwordOf(archive);
        std::string bytes = storage::read(folder / archive);
        if (below(2) == 0) {
            spoilBytes(bytes);
        } else {
            const storage::ZipReader reader(bytes, password);
            storage::ZipEntry entry{reader.names().at(below(reader.names().size()))};
            entry.content = reader.extract(entry.name);
            spoilXml(entry.content);
            bytes = storage::zipWith(bytes, {&entry, 1}, password);
            rewritten_.push_back(archive);
        }
        storage::write(folder / archive, bytes);
        if (below(4) == 0) {
            storage::write(folder / backupOf(archive), bytes);
            spoiltBackups_.push_back(archive);
        }
    }

    void damagePlainFile(const fs::path& folder)
    {
        std::vector<fs::path> files(fs::directory_iterator(folder), {});
        std::erase_if(files, [](const fs::path& file) { return file.extension() != ".xml"; });
        std::ranges::sort(files);

        const fs::path& file = files.at(below(files.size()));
        std::string text = storage::read(file);
        below(2) == 0 ? spoilBytes(text) : spoilXml(text);
        storage::write(file, text);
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
        logging::write(logging::Type::Log,
                       fmt::format("Setting {} {} to \"{}\"", isEverywhere ? "every" : "one", tag, value));
        for (std::size_t open = isEverywhere ? xml.find(tag) : first; open != xml.npos;) {
            const std::size_t content = open + tag.size();
            xml.replace(content, xml.find('<', content) - content, value);
            open = isEverywhere ? xml.find(tag, content) : xml.npos;
        }
    }

    rng::Stream random_;
    std::vector<fs::path> rewritten_, spoiltBackups_;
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

}

void damageTrial(std::uint64_t seed, const fs::path& scratch, const std::vector<Snapshot>& snapshots)
{
    const Snapshot& snapshot = restore(seed, scratch, snapshots);
    const fs::path folder = snapshot.isLeagueCareer ? scratch / "league" : scratch;
    const bool hasCareerBackup = storage::exists(folder / backupOf(careerArchive));
    std::vector<std::string_view> lessons = lessonsBackedUp(folder);
    std::ranges::sort(lessons);

    // Every third trial goes on to the next record in turn.
    Vandal vandal(~seed);
    if (seed % 3 == 0)
        vandal.spoilRecord(folder, seed / 3);
    else
        vandal.damage(folder);

    // A hostile name is a missing text, and the game is right to say so and play on.
    driver::forgiveMissingTexts();
    watchTheStart();
    resume(scratch, snapshot.isLeagueCareer, seed);

    // As a player sees it: there was a career and a good backup of it, and yet the start asks for a new side, whatever
    // the damage to the archive.
    const bool isChoosing = Soccer::isChoosingNation() || Soccer::isChoosingClub();
    if (isChoosing && !hasCareerStarted && hasCareerBackup && vandal.hasSparedBackup(careerArchive))
        throw driver::Failure("the team choice at the start, while a sound backup of the career existed");
    // Nor may it go on with a record made anew, such as the first eleven or the tactics, that the backup held.
    if (const save::Record* remade = firstRemadeRecord(); remade && hasCareerBackup && vandal.hasSpared(careerArchive))
        throw driver::Failure(remade->saveFile() + " made anew, while a sound backup of the career existed");
    std::vector<std::string_view> learnt = driver::learntLessons(Soccer::saveSettings);
    std::ranges::sort(learnt);
    if (vandal.hasSpared(settingsArchive) && !std::ranges::includes(learnt, lessons))
        throw driver::Failure(fmt::format("the lessons {} were learnt, and now only {}", fmt::join(lessons, ", "),
                                          fmt::join(learnt, ", ")));

    driver::monkey(40);
    driver::goHome();
    stage::quit();
}

}

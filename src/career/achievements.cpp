/*
 * Tracks achievements in two lists joined by ID: the saved record, which outlives a career, and a
 * table rebuilt for the career in play. `LoadOrCreate` has to run first, because counting or
 * completing something that is not in both lists is only logged. Events then go through
 * `updateAchievementCounter`, which hands over to `CompleteAchievement` at the target; that pays
 * the cash and queues a pop-up, and `showAchievementsInQueue` later shows it. Inner steps pass
 * `save` as false and leave the writing to their caller, so that one event writes the file once.
 */
#include "career/achievements.h"

#include "career/calendar/week.h"
#include "career/economy.h"
#include "engine/system/config.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/move.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "services/game_service.h"
#include "shell/debug_log.h"
#include "shell/game_state.h"
#include "shell/globals/game_settings.h"
#include "shell/globals/global_vars.h"
#include "shell/save/record.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>
#include <utility>

namespace {

using enum AchievementID;

enum class Career { Both, Zenith, League };

// The fixed rules of one achievement. WIN3ROW, for example, is worth 5 points and a bonus of 1000,
// and is earned at a count of 3 that carries over from match to match. With a target of 0 counting
// never earns it, so `CompleteAchievement` has to be called directly.
struct Definition {
    AchievementID ID;
    Career career;
    int points;
    int bonus;
    int target = 0;
    bool countsAcrossMatches = false;
};

// The rows are filled by position, so they depend on the order of the fields in `Definition`. An
// ID belongs here once: a second row for the same career would add a table entry that the lookups,
// which stop at the first match, never reach.
constexpr Definition definitions[] = {
    {WIN3ROW, Career::Both, 5, 1000, 3, true},
    {HATTRICK, Career::Both, 10, 2000, 3},
    {ON_FIRE, Career::Both, 25, 5000},
    {SLIDER, Career::Both, 15, 3000, 10},
    {DRIBBLER, Career::Both, 10, 2000, 5},
    {CLEAN_SHEETS, Career::Both, 10, 1500, 3, true},
    {THROUGH_BALL, Career::Both, 10, 1500, 8},
    {SAVE, Career::Both, 20, 4000, 5},
    {TACKLE_AVOIDED, Career::Both, 10, 2000, 10},
    {SPEED, Career::Both, 5, 1000, 70},
    {WIN_FROM_BEHIND, Career::Both, 15, 3000},
    {DIFFERENT_FORMATIONS, Career::Both, 25, 5000, 3},
    {DEFENDER_SCORES, Career::Both, 20, 4000},
    {FAR_OUT, Career::Both, 5, 1000},
    {WALK_IT_IN, Career::Both, 20, 4000},
    {GOLDEN_BOOT, Career::Both, 25, 5000},
    {GOALS_GALORE, Career::Both, 15, 3000},
    {BRIGHT_START, Career::Both, 5, 1000},
    {LAST_GASP, Career::Both, 5, 1000},
    {JUST_LIKE_BRAZIL, Career::Both, 15, 2500},
    {IN_THE_OPEN, Career::Both, 5, 1000},
    {BEND_IT_LIKE_KORRO, Career::Both, 5, 1000},

    {CHAMPIONS, Career::Zenith, 100, 50'000},
    {QUALIFIED, Career::Zenith, 50, 25'000},

    {WIN_THE_LEAGUE, Career::League, 50, 25'000},
    {INVINCIBLES, Career::League, 100, 50'000},
    {SIX_POINTER, Career::League, 20, 4000},
    {CANT_WIN_ANYTHING_WITH_KIDS, Career::League, 10, 1000, 3, true},
    {ZALDOR, Career::League, 250, 500'000},
    {DOUBLE_CENTURY, Career::League, 35, 10'000},
    {DADS_ARMY, Career::League, 10, 1500, 3, true},
    {MARQUEE_SIGNING, Career::League, 5, 1000},
    {THE_NEW_VANTO, Career::League, 5, 1000},
};

/// The league career pays this many times over for an achievement's first earning.
constexpr float firstTimeMultiplier = 10;
constexpr int countriesForZaldor = 4;

// Adds to the saved list only what it lacks, so earlier progress survives, but always appends to
// the table, which the caller must have cleared. The saved list has to exist already, as it is
// dereferenced without a check.
void addToTable(const Definition& definition)
{
    const AchievementID ID = definition.ID;
    if (Achievement_Manager::findAchievementIndex(ID) < 0)
        Soccer::achievements.achievementList->push_back({.ID = ID});

    const bool isOnService = definition.career != Career::League;
    Achievement_Manager::achievementListData.push_back(
        {.ID = ID,
         .NexoSocial_ID = isOnService ? fmt::format("{}{}", config::text("game_service.achievement_prefix"), ID) : "",
         .name = fmt::format("S_Achieve_{}", ID),
         .desc = fmt::format("S_Achieve_{}_Desc", ID),
         .use_count_saved = definition.countsAcrossMatches,
         .count_unlock = definition.target,
         .bonus = definition.bonus,
         .points = definition.points});
    NexoSocial::AchievementCreate(ID);
}

/// An achievement's two halves.
struct Entry {
    // Both are references into vectors, so an `Entry` must not be kept across anything that adds
    // to or clears either list.
    Achievement& saved;
    AchievementData& data;

    // WIN3ROW counts in the saved record, HATTRICK in the table's count for the match.
    int& counter() const { return data.use_count_saved ? saved.count_saved : data.count_unsaved; }
};

// Both halves are needed. An achievement of the other career may well have a saved half, but it
// has no row in the table and so gives nothing. `operation` only names the caller in the log.
std::optional<Entry> findEntry(AchievementID ID, std::string_view operation)
{
    const int saved = Achievement_Manager::findAchievementIndex(ID);
    const int data = Achievement_Manager::findAchievementDataIndex(ID);
    if (saved >= 0 && data >= 0)
        return Entry{(*Soccer::achievements.achievementList)[saved], Achievement_Manager::achievementListData[data]};

    Debug_Log::Out(4, Debug_Log::RED, "Achievement_Manager.{}: ID = {} cannot be found!!!", operation, ID);
    return std::nullopt;
}

int indexOf(const auto& list, AchievementID ID)
{
    const auto found = std::ranges::find_if(list, [ID](const auto& entry) { return entry.ID == ID; });
    return found != list.end() ? static_cast<int>(found - list.begin()) : -1;
}

}

void Achievement_Manager::LoadOrCreate()
{
    if (!save::achievements.hasFile()) {
        InitAchievementList(true);
        return;
    }

    Soccer::achievements = Load();
    // `Load` never returns a record without a list unless reading failed, so a missing list is a
    // sure sign of that; an empty one would not be.
    const bool isLost = !Soccer::achievements.achievementList;
    // The next save turns the file into the backup, so a damaged file has to go first.
    if (isLost)
        Debug_Log::Out(4, Debug_Log::ORANGE, "Soccer.OnStart: achievements is missing! Recreating file!{}",
                       save::achievements.path_backup().string());
    else
        save::achievements.restoreBackupIfUsed();
    // This also saves, which is why the backup had to be dealt with before it.
    InitAchievementList(isLost);
}

void Achievement_Manager::InitAchievementList(bool isNew)
{
    // Only the list starts afresh; the title flags beside it are left alone.
    if (isNew || !Soccer::achievements.achievementList)
        Soccer::achievements.achievementList.emplace();
    achievementListData.clear();
    achievementQueue.clear();

    // Rows for both careers come along either way: 22 of them, worth 280 points. The Zenith career
    // adds 2 for a total of 430 points, the league career 9 for a total of 765.
    const Career career = Game_GlobalVar::gameZenithMode ? Career::Zenith : Career::League;
    int points = 0;
    for (const Definition& definition : definitions) {
        if (definition.career == Career::Both || definition.career == career) {
            addToTable(definition);
            points += definition.points;
        }
    }

    Save();
    Debug_Log::Out(3, "Achievement_Manager.InitAchievementList: number of achievements = {}, points_total = {}",
                   achievementListData.size(), points);
}

// Gives -1 for a missing list as well as for a missing ID, so it can be asked before anything is
// loaded.
int Achievement_Manager::findAchievementIndex(AchievementID ID)
{
    return Soccer::achievements.achievementList ? indexOf(*Soccer::achievements.achievementList, ID) : -1;
}

int Achievement_Manager::findAchievementDataIndex(AchievementID ID)
{
    const int index = indexOf(achievementListData, ID);
    if (index < 0)
        Debug_Log::Out(5, Debug_Log::RED, "Achievement_Manager.findAchievementDataIndex: Warning!!! Cannot find = {}",
                       ID);
    return index;
}

void Achievement_Manager::updateAchievementCounter(AchievementID ID, bool save, bool showTipOnComplete)
{
    const std::optional<Entry> entry = findEntry(ID, "updateAchievementCounter");
    // Once earned, further events are not counted at all until `resetAchievementCounterUnsavedAll`
    // clears the mark.
    if (!entry || entry->data.complete)
        return;

    const int count = ++entry->counter();
    // HATTRICK is earned as its count reaches 3. The test is not for equality because
    // `CompleteAchievement` does nothing without a user's team: the count then stays and goes past
    // the target, and a later event can still earn it.
    if (entry->data.count_unlock > 0 && count >= entry->data.count_unlock) {
        CompleteAchievement(ID, false, false);
        if (!showTipOnComplete)
            Soccer::showTip = false;
    }
    if (save)
        Save();
}

void Achievement_Manager::resetAchievementCounter(AchievementID ID, bool save)
{
    const std::optional<Entry> entry = findEntry(ID, "resetAchievementCounter");
    if (!entry)
        return;

    // Clears the count only. An achievement that is already complete stays so.
    entry->counter() = 0;
    if (save)
        Save();
}

// Leaves `count_saved` alone, so a count that runs across matches goes on from where it was.
void Achievement_Manager::resetAchievementCounterUnsavedAll()
{
    for (AchievementData& data : achievementListData) {
        data.complete = false;
        data.count_unsaved = 0;
    }
}

void Achievement_Manager::CompleteAchievement(AchievementID ID, bool save, bool addToWeeklyBonus)
{
    const std::optional<Entry> entry = findEntry(ID, "CompleteAchievement");
    // Without a user's team there is nobody to pay, so nothing is marked and the achievement can
    // still be earned later.
    if (!entry || entry->data.complete || !Soccer::teamPlayer)
        return;

    auto& [saved, data] = *entry;
    // Has to be read before the increment below. The saved record spans careers, so an achievement
    // first earned in the Zenith career no longer pays the multiple in a league career.
    const bool paysExtra = saved.times_completed == 0 && !Game_GlobalVar::gameZenithMode;
    ++saved.times_completed;
    // The next earning starts from zero and needs the full target again.
    saved.count_saved = data.count_unsaved = 0;
    data.complete = true;

    // Paid here and now, so kept out of the match bonus that the end of a match pays again; the unscaled reward still
    // counts among the match's bonus points.
    Team& team = *Soccer::teamPlayer;
    const int amount = team.ScaledBonus(data.bonus, paysExtra ? firstTimeMultiplier : 1);
    team.match_Var.bonus_notAdjusted += data.bonus;
    NexoSocial::AchievementProgress(ID, 100);
    const std::string headline =
        fmt::format("{}  {}!", Strings::getString(data.name), Strings::getString("S_Achieve_Complete"));
    // The number of times and the cash are copied, so a waiting pop-up shows them as they were at
    // this moment.
    achievementQueue.push_back({data.name, data.desc, headline, saved.times_completed, amount});

    // The week's match-bonus line shows every reward once. One earned in play used to reach it through the match
    // bonus; now that the reward stays out of that, it goes into the line here as well.
    if (addToWeeklyBonus || Soccer::isInMatch())
        Game_GlobalFunc::addMoney(Soccer::saveData.weekly_MatchBonus, amount);
    Game_GlobalFunc::Cash(amount, "Achievement");
    Debug_Log::Out(3, Debug_Log::GREEN,
                   "Achievement_Manager.CompleteAchievement: temp.ID = {}, temp.complete = {}, Index.ID = {}, "
                   "Index.complete = {}",
                   ID, true, saved.ID, data.complete);
    if (save)
        Save();
}

void Achievement_Manager::countTitle(s_Country country)
{
    Achievement_Manager& record = Soccer::achievements;
    // The pairs hold references, so writing to `isWon` in the loops below changes the saved record
    // itself, although the array is const.
    const std::pair<s_Country, bool&> titles[] = {
        {s_Country::ENGLAND, record.Won_England}, {s_Country::SPAIN, record.Won_Spain},
        {s_Country::GERMANY, record.Won_Germany}, {s_Country::ITALY, record.Won_Italy},
        {s_Country::FRANCE, record.Won_France},   {s_Country::USA, record.Won_USA},
        {s_Country::CHINA, record.Won_China},
    };

    int countries = 0;
    for (const auto& [titleCountry, isWon] : titles) {
        // A country that is already marked doesn't raise the count. With England, Spain and Italy
        // marked, a title in France makes 4 and earns ZALDOR, while another in Spain leaves it at
        // 3.
        isWon = isWon || titleCountry == country;
        countries += isWon;
    }
    // The marks are wiped afterwards, so the next ZALDOR needs four countries again.
    if (countries >= countriesForZaldor) {
        CompleteAchievement(ZALDOR, false, true);
        for (const auto& [titleCountry, isWon] : titles)
            isWon = false;
    }
    Save();
}

void Achievement_Manager::showAchievementsInQueue()
{
    using namespace GUI_Manager;
    // One pop-up at a time: the rest wait in the queue, in the order they were earned, until the
    // panel has gone.
    if (achievementQueue.empty() || isShown(Message_Achievement_Move))
        return;

    // Taken out before the pop, which destroys the front element.
    const AchievementQueueItem item = std::move(achievementQueue.front());
    achievementQueue.pop_front();
    Message_Achievement_Text_01->text = item.text;
    Message_Achievement_Text_02->text = fmt::format("x{}", item.times_completed);
    Message_Achievement_Text_03->text = fmt::format("{}  (+{} {})", Strings::getString(item.desc), item.bonus,
                                                    Strings::getString("S_Finance_MatchBonus"));
    Message_Achievement_Move->Move(true, 0, 0.5f);
    // The panel leaves by itself after this time, which lets a later call show the next item.
    Message_Achievement_Move->WaitThenExit(Game_Settings::Achievement_ShowTime);
}

namespace {

/// A file without the list would be saved over the backup as soon as the list had been made anew, so it is as
/// unreadable as one that is no XML: it is neither loaded nor turned into the backup.
Achievement_Manager achievementsIn(std::string_view text)
{
    // Counts go up by one at a time, so one near the end of its range was never reached: it would overflow.
    constexpr int mostCounted = 1'000'000'000;
    // Text that can't be parsed, a missing list and a count out of range all make the whole text
    // unusable; no part of it is kept.
    Achievement_Manager loaded = xml::fromText<Achievement_Manager>(text);
    if (!loaded.achievementList)
        throw xml::Error("it holds no list of achievements");
    for (const Achievement& each : *loaded.achievementList) {
        // Negative counts are refused too. The upper limit lies well below the 2,147,483,647 that
        // a 32-bit int can hold.
        for (const int count : {each.times_completed, each.count_saved})
            save::require(count >= 0 && count <= mostCounted, "an achievement is counted {}", count);
    }
    return loaded;
}

}

// The check given along is the one that `Load` uses, so both agree on which file is readable. Its
// result is dropped here; only whether it throws matters.
void Achievement_Manager::Save()
{
    save::achievements.writeText(xml::toText(Soccer::achievements), {},
                                 [](std::string_view text) { achievementsIn(text); });
}

Achievement_Manager Achievement_Manager::Load()
{
    Achievement_Manager loaded;
    // `loaded` is assigned only once a text has passed the check, so a failed read leaves no
    // half-filled record but a blank one without a list.
    save::achievements.readText([&loaded](std::string_view text) { loaded = achievementsIn(text); });
    return loaded;
}

#pragma once

#include "career/achievement_id.h"
#include "engine/storage/xml_record.h"
#include "shell/enums.h"

#include <deque>
#include <optional>
#include <string>
#include <vector>

/// The saved progress of one achievement, over every career on the device.
struct Achievement {
    AchievementID ID = AchievementID::NONE;
    int times_completed = 0;
    int count_saved = 0;

    XML_RECORD(Achievement, ID, times_completed, count_saved);
};

/// One entry of this career's achievement table; rebuilt at every start.
struct AchievementData {
    AchievementID ID = AchievementID::NONE;
    std::string NexoSocial_ID;    ///< Its id on the game service; empty for the league career's own.
    bool complete = false;        ///< Earned since the last weekly update.
    std::string name;             ///< Text key of the title.
    std::string desc;             ///< Text key of the description.
    bool use_count_saved = false; ///< Counts across matches, in the saved record.
    int count_unsaved = 0;        ///< The count of this match.
    int count_unlock = 0;         ///< The count that earns it; 0 when it is not counted.
    int bonus = 0;                ///< Cash, before scaling.
    int points = 0;
};

/// A pop-up that waits for its turn.
struct AchievementQueueItem {
    std::string name;
    std::string desc;
    std::string text; ///< The first line, already in the user's language.
    int times_completed = 0;
    int bonus = 0; ///< The cash that was paid.
};

/// Achievements repeat: each can be earned once a match, and pays every time. The instance is the saved record.
class Achievement_Manager {
public:
    /// The top tiers won since `ZALDOR` was last earned.
    bool Won_England = false;
    bool Won_Spain = false;
    bool Won_Germany = false;
    bool Won_Italy = false;
    bool Won_France = false;
    bool Won_USA = false;
    bool Won_China = false;
    /// Absent until the table is built, and after a failed load.
    std::optional<std::vector<Achievement>> achievementList;

    static inline std::vector<AchievementData> achievementListData;
    static inline std::deque<AchievementQueueItem> achievementQueue;

    /// The start-up's whole step: loads the record or its backup (which then replaces the damaged file), or begins a
    /// new one, and builds the table.
    static void LoadOrCreate();
    /// Builds the table of the career in play, adds what the saved list lacks, and saves. `isNew` empties that list.
    static void InitAchievementList(bool isNew);

    /// The position in the saved list, or -1.
    static int findAchievementIndex(AchievementID ID);
    /// The position in the table; logs and gives -1 for an achievement of the other career.
    static int findAchievementDataIndex(AchievementID ID);

    /// Counts one event, and earns the achievement at its target. Without `showTipOnComplete` that cancels the tip.
    static void updateAchievementCounter(AchievementID ID, bool save, bool showTipOnComplete);
    static void resetAchievementCounter(AchievementID ID, bool save);
    /// Makes every achievement earnable again and clears the counts of the match.
    static void resetAchievementCounterUnsavedAll();
    /// Pays the bonus, queues the pop-up and tells the game service, unless it is already earned this match.
    static void CompleteAchievement(AchievementID ID, bool save, bool addToWeeklyBonus);
    /// Notes a title in that country's top tier, earns `ZALDOR` at the fourth country, and saves.
    static void countTitle(s_Country country);
    /// Every frame: shows the oldest pop-up once the panel is free.
    static void showAchievementsInQueue();

    XML_RECORD(Achievement_Manager, Won_England, Won_Spain, Won_Germany, Won_Italy, Won_France, Won_USA, Won_China,
               achievementList);

    /// Writes `Soccer::achievements`; the file before it becomes the backup, unless it is unreadable.
    static void Save();
    /// A file that holds no list counts as unreadable. A record without a list when neither file can be read.
    static Achievement_Manager Load();
};

namespace Soccer {

inline Achievement_Manager achievements;

}

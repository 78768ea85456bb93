#include "screens/save_news.h"

#include "engine/core/clocks.h"
#include "engine/text/font.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/fade.h"
#include "menus/widgets/move.h"
#include "network/mp_match.h"
#include "network/session.h"
#include "screens/gui_manager.h"
#include "screens/notices.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/save/archive.h"
#include "shell/save/save_data.h"
#include "shell/save/save_settings.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <fmt/format.h>

#include <algorithm>
#include <deque>
#include <optional>
#include <utility>

namespace GUI_Manager {

namespace {

using save::News;

constexpr float slideTime = 0.5f;

/// A place on the disk as the player can read it: every character that is not printable, or that no font draws,
/// becomes a question mark, and a very long path keeps its end, which names the folders that matter.
std::string readablePlace(std::string_view place)
{
    constexpr std::size_t longest = 120;
    std::u32string shown;
    for (const char32_t character : unicode::decode(place)) {
        const bool isControl = character < 0x20 || (character >= 0x7f && character < 0xa0);
        const bool isMalformed = character == U'\uFFFD';
        shown += isControl || isMalformed || !fonts::anyDraws(character) ? U'?' : character;
    }
    if (shown.size() > longest)
        shown = U"..." + shown.substr(shown.size() - (longest - 3));
    return unicode::encode(shown);
}

/// Where a save of that kind failed, when the teller did not say: the data folder, or the career's file.
std::string placeOf(const save::Tidings& tidings)
{
    if (!tidings.where.empty())
        return readablePlace(tidings.where);
    const std::filesystem::path career = Game_GlobalVar::saveFile.path();
    return readablePlace((tidings.news == News::CareerFileStuck ? career : career.parent_path()).string());
}

/// The week the career was brought back at: as told, or else the week of the career that is now open.
int weekOf(const save::Tidings& tidings)
{
    if (tidings.week > 0)
        return tidings.week;
    return Soccer::teamPlayer ? Soccer::saveData.weekNum : 0;
}

std::string format(std::string_view key, const auto& value)
{
    return fmt::format(fmt::runtime(Strings::getString(key)), value);
}

struct OnShow {
    save::Tidings tidings;
    std::string text;
    g_Localization language = g_Localization::NONE;
    float readUntil = 0; ///< On the fixed-step clock: from then on it may slide out.
};

std::deque<save::Tidings> waiting;
std::optional<OnShow> onShow;

void show(save::Tidings tidings)
{
    tidings.week = weekOf(tidings);
    std::string text = saveNewsText(tidings);
    const float stay = readingTime(text);
    // A folder's name is shown as it is written, even one that looks like markup.
    Message_NoClear_Text->style.hasMarkup = false;
    Message_NoClear_Text->text = text;
    Message_NoClear_Move->Move(true, 0, slideTime);
    Message_NoClear_Move->WaitThenExit(stay);
    onShow = OnShow{std::move(tidings), std::move(text), Soccer::saveSettings.setting_Language,
                    clocks::now() + slideTime + stay};
}

}

std::string saveNewsText(const save::Tidings& tidings)
{
    switch (tidings.news) {
    case News::CareerFromBackup: {
        const int week = weekOf(tidings);
        return week > 0 ? format("S_SaveNews_CareerFromBackup", week)
                        : Strings::getString("S_SaveNews_CareerFromBackup_NoWeek");
    }
    case News::CareerUnreadable: return format("S_SaveNews_CareerUnreadable", placeOf(tidings));
    case News::CareerBegunAnew: return Strings::getString("S_SaveNews_CareerBegunAnew");
    case News::CareerFileStuck: return format("S_SaveNews_CareerFileStuck", placeOf(tidings));
    case News::SaveFailed: return format("S_SaveNews_SaveFailed", placeOf(tidings));
    case News::JournalUnreadable: return format("S_SaveNews_JournalUnreadable", placeOf(tidings));
    case News::SettingsFromBackup: return Strings::getString("S_SaveNews_SettingsFromBackup");
    case News::SettingsBegunAnew: return Strings::getString("S_SaveNews_SettingsBegunAnew");
    case News::SettingsUnreadable: return format("S_SaveNews_SettingsUnreadable", placeOf(tidings));
    case News::SettingsUnreadableNoBackup: return format("S_SaveNews_SettingsUnreadable_NoBackup", placeOf(tidings));
    case News::BackupFailed: return format("S_SaveNews_BackupFailed", placeOf(tidings));
    case News::CareerNotKept: return format("S_SaveNews_CareerNotKept", placeOf(tidings));
    case News::CareerBackupNotKept: return format("S_SaveNews_CareerBackupNotKept", placeOf(tidings));
    case News::CareerBackupMoved: {
        // Kept beside a save that waits to be imported, it must take that one's name to be imported in its turn.
        const std::filesystem::path importedFrom = Game_GlobalVar::saveFile.path().filename();
        if (std::filesystem::path(tidings.where).filename() == importedFrom)
            return format("S_SaveNews_CareerBackupMoved", placeOf(tidings));
        return fmt::format(fmt::runtime(Strings::getString("S_SaveNews_CareerBackupMoved_Renamed")), placeOf(tidings),
                           importedFrom.string());
    }
    case News::ExportFailed: return format("S_SaveNews_ExportFailed", placeOf(tidings));
    case News::ImportFailed: return format("S_SaveNews_ImportFailed", placeOf(tidings));
    }
    return {};
}

float readingTime(std::string_view text)
{
    // A slow reader takes in some ten characters a second, and a glance at the notice comes first.
    constexpr float glance = 2, charactersPerSecond = 10, shortest = 5, longest = 16;
    const auto characters = static_cast<float>(unicode::characters(text).size());
    return std::clamp(glance + characters / charactersPerSecond, shortest, longest);
}

void showSaveNews()
{
    for (save::Tidings& tidings : save::takeNews())
        waiting.push_back(std::move(tidings));
    if (!Message_NoClear_Move || !Message_NoClear_Text)
        return;

    const bool isUp = isShown(Message_NoClear_Move);
    // The notice lies over the pitch: while the ball is in play it leaves it clear, and waits for play to stop.
    // A guest plays at the step where it joined, and follows the host's state.
    const bool isInPlay = Soccer::isInMatch() || (Soccer::State == Football::Game_State::MP_JOIN && Soccer::match_MP &&
                                                  Soccer::match_MP->Game_State == Football::Game_State::IN_PROGRESS);
    if (onShow) {
        // While it waits, hidden by another notice, its time to be read starts again with the panel's own.
        if (isUp && Message_NoClear_Text->text == onShow->text && !Message_NoClear_Move->isMoving)
            onShow->readUntil = std::max(onShow->readUntil, Message_NoClear_Move->pos01_time_end +
                                                                Message_NoClear_Move->waitBeforeExitDuration);
        if (isUp && Message_NoClear_Text->text == onShow->text && isInPlay) {
            Message_NoClear_Move->Move(false, 0, slideTime);
            if (clocks::now() < onShow->readUntil)
                waiting.push_front(std::move(onShow->tidings));
            onShow.reset();
            return;
        }
        if (isUp && Message_NoClear_Text->text == onShow->text) {
            // Reworded when the player picks another language while it is up.
            if (std::exchange(onShow->language, Soccer::saveSettings.setting_Language) != onShow->language)
                Message_NoClear_Text->text = onShow->text = saveNewsText(onShow->tidings);
            return;
        }
        // Another notice took the panel, or the start hid it, before the news could be read.
        if (clocks::now() < onShow->readUntil)
            waiting.push_front(std::move(onShow->tidings));
        onShow.reset();
    }

    // Not before a new career is offered or the saved one is open: until then the loading cover hides everything, and
    // the week of the career is not known.
    using enum Football::Game_State;
    const bool isStarted = Soccer::isChoosingClub() || Soccer::isChoosingNation() || Soccer::State > START;
    // Nor while the screen is faded out, as it is while the hub first comes into view.
    const bool isFaded = gui_Screen_Fade && isShown(gui_Screen_Fade->image);
    if (!isStarted || isFaded || isUp || isInPlay || waiting.empty())
        return;
    show(std::move(waiting.front()));
    waiting.pop_front();
}

}

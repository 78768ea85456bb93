/*
 * Opens two screens of the club: the week's finances and the seasons played. The finances are
 * recalculated, then eight figures count up from wherever they last stood, because their counters
 * are shared variables that outlast the visit. The history draws on a pool of copied rows that
 * grows when a season needs one more.
 */
#include "screens/career/club_screen.h"
#include "engine/core/clocks.h"

#include "career/calendar/history.h"
#include "career/economy.h"
#include "career/transfers.h"
#include "engine/core/objects/object.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/graphics/image.h"
#include "menus/rows/history_row.h"
#include "menus/widgets/move.h"
#include "screens/gui_manager.h"
#include "screens/switching.h"
#include "screens/visibility.h"
#include "shell/game_state.h"
#include "shell/helpers/easing.h"
#include "shell/save/save_data.h"

#include <algorithm>

namespace GUI_Manager {
namespace {

/// The first line counts for a second; each further one starts to slide, and stops counting, this much later.
constexpr float secondsBetweenLines = 0.25f;

constexpr std::size_t mostSeasonsShown = 25;
constexpr float secondsBetweenSeasons = 0.05f;

// The references lead to the shared counter and slide, so starting a line through this entry
// changes the real ones.
struct MoneyLine {
    Game_GlobalFunc::Lerp& count;
    const Ref<GUIMove_Script>& slide;
    int amount;
};

Row_History_Script& historyRow(std::size_t index)
{
    // Grows the pool until the index exists: asking for index 0 of an empty pool makes "Row 1".
    while (gui_Screen_HistoryRow.size() <= index) {
        Object& row = stage::copy(*gui_Screen_History_RowPrefab, gui_Screen_History_RowPrefab->parent());
        row.name = fmt::format("Row {}", gui_Screen_HistoryRow.size() + 1);
        gui_Screen_HistoryRow.push_back(stage::componentOf<Row_History_Script>(row));
    }
    return *gui_Screen_HistoryRow[index];
}

void showSeason(std::size_t index)
{
    Row_History_Script& row = historyRow(index);
    row.fill(Soccer::historyList[index]);

    // Index 2 lies at -250 - 2 * 42 = -334. The slide's end gets the same height, so the row comes
    // to rest where it belongs.
    const float height = firstHistoryRow - historyRowStep * static_cast<float>(index);
    row.row->box().position = {0, height};
    row.moveScript->pos01_end = {0, height, 0};
    row.moveScript->Move(true, secondsBetweenSeasons * static_cast<float>(index), 0.25f);
}

}

void screen_Club()
{
    Game_GlobalFunc::GameState(g_GameState::CLUB);
    clearScreens(false);
    show(gui_Background, gui_Screen_Club);
    // Has to come before the weekly figures are read into the table below.
    Transfers::calculateWeeklyProfit();

    const Save_Data& career = Soccer::saveData;
    const MoneyLine lines[] = {
        {CostsValue_lerp, gui_Screen_Club_Costs_Move, career.weekly_Costs},
        {FeesOutValue_lerp, gui_Screen_Club_FeesOut_Move, career.weekly_FeesOut},
        {IncomeValue_lerp, gui_Screen_Club_Income_Move, career.weekly_Income},
        {MatchBonusValue_lerp, gui_Screen_Club_MatchBonus_Move, career.weekly_MatchBonus},
        {AdBonusValue_lerp, gui_Screen_Club_AdBonus_Move, career.weekly_AdBonus},
        {FeesInValue_lerp, gui_Screen_Club_FeesIn_Move, career.weekly_FeesIn},
        {Profit_Value_lerp, gui_Screen_Club_Profit_Move, career.weekly_Profit},
        {Total_Value_lerp, gui_Screen_Club_Total_Move, Game_GlobalFunc::Cash_Get()},
    };
    // Read before the loop restarts the counters. The lines slide in only if the profit differs
    // from the figure last reached.
    const bool hasChanged = Profit_Value_lerp.current != static_cast<float>(career.weekly_Profit);

    float delay = 0;
    for (const MoneyLine& line : lines) {
        // All eight start counting now, but end one after another: the first after 1 second, the
        // eighth after 1 + 7 * 0.25 = 2.75.
        Game_GlobalFunc::lerpInit(line.count, line.count.current, static_cast<float>(line.amount), clocks::now(),
                                  clocks::now() + 1 + delay);
        if (hasChanged)
            line.slide->Move(true, delay, 0.5f);
        delay += secondsBetweenLines;
    }
}

void screen_History()
{
    Game_GlobalFunc::GameState(g_GameState::HISTORY);
    clearScreens(false);
    hide(gui_Screen_History_RowPrefab);
    show(gui_Background, gui_Screen_History, gui_Screen_History_scrollBar);
    setActive(gui_Screen_History->object().child("Text_NoSeasons"), Soccer::historyList.empty());

    // Null references are dropped before the rest are hidden. Hiding them all first keeps rows of
    // an earlier, longer list from staying on show.
    std::erase(gui_Screen_HistoryRow, nullptr);
    for (const Ref<Row_History_Script>& row : gui_Screen_HistoryRow)
        hide(row);
    for (std::size_t i = 0; i < std::min(Soccer::historyList.size(), mostSeasonsShown); ++i)
        showSeason(i);
}

}

/*
 * Shows either the achievements or the best scores of a service profile on one shared list screen.
 * The screen is authored once; each showing then makes a short-lived `View`, which opens the
 * screen, sets its heading, clears the rows of the last showing and stacks new ones from the top
 * down. The screen must therefore be built and known to `GUI_Manager` before either showing. Rows
 * are not updated afterwards: a changed profile appears only when it is shown again.
 */
#include "scene/interface/services/service_views.h"

#include "career/achievements.h"
#include "engine/ui/graphics/sprites.h"
#include "scene/interface/career/career_screens.h"
#include "scene/interface/screens.h"
#include "screens/gui_manager.h"
#include "screens/hub/options.h"
#include "screens/visibility.h"
#include "services/local/local_game_service.h"
#include "shell/game_state.h"
#include "shell/helpers/formatting.h"
#include "shell/texts/strings.h"

namespace scene {
namespace {

using namespace kit;

constexpr float rowHeight = 88;
// At 88 a row, and before counting the gaps, this has room for 68 rows.
constexpr float longestList = 6000;
constexpr Color medals[] = {theme::yellow, Color::bytes(200, 208, 212), Color::bytes(214, 158, 110)};

/// The screen, opened and emptied, to be filled a row at a time.
class View {
public:
    View(std::string_view titleKey, std::string_view iconName)
        : screen_(GUI_Manager::gui_Screen_GameService->object()), content_(*screen_.tryDescendant("Content"))
    {
        Game_GlobalFunc::GameState(g_GameState::SHOP);
        // Over the backdrop, like the game's own lists, so that a tip leaves the title free.
        GUI_Manager::show(GUI_Manager::gui_Background, GUI_Manager::gui_Screen_GameService);
        screen_.child("GUITitle/Lumatype_Text")->get<ui::Text>()->text = Strings::getString(titleKey);
        screen_.child("GUITitle/Badge/Icon")->get<ui::Image>()->sprite = sprites::icon(iconName);
        screen_.getBelow<ui::ScrollBar>()->setValue(1);
        for (Object* old : content_.children()) {
            // Switched off as well as destroyed, so that an old row cannot show among the new ones
            // should it outlast this loop.
            old->setActive(false);
            stage::destroy(old);
        }
    }

    ui::Image& addRow(float height = rowHeight)
    {
        // Each row starts where the rows before it end: the first at 0, the second at 88 plus one
        // grid step.
        const Place place = Place().top(height, filled_);
        filled_ += height + theme::grid;
        return patch(content_, "Row", place, theme::offWhite, theme::grid);
    }

private:
    // Must stay declared before `content_`, whose initialiser reads it: members are initialised in
    // the order of their declaration.
    Object& screen_;
    Object& content_;
    float filled_ = 0;
};

ui::Image& badge(ui::Image& row, Color color)
{
    return patch(row, "Badge", Place().left(60, 14).height(60), color, fullyRound);
}

const Place afterBadge = Place().cutLeft(92).cutRight(theme::margin);
// The 150 of the date and a gap of 16 make up the 166 that the rows cut from their words.
const Place datePlace = afterBadge.right(150);

std::string dayOf(DateTime moment)
{
    return fmt::format("{:04}-{:02}-{:02}", moment.year(), moment.month(), moment.day());
}

void addTrophy(View& view, const AchievementData& achievement, const services::ServiceAchievement* stored)
{
    // `stored` is null when the profile has no record of the achievement; the row then shows a
    // lock and 0%. Since `isWon` implies a record, the date below is read only when there is one.
    const bool isWon = stored && stored->completed;
    // Keeps the fill within its track: a stored 130 counts as 100, which puts the right anchor at
    // 1.
    const float percent = stored ? maths::clamp(stored->percentCompleted, 0.0f, 100.0f) : 0;

    ui::Image& row = view.addRow();
    icon(badge(row, isWon ? theme::yellow : theme::slate), "Icon", Place().inset(12), isWon ? "emoji_events" : "lock");
    const Place words = afterBadge.cutRight(166).inset(0, 12);
    label(row, "Name", words.top(42), theme::heading.left(), Strings::getString(achievement.name));
    ui::Image& track = patch(row, "Progress", words.bottom(10, 6), theme::groove, fullyRound);
    if (percent > 0)
        patch(track, "Fill", Place().across(0, percent / 100), theme::olive, fullyRound);
    label(row, "Standing", datePlace, theme::body.right(),
          isWon ? dayOf(stored->date) : fmt::format("{:.0f}%", percent));
}

void addScore(View& view, std::size_t place, const services::ServiceScore& score)
{
    ui::Image& row = view.addRow();
    // `place` counts from 0, so places 0 to 2 take the medals' colours and show as 1 to 3; later
    // ones are slate.
    label(badge(row, place < std::size(medals) ? medals[place] : theme::slate), "Place", {}, theme::heading,
          std::to_string(place + 1));
    label(row, "Score", afterBadge.cutRight(166), theme::title.left(), Game_GlobalFunc::FormatNumber(score.value));
    label(row, "Date", datePlace, theme::body.right(), dayOf(score.date));
}

void addNote(View& view, std::string_view iconName, std::string_view key)
{
    ui::Image& row = view.addRow(280);
    icon(row, "Icon", Place().top(96, 32).width(96), iconName, theme::slate);
    label(row, "Text", Place().inset(32, 16).cutTop(120), theme::paragraph, Strings::getString(key));
}

}

void authorGameServiceScreen(Object& canvas)
{
    // The icon only stands until a view opens, which sets both the title and the icon.
    ui::Image& screen = career::narrowScreen(canvas, "Screen_GameService", "", "military_tech");
    closeButton(screen, "Button_GameService_Close");
    fitToRows(list(screen, "Screen_GameService_Scrollbar", belowTitle, {longestList}));
}

void showTrophyCabinet(const services::ServiceProfile& profile)
{
    // A copy, because the steps below drop and reorder entries, and the manager's own list must
    // keep its order.
    std::vector<AchievementData> known = Achievement_Manager::achievementListData;
    // Without this ID an achievement cannot be looked up in the profile.
    std::erase_if(known, [](const AchievementData& achievement) { return achievement.NexoSocial_ID.empty(); });
    // Brings those with a record to the front, won or not, and keeps the order within both groups:
    // of A, B, C, D with records for B and D, the list becomes B, D, A, C.
    std::stable_partition(known.begin(), known.end(),
                          [&](const AchievementData& one) { return profile.find(one.NexoSocial_ID); });

    View view("S_Menu_Trophies", "military_tech");
    for (const AchievementData& achievement : known)
        addTrophy(view, achievement, profile.find(achievement.NexoSocial_ID));
}

void showLeaderboard(const services::ServiceProfile& profile)
{
    View view("S_Menu_Leaderboard", "leaderboard");
    if (profile.scores.empty())
        addNote(view, "emoji_events", "S_Leaderboard_Empty");
    // Places follow the order of the profile's scores, which are not sorted here. With no scores
    // the loop does nothing and the note stands alone.
    for (std::size_t place = 0; place < std::min(profile.scores.size(), services::LocalGameService::mostScores);
         ++place)
        addScore(view, place, profile.scores[place]);
}

}

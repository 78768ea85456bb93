/*
 * Fills one row of the fixture list from a Fixture. onCreate looks up the row's images and texts
 * once, and show then overwrites them for each match it is given. Painting the row and switching
 * it on or off are left to Row_Team, which show reaches through present.
 */
#include "menus/rows/fixture_row.h"
#include "engine/ui/graphics/image.h"

#include "career/calendar/fixtures.h"
#include "engine/core/objects/object.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/text.h"
#include "screens/visibility.h"
#include "shell/save/save_data.h"
#include "shell/texts/strings.h"

void Row_Fixture_Script::show(const Fixture& fixture, bool isPlayed)
{
    showBadge(*column_01, fixture.teamHome);
    showBadge(*column_07, fixture.teamAway);
    column_02->text = Fixtures::displayName(fixture.teamHome);
    column_06->text = Fixtures::displayName(fixture.teamAway);

    // An unplayed match leaves both goal columns empty and puts the "versus" text between them.
    column_03->text = isPlayed ? std::to_string(fixture.goalsScoredHome) : "";
    column_04->text = isPlayed ? "-" : Strings::getString("S_Fixtures_Versus");
    column_05->text = isPlayed ? std::to_string(fixture.goalsScoredAway) : "";

    // Leg 0 hides the totals. Their texts are still written below, but stay unseen because they
    // are children of this image.
    aggregate->object().setActive(fixture.cupMatch_leg >= 1);
    // Adds this match's goals to the sum the fixture carries: 2 goals on top of 1 give "(3)".
    aggregate_home->text = fmt::format("({})", fixture.goalsScoredHome + fixture.aggregate_Home);
    aggregate_away->text = fmt::format("({})", fixture.goalsScoredAway + fixture.aggregate_Away);

    present(fixture.involves(Soccer::saveData.playerTeam));
}

void Row_Fixture_Script::onCreate()
{
    // The base finds the background image that its update paints, so this call must stay.
    Row_Team::onCreate();
    const auto image = [this](std::string_view path) { return stage::findIn<ui::Image>(object(), path); };
    const auto text = [this](std::string_view path) { return stage::findIn<ui::Text>(object(), path); };

    column_01 = image("Image_01");
    column_02 = text("Lumatype_Text_02");
    column_03 = text("Lumatype_Text_03");
    column_04 = text("Lumatype_Text_04");
    column_05 = text("Lumatype_Text_05");
    column_06 = text("Lumatype_Text_06");
    column_07 = image("Image_07");
    aggregate = image("Image_Aggregate");
    aggregate_home = text("Image_Aggregate/Lumatype_Text_Agg_Home");
    aggregate_away = text("Image_Aggregate/Lumatype_Text_Agg_Away");
}

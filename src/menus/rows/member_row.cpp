/*
 * Holds what the lists of members have in common. The base row collects its numbered text columns,
 * fills them and picks its colour on each update; Row_LineUp_Script adds the formation slot, the
 * fitness button, swapping and drinks. Derived rows call fill with their own texts, and rowNumber
 * has to be set before that, since the slide and the slot depend on it.
 */
#include "menus/rows/member_row.h"

#include "career/economy.h"
#include "engine/core/objects/stage.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "screens/list_screen.h"
#include "screens/visibility.h"
#include "shell/audio_manager.h"
#include "shell/globals/global_colors.h"
#include "shell/texts/football_texts.h"
#include "squad/member.h"
#include "squad/team.h"

namespace {

// What a single drink adds to a member's fitness, on the scale where serveDrink treats 100 as
// full.
constexpr float fitnessPerDrink = 10;

}

void Row_Member_Script::onCreate()
{
    row = stage::componentOf<ui::Image>(object());
    bar_star = stage::findIn<GUIBar_Star_Script>(object(), "GUIBar_Star");
    // The number of columns found so far gives the next name: after two it looks for
    // "Lumatype_Text_03". The search ends at the first missing number, so a gap would cut off the
    // columns behind it.
    while (const Ref<Object> column = object().tryChild(fmt::format("Lumatype_Text_{:02}", columns.size() + 1)))
        columns.push_back(stage::componentOf<ui::Text>(column));
}

void Row_Member_Script::fill(const Member& member, std::initializer_list<std::string> texts)
{
    object().setActive(true);
    // Columns without a text are blanked, so a row used again keeps nothing of the member before.
    // Texts beyond the last column are dropped.
    for (std::size_t i = 0; i < columns.size(); ++i)
        columns[i]->text = i < texts.size() ? texts.begin()[i] : "";

    GUI_Manager::setActive(bar_star, !member.dummy);
    bar_star->percent = member.quality / Football::maxAttributeWhole;
    if (!member.dummy)
        list_screen::slideIn(object(), rowNumber);
}

void Row_Member_Script::update()
{
    // A mark wins over the override colour, which in turn wins over the primary one.
    if (isMarked())
        row->color = Game_GlobalVar::ColorHighlight;
    else
        row->color = overrideColor == colors::clear ? Game_GlobalVar::ColorPrimary : overrideColor;
}

void Row_LineUp_Script::onCreate()
{
    Row_Member_Script::onCreate();
    swap = stage::findIn<GUIButton_Script>(object(), "Button_Swap");
    fitness = stage::findIn<GUIButton_Script>(object(), "Button_Fitness");
    formation_text = stage::findIn<ui::Text>(object(), "Formation/Lumatype_Text");
}

void Row_LineUp_Script::fill(const Member& member, std::initializer_list<std::string> texts)
{
    Row_Member_Script::fill(member, texts);

    // Rows count from 1 and formation slots from 0, so row 1 takes slot 0. The parent of the text
    // is switched, which hides the whole slot on bench rows and not just its text.
    const bool isStarter = rowNumber <= Team::firstEleven;
    formation_text->object().parent()->setActive(isStarter);
    formation_text->text = isStarter ? Football::getPositionInFormation(rowNumber - 1) : "";

    GUI_Manager::setActive(fitness, !member.dummy);
    fitness->textMesh->text = member.getFitnessText();
    fitness->color_init = member.getFitnessColor();
}

// Tapping row 3 arms the swap with from = 3, done = false and to = -1. Tapping row 14 next disarms
// it and leaves from = 3, done = true and to = 14. A second tap on row 3 instead gives done =
// false and to = -1.
void Row_LineUp_Script::tapSwap(bool& armed, bool& done, int& from, int& to) const
{
    armed = !armed;
    if (armed)
        from = rowNumber;
    done = rowNumber != from;
    to = done ? rowNumber : -1;
}

bool Row_LineUp_Script::serveDrink(const MemberPtr& member, std::string_view screen) const
{
    // Fitness is rounded first, so 99.6 counts as full and is refused while 99.4 is not. A refusal
    // returns before the member or the stock of drinks changes.
    if (!member || member->dummy || maths::roundToInt(member->fitness) >= 100 || Game_GlobalFunc::Drinks_Get() <= 0) {
        AudioManager::playSound(AudioManager::soundFX_GUI_no);
        return false;
    }

    member->changeFitness(fitnessPerDrink, true);
    Game_GlobalFunc::Drinks(
        -1, fmt::format("{} used fitness drink on row = {}, player = {}", screen, rowNumber, member->getName()), true);
    AudioManager::playSound(AudioManager::soundFX_GUI_drink);
    return true;
}

/*
 * Fills the player card from `Soccer::selectedPlayer`. `screen_Player` sets the game state, shows
 * the card and hands the member and his team to the fill functions, which each write one group of
 * widgets. These overwrite what the widgets held, so drawing the card again is also how it is
 * refreshed. The name editor is the exception: `showPlayerNameEdit` notes in `nameEditOf` whose
 * names are open, and `screen_Player` compares that with the selected member before it closes the
 * fields.
 */
#include "screens/squad/player_card.h"

#include "career/economy.h"
#include "engine/text/unicode.h"
#include "engine/ui/controls/input_field.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "menus/widgets/bars.h"
#include "menus/widgets/button.h"
#include "presentation/footballer/rig.h"
#include "presentation/screen_render_texture.h"
#include "presentation/shapes/shirt.h"
#include "screens/gui_manager.h"
#include "screens/render_textures.h"
#include "screens/squad/ability_icons.h"
#include "screens/squad/figure.h"
#include "screens/team_display.h"
#include "screens/visibility.h"
#include "shell/flags/flags.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/globals/global_vars.h"
#include "shell/helpers/formatting.h"
#include "shell/texts/football_texts.h"
#include "shell/texts/strings.h"
#include "squad/attributes.h"
#include "squad/team.h"

namespace GUI_Manager {
namespace {

/// The member whose names are open for typing, if any.
MemberPtr nameEditOf;

std::string money(int amount)
{
    return Game_GlobalFunc::convertToCurrency(amount, false, false);
}

/// Potential, nationality and wage mean nothing in a tournament of nations.
void showLeagueFacts(bool visible)
{
    setActive(gui_Screen_Player_Potential_Text_L, visible);
    setActive(gui_Screen_Player_Potential, visible);
    setActive(gui_Bar_Player_Flag, visible);
    setActive(gui_Screen_Player_Wage_Text_L, visible);
    setActive(gui_Screen_Player_Wage_Text, visible);
}

// The team is compared by pointer, so only the very object in `Soccer::teamPlayer` counts as the
// user's own and turns the button into a sale.
void fillTransferButton(const TeamPtr& team)
{
    GUIButton_Script& button = *gui_Bar_Player_Transfer;
    button.textMesh->text =
        Strings::getString(team == Soccer::teamPlayer ? "S_Transfers_SellPlayer" : "S_Transfers_BuyPlayer");
    // Trading needs the `PRACTICE` state and is off in a tournament of nations. On the way back
    // only a hidden button is changed, so one in another state keeps it when the card is redrawn.
    if (Soccer::State != Football::Game_State::PRACTICE || Game_GlobalVar::gameZenithMode)
        button.state = g_ButtonState::HIDDEN;
    else if (button.state == g_ButtonState::HIDDEN)
        button.state = g_ButtonState::UNHIDE;
}

void fillNameBar(const Member& member, const Team& team)
{
    gui_Bar_Player_Name->color = team.color_A01;
    gui_Screen_Player_Name_Text->color = gui_Screen_Player_Club_Text->color = team.color_A02;
    gui_Screen_Player_Club_Text->text = unicode::toUpper(Game_GlobalFunc::getClubOrCountry(team));
    gui_Bar_Player_Flag->sprite = Game_GlobalFunc::getFlag(member.nationality);
    gui_Bar_Player_Club_Flag->sprite =
        Game_GlobalVar::gameZenithMode ? Game_GlobalFunc::getFlag(team.team) : Game_GlobalFunc::getFlagClub(team);
    // A club has no flag of its own, and the plain badge that stands in for one takes the kit's colour.
    gui_Bar_Player_Club_Flag->color = Game_GlobalVar::gameZenithMode ? colors::white : team.color_A02;
}

void fillQuality(const Member& member)
{
    gui_Bar_Player_Quality->color = Football::getQualityColor(member, false);
    // The lowest-key look is recognised by its colour alone: whatever `getQualityColor` paints in
    // `ColorQuality_01` gets the ordinary font colour. A second grade with the same colour would
    // be treated the same way.
    const bool isPlain = gui_Bar_Player_Quality->color == Game_GlobalVar::ColorQuality_01;
    gui_Screen_Player_Quality_Text->color = isPlain ? Game_GlobalVar::ColorFont : Game_GlobalVar::ColorDefault;
    // The pattern comes from the text table, so `fmt::runtime` is needed and its placeholders are
    // checked only when this line runs. A text that asks for more than these three arguments makes
    // `fmt::format` throw.
    gui_Screen_Player_Quality_Text->text =
        fmt::format(fmt::runtime(Strings::getString("S_Player_Summary")), Football::getQuality(member, false),
                    Football::getPosition(member.position_primary), Football::getSide(member.position_primary, true));
    // A member at `maxAttributeWhole` gives 1, so `percent` holds a fraction of the full bar and
    // not a figure up to 100. The potential below uses the same scale.
    gui_BarStar_Player_Quality->percent = member.quality / Football::maxAttributeWhole;
    gui_BarStar_Player_Quality->starAlpha = 0.75f;
    gui_Screen_Player_Potential->percent = member.potential / Football::maxAttributeWhole;
}

void fillAbilities(const Member& member)
{
    // Abilities are numbered from 1 while the array starts at 0: the five slots ask for
    // `special(1)` to `special(5)`. The count goes up in the last statement of the body, so
    // everything before it must use the same `number`.
    for (int number = 1; const AbilitySlot& slot : gui_Screen_Player_Specials) {
        const Abilities* ability = member.special(number);
        slot.icon->sprite = ability ? abilitySprite(ability->getAbilityIcon()) : nullptr;
        // A slot is empty when the member has no such ability, when its icon is `None`, or when no
        // sprite was found. Testing the sprite covers all three.
        const bool isFilled = slot.icon->sprite != nullptr;
        slot.icon->setEnabled(isFilled);
        slot.background->setEnabled(isFilled);
        setActive(slot.button, isFilled);
        // A sprite can only have come from an ability, so `ability` is not null here.
        if (isFilled)
            slot.background->color = ability->getAbilityColor();
        slot.button->textMesh->text = member.getAbilityText(number++);
    }
}

void fillKit(const Member& member, const Team& team)
{
    gui_Screen_Player_Shirt->color = team.color_A01;
    gui_Screen_Player_Shirt_Pattern->color = team.color_A02;
    gui_Screen_Player_Shirt_Pattern->shirt_type = team.shirt;
    // A squad number below 1 means that he has none, and the shirt stays blank: 0 gives an empty
    // text, 10 gives "10".
    gui_Screen_Player_Shirt_Text->text = member.squadNum < 1 ? "" : std::to_string(member.squadNum);
    // The last argument is fixed, so even a goalkeeper stands on the card in the team's kit, in
    // the same colour as the flat shirt above.
    dressFigure(*PlayerRig_RenderTexture, member, team, false);
}

void fillAttributes(Member& member)
{
    // The clamping works on the member himself, which is why he is not passed as const here:
    // opening the card can change his stored attributes. It comes first so that bars and arrows
    // read values within range.
    member.clampAtrributes();
    // Row and attribute are matched by index alone, so `gui_Screen_Player_Attributes` must keep
    // the order of `memberAttributes` and be at least as long.
    for (std::size_t i = 0; i < memberAttributes.size(); ++i) {
        const auto& [bar, arrow] = gui_Screen_Player_Attributes[i];
        // Bar and arrow get the same pair, read through pointers to members: the value shown now,
        // and the one from the start to compare it with.
        arrow->newValue = bar->current = member.*memberAttributes[i].shown;
        arrow->oldValue = bar->compare_with_value = member.*memberAttributes[i].start;
    }
}

void fillFacts(const Member& member)
{
    gui_Screen_Player_Value_Text->text = money(member.value);
    gui_Screen_Player_Age_Text->text = std::to_string(member.ageYears);
    gui_Screen_Player_Wage_Text->text = money(member.wage);
    gui_Screen_Player_SquadStatus_Text->text = Member::squadStatus(member);
    gui_Screen_Player_Fitness_Text->text = member.getFitnessText();

    gui_Screen_Player_App_Text->text = std::to_string(member.appearances);
    gui_Screen_Player_Conceded_Text->text = std::to_string(member.conceded);
    gui_Screen_Player_Goals_Text->text = std::to_string(member.goals);
    gui_Screen_Player_Asst_Text->text = std::to_string(member.assists);
    gui_Screen_Player_MoM_Text->text = std::to_string(member.manOfMatch);
    gui_Screen_Player_AvR_Text->text = Game_GlobalFunc::FormatDecimal(member.average_rating, 2);
}

}

// Swaps the typing fields for the name and club, or back. The fields are refilled from the member
// at each call, so a call in the middle of typing would overwrite what has been typed;
// `screen_Player` leaves it out then.
void showPlayerNameEdit(bool isOpen)
{
    setActive(gui_Screen_Player_FirstName, isOpen);
    setActive(gui_Screen_Player_Surname, isOpen);
    setActive(gui_Screen_Player_FinishEdit, isOpen);
    setActive(gui_Screen_Player_Name_Text, !isOpen);
    setActive(gui_Screen_Player_Club_Text, !isOpen);

    // Closing forgets the member, so a later redraw cannot take the closed fields for an edit in
    // progress.
    nameEditOf = isOpen ? Soccer::selectedPlayer : nullptr;
    if (const MemberPtr& member = Soccer::selectedPlayer) {
        gui_Screen_Player_FirstName->text = member->nameFirstUserEdit;
        gui_Screen_Player_Surname->text = member->nameSurnameUserEdit;
        gui_Screen_Player_Name_Text->text = unicode::toUpper(member->getName());
    }
}

void screen_Player()
{
    // A turn of the screen redraws the card: the names being typed stay, with the rest of the typing.
    const bool isTyping = isShown(gui_Screen_Player) && isShown(gui_Screen_Player_FirstName) &&
                          Soccer::selectedPlayer && Soccer::selectedPlayer == nameEditOf;
    Game_GlobalFunc::GameState(g_GameState::PLAYER);
    // `isTyping` has to be read before this call, because from here on the card counts as shown.
    show(gui_Background, gui_Screen_Player);
    Screen_RenderTexture::CheckRenderTexture();
    strikePose(*PlayerRig_RenderTexture);
    // The debug flag brings these facts back even in a tournament.
    showLeagueFacts(!Game_GlobalVar::gameZenithMode || Game_GlobalVar::debug);
    // Fields left open for one member are closed here when another has been selected, since
    // `nameEditOf` no longer matches.
    if (!isTyping)
        showPlayerNameEdit(false);
    // With nobody selected the card is open but not filled, and its widgets keep what they last
    // held.
    if (!Soccer::selectedPlayer)
        return;

    Member& member = *Soccer::selectedPlayer;
    // The fill functions dereference the team without a check, so they get this result and not
    // `member.team` itself.
    const TeamPtr team = teamOrStandIn(member.team);
    fillTransferButton(team);
    fillNameBar(member, *team);
    fillQuality(member);
    fillAbilities(member);
    fillKit(member, *team);
    fillAttributes(member);
    fillFacts(member);
}

}

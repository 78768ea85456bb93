/*
 * Builds the card for a single player, with the help panel and the transfer dialog that belong to
 * it, and the small filmed scene behind its portrait. Most texts and pictures are left without
 * content under fixed names, by which other code finds and fills them, so a renamed object breaks
 * its link. The parts take an upright and a turned place each, handed out in one function. The
 * card and the scene share only the picture that the camera films, so either may be built first.
 */
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "menus/actions/management.h"
#include "menus/widgets/position_circle.h"
#include "presentation/shapes/shirt.h"
#include "presentation/shapes/shirt_sprites.h"
#include "scene/interface/screens.h"
#include "scene/interface/squad/member_list.h"
#include "scene/interface/squad/squad_screens.h"
#include "scene/layers.h"
#include "scene/models/footballer.h"
#include "screens/squad/ability_icons.h"
#include "shell/globals/global_vars.h"
#include "squad/member.h"

namespace scene {
namespace {

using namespace kit;
using namespace GUI_OnClick;

constexpr int longestName = Member::longestNameEdit;
constexpr Color turf = Color::bytes(132, 163, 96);

/// What the figure's camera films and the card shows.
const gfx::TextureRef& figurePicture()
{
    // Made at the first call and kept, so the camera and the portrait get the same texture
    // whichever asks first.
    static const gfx::TextureRef picture = gfx::Texture::renderTarget({384, 512});
    return picture;
}

/// Takes the place of the top bar, on either side of the cash.
void titleBar(Parent card)
{
    // The offset of -84 lifts the bar above the card's own top edge, which lies below the top bar.
    ui::Image& bar = group(card, "Bar_Player", Place().inset(theme::margin, 0).top(theme::touchTarget, -84));
    title(bar, Place().left(280, 148), "S_Player_Card", "person");
    landscapeOnly(*bar.object().child("GUITitle"));
    button(bar, "Button_PlayerBack", Place().left(140),
           {.key = "S_Player_Back", .icon = "arrow_back", .color = theme::deepSlate}, OnClick_PlayerBack);
    button(bar, "Button_Player_Transfer", {Place().across(0.69f, 1), Place().right(220)},
           {.icon = "payments", .color = theme::olive}, OnClick_TransferButton);
}

void nameBar(Parent card, const Placing& placing)
{
    ui::Image& bar = panel(card, "Bar_Player_Name", placing);
    // Clear of the flag, which ends at 90 on the left, and of the pencil, which takes 76 on the
    // right.
    const Place names = Place().inset(0, 6).cutLeft(104).cutRight(84);
    picture(bar, "Image_Country", Place().left(76, 14));
    label(bar, "Lumatype_Text_Player_Name", names.down(0, 0.54f), theme::title.sized(50).left()).style.hasMarkup =
        false;
    label(bar, "Lumatype_Text_Player_Club", names.down(0.6f, 1), theme::heading.sized(28).left()).style.hasMarkup =
        false;

    // The two fields share the stretch of the name and club labels, so only one of the pairs can
    // be read at a time.
    ui::InputField& firstName =
        inputField(bar, "InputField_FirstName", names.height(64).cell(0, 2, 1, 8), longestName, "S_Player_FirstName");
    ui::InputField& surname =
        inputField(bar, "InputField_Surname", names.height(64).cell(1, 2, 1, 8), longestName, "S_Player_Surname");
    firstName.focusesOnShow = true;
    // Submitting either field calls the same handler as the pencil, so both ways run through one
    // function.
    for (ui::InputField* field : {&firstName, &surname})
        field->onSubmit.add([](Object&) { OnClick_Player_Name(); });

    const Place pencil = Place().right(64, 12).height(64);
    iconButton(bar, "Button_Player_Name", pencil, {.icon = "edit", .color = theme::offWhite}, OnClick_Player_Name);
    // Only a picture, laid over the pencil button in the same place; it has no action of its own.
    icon(patch(bar, "Image_FinishEdit", pencil, theme::olive, fullyRound), "Icon", Place().inset(12), "check");
}

void qualityBar(Parent card, const Placing& placing)
{
    ui::Image& bar = kit::card(card, "Bar_Player_Quality", placing);
    label(bar, "Lumatype_Text_Player_Quality", Place().inset(theme::margin, 2).cutRight(168), theme::heading.left());
    ui::Image& backing = patch(bar, "Backing", Place().right(168, 6).height(40), theme::slate, fullyRound);
    // These stars are translucent, and an outline would show through them.
    for (const Ref<ui::Image>& star :
         stars(backing, "BarStar_Player_Quality", Place().centre(140, 28)).object().getAllBelow<ui::Image>())
        star->outline = {};
}

void portrait(Parent card, const Placing& placing)
{
    ui::Image& frame = panel(card, "Portrait", placing, theme::sky);
    frame.tintBelow = Color{0.62f, 0.7f, 0.72f};
    patch(frame, "Turf", Place().bottom(88), turf);
    // Both places have the film's shape: 234 by 312 and 240 by 320 are 3 to 4, as is 384 by 512. A
    // place of another shape would leave the figure smaller than its frame.
    holder(&frame.object(), "Figure", {Place().bottom(312, 8).width(234), Place().bottom(320, 12).width(240)})
        .add<ui::RawImage>(figurePicture())
        .keepsAspect = true;

    Object& kit = holder(&frame.object(), "Kit", {Place().inset(6).top(76).left(76), Place().top(112, 44).width(112)});
    // The order makes the shirt: shadow, base colour, pattern, then the number on top. All three
    // pictures use one outline, so they cover each other exactly but for the shadow's shift.
    picture(kit, "Player_Shirt_Shadow", Place().moved(2, -3), shirts::outline()).color = theme::groove;
    picture(kit, "Player_Shirt", {}, shirts::outline()).outline = {true, theme::deepSlate, 2};
    picture(kit, "Player_Shirt_Pattern", {}, shirts::outline()).object().add<Shirt>();
    label(kit, "Lumatype_Text_Player_Shirt", Place().across(0.26f, 0.74f).down(0.24f, 0.76f), theme::title.outlined());
    picture(frame, "Image_Nationality", Place().inset(10).top(40).right(52));
}

int factsShown()
{
    // Read while the card is being built. The lines are laid out for the mode set at that moment,
    // and nothing here moves them if it changes.
    return Game_GlobalVar::gameZenithMode ? 4 : 6;
}

/// The tournament shows wage and potential only in the debug mode, squeezed in at the foot.
Place factLine(int index)
{
    const Place sheet = Place().inset(theme::margin, theme::grid);
    // With four facts shown, index 4 goes to the left half of the foot and 5 to the right half;
    // the offset of -4 pushes them down into the sheet's padding.
    return index < factsShown() ? sheet.cell(index, 1, factsShown()) : sheet.bottom(24, -4).cell(index % 2, 2, 1, 8);
}

void facts(Parent card, const Placing& placing)
{
    // The order counts: `factLine` goes by index, so the two facts that the tournament squeezes in
    // must stay last.
    static constexpr std::string_view names[] = {"Value", "Age", "SquadStatus", "Fitness", "Wage", "Potential"};

    ui::Image& sheet = kit::card(card, "Facts", placing);
    for (int i = 0; const std::string_view name : names) {
        const Place line = factLine(i);
        // `i` is raised here whether or not a rule is drawn, so the second test sees the next
        // index. With four facts shown, indices 1 to 3 get a rule above them; 0 has nothing to be
        // parted from, and 4 and 5 fail the test.
        if (i++ > 0 && i <= factsShown())
            patch(sheet, "Rule", line.top(1), theme::groove, 0);
        keyedLabel(sheet, fmt::format("Lumatype_Text_Player_{}_L", name), line.across(0, 0.48f),
                   theme::body.sized(24).left().in(theme::slate), fmt::format("S_Player_{}", name));
        if (name == "Potential")
            stars(sheet, "BarStar_Potential", line.across(0.56f, 1).height(24));
        else
            label(sheet, fmt::format("Lumatype_Text_Player_{}", name), line.across(0.48f, 1),
                  theme::heading.sized(32).right());
    }
}

/// A little pitch, attacking upwards, with a circle for each position.
void positions(Parent card, const Placing& placing)
{
    using enum Football::Position;
    // Listed from the attack down to the goalkeeper, just as they appear on the pitch. NONE leaves
    // a cell free.
    static constexpr Football::Position rows[][3] = {{NONE, CF, NONE}, {LW, AM, RW}, {LM, CM, RM},
                                                     {LWB, DM, RWB},   {LB, CB, RB}, {NONE, GK, NONE}};
    constexpr Color chalk = colors::white.withAlpha(0.35f);

    ui::Image& pitch = panel(card, "Positions", placing, turf);
    patch(pitch, "Touchline", Place().inset(6), chalk, 6).stroke = 2;
    patch(pitch, "Halfway", Place().inset(6).height(2), chalk, 0);

    // Walks the 18 cells row by row, with the same index for the table and the grid: 4 is row 1,
    // column 1, the AM in the middle of the second row.
    for (int i = 0; i < 3 * std::ssize(rows); ++i) {
        const Football::Position position = rows[i / 3][i % 3];
        if (position == NONE)
            continue;
        const Place place = Place().inset(10).cell(i, 3, std::size(rows)).inset(2, 0).height(38);
        // The position's formatted text goes into both the object's name and the key of its label,
        // so a change to that text alters both.
        ui::Image& disc = patch(pitch, fmt::format("Circle_{}", position), place, theme::slate, fullyRound);
        keyedLabel(disc, "Text", Place().inset(2), theme::heading.sized(22),
                   fmt::format("S_PositionShort_{}", position));
        auto& circle = disc.object().add<Player_Screen_Pos_Circle_Script>();
        circle.position = position;
        circle.primaryColor = theme::yellow;
        circle.secondaryColor = theme::offWhite;
        circle.defaultColor = turf.shaded(0.62f);
    }
}

void attributes(Parent card, const Placing& placing)
{
    ui::Image& sheet = kit::card(card, "Attributes", placing);
    for (int i = 0; const auto& [name, look] : GUI_Manager::attributeLooks) {
        // The cell takes the index from 0, and after the increment `i` counts from 1 for the names
        // and identifiers. The grid of two by four has room for eight attributes.
        const Place place = Place().inset(theme::grid, 6).cell(i++, 2, 4);
        const std::string number = std::to_string(i);
        // The first attribute has a name of its own, the others a number. They share one handler,
        // which can tell them apart by the identifier.
        GUIButton_Script& line =
            barButton(sheet, i == 1 ? "Button_Player_Goalkeeping" : "Button_Player_Attribute_" + number, place,
                      {.icon = GUI_Manager::abilityIconName(look), .identifier = number}, OnClick_Player_Attribute);
        line.icon_sprite->box().setPlace(Place().left(34, 6).height(34));
        line.icon_sprite->color = theme::slate;

        // The icon ends at 40 and the arrow takes the last 28, so the bar between them touches
        // neither.
        GUIBar_Script& bar = valueBar(line, fmt::format("GUIBar_{}", name), Place().cutLeft(50).cutRight(30),
                                      fmt::format("S_Attribute_{}", name), Football::maxAttributeWhole);
        bar.compare = true;
        // The path has to match the parts that `valueBar` makes, as the result is used without a
        // check. Only the difference is toned down, not the bar itself.
        member_list::soften(*stage::findIn<ui::Image>(bar.object(), "Track/Difference"));
        arrow(line, fmt::format("GUIArrow_{}", name), Place().right(24, 4).height(24).moved(0, 6));
    }
}

void abilities(Parent card, const Placing& placing)
{
    ui::Image& shelf = panel(card, "Abilities", placing, theme::deepSlate);
    // Of the six cells, 0 holds the heading and 1 to 5 the slots, so a slot's number is also its
    // cell.
    const auto placeOf = [](int index) { return Place().inset(theme::grid).cell(index, 3, 2, 6); };
    keyedLabel(shelf, "Heading", placeOf(0).inset(8, 0), theme::heading.sized(28).left().in(theme::sky),
               "S_Player_Abilities");

    for (int slot = 1; slot <= 5; ++slot) {
        ui::Image& place = patch(shelf, fmt::format("Slot_{}", slot), placeOf(slot), colors::white.withAlpha(0.06f));
        // Lies beneath the ability's button, so it is seen when the button is hidden.
        icon(place, "Vacant", Place().centre(32, 32), "star_border", colors::white.withAlpha(0.16f)).readableOn =
            nullptr;
        const std::string number = std::to_string(slot);
        // The 0 in the name is fixed text, so the pattern gives two digits only for slots up to 9.
        GUIButton_Script& ability = button(place, fmt::format("Button_Special_0{}", slot), {},
                                           {.color = theme::offWhite, .identifier = number}, OnClick_Player_Ability);
        ability.textMesh->box().setPlace(Place().inset(4, 2).cutLeft(44));
        ability.textMesh->style.size = 25;
        ability.textMesh->style.fit = TextFit::Wrap;

        ui::Image& ground = patch(ability, fmt::format("Icon_Special_0{}_bkg", slot), Place().left(38, 6).height(38),
                                  theme::olive, theme::grid);
        member_list::soften(ground);
        icon(ground, fmt::format("Icon_Special_0{}", slot), Place().inset(5), "star", theme::nearBlack);
    }
}

void season(Parent card, const Placing& placing)
{
    // Each entry names the value's text, its heading and the heading's key, and the number of
    // entries sets the number of columns.
    static constexpr std::string_view names[] = {"App", "Goals", "Assists", "Conceded", "MoM", "Rating"};

    ui::Image& strip = panel(card, "Season", placing);
    for (int i = 0; const std::string_view name : names) {
        const Place place = Place().inset(theme::grid, 4).cell(i++, std::size(names), 1, 4);
        label(strip, fmt::format("Lumatype_Text_Player_{}", name), place.down(0, 0.6f), theme::heading.sized(38));
        keyedLabel(strip, fmt::format("Heading_{}", name), place.down(0.56f, 0.98f), theme::caption.sized(20),
                   fmt::format("S_Player_{}", name));
    }
}

void helpPanel(Parent canvas)
{
    // Clear of the attributes and abilities, which can be tapped in turn.
    const Place foot = betweenBars.inset(theme::margin, theme::grid);
    // Upright, 92 covers the season's strip of 88 and stops short of the abilities, which begin at
    // 96. Turned, a width of 708 ends where the middle column does, 8 before the attributes and
    // abilities.
    ui::Image& help = slidingPanel(canvas, "Message_Special_Ability", {foot.bottom(92), foot.bottom(112).left(708)},
                                   g_ScreenSide::BOTTOM, theme::deepSlate);
    patch(help, "Rim", {}, theme::sky).stroke = 3;
    icon(help, "Icon", Place().left(64, 24).height(64), "help", theme::sky);
    label(help, "Lumatype_Text", Place().inset(24, 6).cutLeft(88), theme::paragraph.sized(28).left());
}

void transferDialog(Parent canvas)
{
    ui::Image& box = dialog(canvas, "GUIDialogBox_Transfers", "S_Transfers_Transfer", "compare_arrows");
    veilBehind(box);
    label(box, "Lumatype_Text_Main", dialogBody.down(0, 0.5f), theme::paragraph).style.hasMarkup = false;
    label(box, "Lumatype_Text_Cost", dialogBody.down(0.5f, 1), theme::banner.sized(72));
    button(box, "Button_TransferNo", dialogButton(0, 2),
           {.key = "S_Transfers_No", .icon = "close", .color = theme::slate}, OnClick_TransferNo);
    button(box, "Button_TransferYes", dialogButton(1, 2),
           {.key = "S_Transfers_Yes", .icon = "check", .color = theme::olive}, OnClick_TransferYes);
}

}

void authorPlayerCard(Parent canvas)
{
    ui::Image& card = group(canvas, "Screen_Player", betweenBars);
    titleBar(card);

    // Upright the parts are stacked; turned, they stand in three columns.
    const Place page = Place().inset(theme::margin, theme::grid);
    // Upright, the name and quality bars end at 168 from the top, and the attributes reach 536
    // from the bottom; 8 more on each leaves the usual gap.
    const Place about = page.cutTop(176).cutBottom(544);
    // The portrait takes 220, so this column runs from 228 to 708 and the last one starts at 716,
    // with 8 between neighbours.
    const Place middle = page.left(480, 228);
    const Place last = page.cutLeft(716);

    nameBar(card, {page.top(104), middle.top(96)});
    qualityBar(card, {page.top(56, 112), middle.top(52, 104)});
    portrait(card, {about.across(0, 0.325f).cutRight(4), page.left(220)});
    // Turned, the quality bar ends at 104 + 52 = 156, hence 164. Cutting 176 from the right leaves
    // room for the 168 of the pitch and the gap.
    facts(card, {about.across(0.325f, 0.75f).inset(4, 0), middle.cutTop(164).cutRight(176)});
    positions(card, {about.across(0.75f, 1).cutLeft(4), middle.cutTop(164).right(168)});
    attributes(card, {page.bottom(284, 252), last.down(0, 0.54f).cutBottom(4)});
    // The last column is split at 0.54 and 0.825. Each part gives up 4 at a split, which again
    // makes gaps of 8.
    abilities(card, {page.bottom(148, 96), last.down(0.54f, 0.825f).inset(0, 4)});
    season(card, {page.bottom(88), last.down(0.825f, 1).cutTop(4)});

    // Both go on the canvas, not in the card, so hiding the card does not hide them. Made after it
    // they lie over it, the dialog and its veil over the help as well.
    helpPanel(canvas);
    transferDialog(canvas);
}

void authorCardFigure(Parent layer)
{
    Object& stand = layer.object.addChild("Player_RenderTextureObject");
    stand.layer = layers::playerCard;
    // A half turn and 20 degrees more, so that the figure is not filmed square on.
    addFootballerFigure(stand).setLocalEuler({0, 200, 0});

    Object& eye = stand.addChild("Camera");
    eye.setLocalPosition({0, 0.4f, -8});
    // `lookAt` is given a point in the world, so the point on the stand is converted first. The
    // camera must already be in position, as the direction is taken from there.
    eye.lookAt(stand.toWorld({0, -0.1f, 0}));
    gfx::Camera& camera = eye.add<gfx::Camera>();
    camera.fieldOfView = 26;
    // A mask, made from the layer's number: the camera films that layer alone, and the lamp below
    // gets the same mask.
    camera.layers = gfx::layerBit(layers::playerCard);
    // Clear, so that the portrait's sky and turf show round the figure.
    camera.background = colors::clear;
    camera.target = figurePicture();

    Object& lamp = stand.addChild("Light");
    lamp.setLocalEuler({35, 30, 0});
    lamp.add<gfx::Light>().layers = camera.layers;
}

}

/*
 * Provides the building blocks from which the interface is put together. Nearly all of them come
 * down to holder, which makes the object and its box, and patch, which adds an image; panels,
 * icons, dialogs and buttons are patches with more settings. Texts and icons also look up the
 * ground they stand on through groundOf, so a parent needs its final colour, sprite and stroke
 * before its children are made. The five kinds of button differ in their Arrangement and a few
 * settings, and share makeButton.
 */
#include "scene/interface/kit.h"

#include "engine/text/font.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/graphics/sprites.h"
#include "menus/widgets/labels.h"
#include "menus/widgets/painters.h"
#include "shell/globals/global_vars.h"

namespace scene::kit {
namespace {

constexpr float dialogWidth = 608;
constexpr float dialogHeadHeight = 88;
constexpr Color underside{0.9f, 0.9f, 0.9f};

// The nearest plain, solid image at or above an object.
ui::Image* groundOf(const Object* object)
{
    // Clear groups, pictures, outlines and faint images are passed over: a label in a group on a
    // panel gets the panel. The result is null if nothing fits. The search runs once, while
    // building, so moving a label later does not update its ground.
    for (; object; object = object->parent()) {
        ui::Image* image = object->tryGet<ui::Image>();
        if (image && !image->sprite && image->stroke == 0 && image->color.a >= 0.5f)
            return image;
    }
    return nullptr;
}

/// Where a button's icon and label go.
struct Arrangement {
    // The button functions fill this in by position, so the order of the fields matters. button
    // gives just the two places and takes the defaults for the rest.
    Place icon, label;
    theme::Type type = theme::heading;
    float radius = theme::radius;
    bool isRaised = true;
};

// Adds the marks for a button's states, all disabled at first. They come after the icon and the
// label, so they lie in front of them.
void addMarks(ui::Image& ground, const Place& iconPlace)
{
    patch(ground, "Image_Locked_Bkg", {}, theme::groove, ground.cornerRadius).setEnabled(false);
    // A bar 6 thick that overshoots the icon by 6 at each end, 50 long for an icon of 38, and is
    // then turned to strike it through.
    ui::Image& offMark = patch(ground, "Image_Icon_Off", iconPlace.inset(-6).height(6), theme::coral, fullyRound);
    offMark.object().setLocalEuler({0, 0, 45});
    offMark.setEnabled(false);
    // The border stands 3 outside the button, so its corner radius grows by 3 to keep the two
    // curves parallel.
    ui::Image& border = patch(ground, "Image_Border", Place().inset(-3), theme::yellow, ground.cornerRadius + 3);
    border.stroke = 6;
    border.setEnabled(false);
}

GUIButton_Script& makeButton(Parent parent, std::string name, const Placing& placing, const Face& face,
                             const Arrangement& arrangement, Action action)
{
    ui::Image& ground = patch(parent, std::move(name), placing, face.color, arrangement.radius);
    if (arrangement.isRaised) {
        ground.shadow = 5;
        ground.tintBelow = underside;
    }
    tappable(ground, std::move(action));

    ui::Image& mark = patch(ground, "Image_Icon", arrangement.icon, theme::offWhite, 0);
    mark.sprite = face.icon.empty() ? nullptr : sprites::icon(face.icon);
    mark.keepsAspect = true;
    mark.readableOn = ground;
    // An image without a sprite is a plain rectangle, so without an icon the mark must be disabled
    // or it would show as a pale block.
    mark.setEnabled(!face.icon.empty());
    label(ground, std::string(face.labelName), arrangement.label, arrangement.type);
    addMarks(ground, arrangement.icon);

    Object& object = ground.object();
    object.add<ui::Group>();
    object.add<GUIColorScheme>(SchemeColor::None);
    GUIButton_Script& widget = object.add<GUIButton_Script>();
    widget.text_string = face.key;
    widget.identifier = face.identifier;
    widget.debugOnly = face.debugOnly;
    widget.showIcon = !face.icon.empty();
    // So that the scene's author can adjust the parts before the widget has looked for them.
    widget.image = ground;
    widget.icon_sprite = mark;
    // Must come after label has made the text, and finds it because no other text lies below the
    // button yet.
    widget.textMesh = object.getBelow<ui::Text>();
    return widget;
}

}

// Without a parent the object becomes a template of the stage and not a child of anything. The
// landscape placing is handed on as it is, set or not.
Object& holder(Object* parent, std::string name, const Placing& placing)
{
    Object& object = parent ? parent->addChild(std::move(name)) : stage::createTemplate(std::move(name));
    object.add<ui::Box>(placing.portrait).landscape = placing.landscape;
    return object;
}

// Still an image, though a clear one, so that tappable can work on it. groundOf looks straight
// through it.
ui::Image& group(Parent parent, std::string name, const Placing& placing)
{
    return patch(parent, std::move(name), placing, colors::clear, 0);
}

ui::Image& patch(Parent parent, std::string name, const Placing& placing, Color color, float radius)
{
    ui::Image& image = holder(&parent.object, std::move(name), placing).add<ui::Image>(color);
    image.cornerRadius = radius;
    return image;
}

ui::Image& panel(Parent parent, std::string name, const Placing& placing, Color color)
{
    ui::Image& image = patch(parent, std::move(name), placing, color);
    image.shadow = 10;
    image.catchesTouches = true;
    return image;
}

ui::Image& card(Parent parent, std::string name, const Placing& placing)
{
    return panel(parent, std::move(name), placing, theme::offWhite);
}

GUIMove_Script& slides(Parent thing, g_ScreenSide from, g_ScreenSide to)
{
    return thing.object.add<GUIMove_Script>(from, to);
}

ui::Image& slidingPanel(Parent parent, std::string name, const Placing& placing, g_ScreenSide from, Color color)
{
    ui::Image& image = panel(parent, std::move(name), placing, color);
    slides(image, from);
    return image;
}

ui::Image& screen(Parent canvas, std::string name, std::string_view titleKey, std::string_view iconName)
{
    ui::Image& root = group(canvas, std::move(name), betweenBars);
    title(root, titleStrip, titleKey, iconName);
    return root;
}

ui::Image& title(Parent parent, const Placing& placing, std::string_view key, std::string_view iconName, float keepFree)
{
    // closeButton finds the title by the path "GUITitle/Lumatype_Text", so these two names must
    // change together with it.
    ui::Image& strip = panel(parent, "GUITitle", placing, theme::deepSlate);
    ui::Image& badge = patch(strip, "Badge", Place().left(48, theme::grid).height(48), theme::sky, 9);
    icon(badge, "Icon", Place().inset(7), iconName, theme::deepSlate);
    keyedLabel(strip, "Lumatype_Text", Place().cutLeft(72).cutRight(theme::margin + keepFree), theme::title.left(),
               key);
    return strip;
}

ui::Image& dialog(Parent parent, std::string name, std::string_view titleKey, std::string_view iconName, float height)
{
    ui::Image& box =
        slidingPanel(parent, std::move(name), Place().centre(dialogWidth, height), g_ScreenSide::TOP, theme::offWhite);
    box.cornerRadius = 20;
    box.shadow = 24;

    // The head is rounded on all four corners, at 19. The square foot, 20 high, covers the lower
    // two so that the head meets the body in a straight line; the rule comes last to lie over the
    // foot.
    ui::Image& head = patch(box, "Head", Place().top(dialogHeadHeight), theme::deepSlate, box.cornerRadius - 1);
    patch(head, "Foot", Place().bottom(box.cornerRadius), theme::deepSlate, 0);
    patch(head, "Rule", Place().bottom(4), theme::sky, 0);
    icon(head, "Icon", Place().left(48, 24).height(48), iconName, theme::sky);
    keyedLabel(head, "Title", Place().cutLeft(88).cutRight(24), theme::title.left(), titleKey);
    return box;
}

// The row is inset by 24, so in a dialog 608 wide the buttons share 560. The index counts from 0.
Place dialogButton(int index, int count)
{
    return Place().inset(24).bottom(80).cell(index, count, 1, theme::margin);
}

ui::Text& label(Parent parent, std::string name, const Placing& placing, const theme::Type& type, std::string text)
{
    const Font* font = fonts::find(type.isDisplay ? "Fonts/BebasNeue SDF" : "Fonts/LeagueGothic-Regular SDF");
    const TextStyle style{font, type.size, type.align, type.level, type.fit, type.isDisplay ? 1.08f : 1.25f};
    Object& object = holder(&parent.object, std::move(name), placing);
    ui::Text& result = object.add<ui::Text>(std::move(text), style, type.color);
    // The width grows with the type, about 3.2 at size 38. It is stored even when the outline is
    // off. Outlined text gets no ground, as its outline already sets it apart.
    result.outline = {type.isOutlined, theme::deepSlate, type.size / 12};
    result.readableOn = type.isOutlined ? nullptr : groundOf(&parent.object);

    // Outlined text that is not display type gets neither script, so nothing here makes it follow
    // the chosen font.
    if (type.isDisplay) {
        object.add<GUIFont_TextMesh_Script>();
    } else if (!type.isOutlined) {
        // Rows and sentences follow the font chosen in the options.
        object.add<GUIFont_Script>().keepColor = true;
    }
    return result;
}

ui::Text& markedLabel(Parent parent, std::string name, const Placing& placing, const theme::Type& type)
{
    ui::Text& text = label(parent, std::move(name), placing, type);
    text.style.hasMarkup = true;
    return text;
}

ui::Text& keyedLabel(Parent parent, std::string name, const Placing& placing, const theme::Type& type,
                     std::string_view key, std::string_view tournamentKey)
{
    ui::Text& text = label(parent, std::move(name), placing, type);
    // An empty key leaves a plain label, without the script that keeps a translated text in it.
    if (key.empty())
        return text;
    GUILabel_Script& keeper = text.object().add<GUILabel_Script>(std::string(key));
    // The mode is read once, while the label is built. It has to be set before the interface is
    // authored, as a later change does not reach labels already made.
    if (Game_GlobalVar::gameZenithMode)
        keeper.text_string_tournament = tournamentKey;
    return text;
}

ui::Image& icon(Parent parent, std::string name, const Placing& placing, std::string_view iconName, Color color)
{
    // picture has set white and stands in for a missing sprite; the colour given here replaces the
    // white.
    ui::Image& image = picture(parent, std::move(name), placing, sprites::icon(iconName));
    image.color = color;
    image.readableOn = groundOf(&parent.object);
    return image;
}

ui::Image& picture(Parent parent, std::string name, const Placing& placing, gfx::SpriteRef sprite)
{
    ui::Image& image = patch(parent, std::move(name), placing, colors::white, 0);
    // A missing sprite becomes a flag icon. Left null, the image would be a solid white rectangle,
    // and groundOf would even take it for a ground.
    image.sprite = sprite ? std::move(sprite) : sprites::icon("outlined_flag");
    image.keepsAspect = true;
    return image;
}

ui::Image& counter(Parent parent, std::string name, const Placing& placing, std::string_view iconName, Color iconColor,
                   std::string textName)
{
    ui::Image& pill = patch(parent, std::move(name), placing, theme::deepSlate.shaded(0.72f), fullyRound);
    icon(pill, "Icon", Place().left(32, 12).height(32), iconName, iconColor);
    label(pill, std::move(textName), Place().cutLeft(48).cutRight(14), theme::heading);
    return pill;
}

GUIButton_Script& button(Parent parent, std::string name, const Placing& placing, const Face& face, Action action)
{
    // The icon ends at 16 + 38 = 54 and the label starts at 10 + 48 = 58. Without an icon the
    // label takes the whole width and is centred on the button.
    const Place labelPlace = Place().inset(10, 4).cutLeft(face.icon.empty() ? 0 : 48);
    return makeButton(parent, std::move(name), placing, face, {Place().left(38, 16).height(38), labelPlace},
                      std::move(action));
}

GUIButton_Script& menuButton(Parent parent, std::string name, const Placing& placing, const Face& face, Action action)
{
    const Place labelPlace = Place().inset(16, 4).cutLeft(face.icon.empty() ? 4 : 56);
    return makeButton(parent, std::move(name), placing, face,
                      {Place().left(38, 18).height(38), labelPlace, theme::heading.left()}, std::move(action));
}

GUIButton_Script& barButton(Parent parent, std::string name, const Placing& placing, const Face& face, Action action)
{
    Face flat = face;
    // A face left at its default colour takes the colour of the bar, so the button blends in.
    // Passing that default on purpose cannot be told apart from leaving it. The colour is copied
    // once and does not follow the bar afterwards.
    if (const ui::Image* bar = groundOf(&parent.object); bar && face.color == Face().color)
        flat.color = bar->color;
    // Icon and label form one block of 72 in the middle of the button: 44 for the icon and 27 for
    // the text, with 1 between.
    const Place both = Place().inset(4, 0).height(72);
    return makeButton(parent, std::move(name), placing, flat,
                      {both.top(44).width(44), both.bottom(27), theme::heading.sized(25), theme::radius, false},
                      std::move(action));
}

GUIButton_Script& iconButton(Parent parent, std::string name, const Placing& placing, const Face& face, Action action)
{
    const Place middle = Place().across(0.2f, 0.8f).down(0.2f, 0.8f);
    GUIButton_Script& widget =
        makeButton(parent, std::move(name), placing, face, {middle, {}, theme::heading, fullyRound}, std::move(action));
    // The label is made all the same, since makeButton hands it to the widget; it is only switched
    // off.
    widget.showText = false;
    return widget;
}

GUIButton_Script& flagButton(Parent parent, std::string name, const Placing& placing, const Face& face, Action action)
{
    const Place inner = Place().inset(7, 4);
    GUIButton_Script& widget =
        makeButton(parent, std::move(name), placing, face,
                   {inner.across(0, 0.36f).down(0.1f, 0.9f), inner.across(0.36f, 1).cutLeft(4)}, std::move(action));
    widget.showIcon = true;
    // A flag has colours of its own. White and no ground undo the tint that makeButton gives to
    // plain icons.
    widget.icon_sprite->readableOn = nullptr;
    widget.icon_sprite->color = colors::white;
    return widget;
}

void tappable(Parent thing, Action action)
{
    // The object must already have an image, as the lookup is not checked. Touches are switched on
    // here because a patch or group does not do so itself. An empty action still makes a button,
    // just one with nothing added to its clicks.
    thing.object.get<ui::Image>()->catchesTouches = true;
    ui::Button& control = thing.object.add<ui::Button>();
    if (action.run)
        control.onClick.add(std::move(action.run));
}

}

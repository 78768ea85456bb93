/*
 * Builds what lies directly over the match: the edge glows, and the marks for ratings, kick power,
 * bonus, penalties, messages and replays. The two public functions are separate because the
 * vignettes go onto the canvas before the marks, and later siblings lie in front. Much of it is a
 * skeleton: parts are made under fixed names, some of them disabled, and attached scripts take
 * over from there.
 */
#include "menus/actions/continue_buttons.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "scene/interface/kit_lists.h"
#include "scene/interface/screens.h"
#include "screens/hud/rating_popups.h"

namespace scene {

using namespace kit;

namespace {

// At 0.85 the alpha stays above the 0.5 that groundOf in kit.cpp asks for, so labels on this glass
// take it as their ground. Below 0.5 they would look further up and find none.
constexpr Color glass = theme::deepSlate.withAlpha(0.85f);

// Under the scoreboard; on a wide screen that is where the far goal shows, so there it moves to the corner.
Placing underTopBar(float width, float height, float below = 0)
{
    const Place row = Place().top(height, 104 + below);
    return {row.width(width), row.right(width, theme::margin)};
}

/// Room for a headline notice, such as an achievement, which a goal often brings.
constexpr float headlineRoom = 100;

ui::RawImage& vignette(Object& canvas, std::string name, Color edge, float opacity)
{
    const gfx::Picture glow = gfx::Picture::paint({96, 96}, [edge](Vec2 share) {
        const Vec2 fromCentre = abs(share * 2.0f - 1.0f);
        // The cube root of x³ + y³ gives a rounded square, not a circle. At the middle of an edge
        // it is 1, where about 0.65 of the edge colour's alpha shows; in a corner it is 1.26, past
        // the upper limit of 1.25, so the full alpha shows.
        const float reach = std::cbrt(dot(fromCentre * fromCentre, fromCentre));
        return edge.withAlpha(edge.a * glm::smoothstep(0.62f, 1.25f, reach));
    });
    // Not a sprite: mipmaps would double the cost of a picture that covers the whole screen.
    const auto texture = std::make_shared<gfx::Texture>(glow);
    return holder(&canvas, std::move(name)).add<ui::RawImage>(texture, colors::white.withAlpha(opacity));
}

void ratingPopUp(Object& canvas)
{
    ui::Image& layer = group(canvas, "Message_Score_Container");
    ui::Image& popUp = group(layer, "Message_Score", Place().left(280, -140).bottom(88, -44));
    // Outlined text gets no readableOn from label, so the dark colour stays as given. The white
    // outline then replaces the dark one that label has set, which would vanish against dark
    // letters.
    label(popUp, "Lumatype_Text", {}, theme::heading.sized(38).in(theme::deepSlate).outlined()).outline = {
        true, colors::white, 3};
    popUp.object().add<GUIExpand_Script>();
    popUp.object().add<GUIFloat_Script>();
    popUp.object().add<GUIStack_Script>();
    popUp.object().add<GUIFadeNearObject_Script>();
}

void matchBonus(Object& canvas)
{
    ui::Image& pill = patch(canvas, "GUIMessage_Top", underTopBar(272, 40), glass, fullyRound);
    const Place inner = Place().inset(20, 0);
    keyedLabel(pill, "Lumatype_Text_MatchBonus", inner.across(0, 0.6f), theme::caption.left(), "S_Finance_MatchBonus");
    label(pill, "Lumatype_Text_MatchBonus_Cash", inner.across(0.6f, 1),
          theme::heading.sized(30).right().in(theme::yellow));
}

void bottomMessage(Object& canvas)
{
    const Placing placing{Place().width(512).bottom(56, 204), Place().right(400, theme::margin).bottom(56, 112)};
    ui::Image& pill = patch(canvas, "GUIMessage_Bottom", placing, colors::white, fullyRound);
    pill.shadow = 8;
    label(pill, "Lumatype_Text_GUIMessageBottom", Place().inset(28, 2), theme::heading.sized(32));

    // This group is clear, so icon passes over it and takes the white pill as the stars' ground.
    // That link is cleared for each star to leave its yellow alone.
    ui::Image& sparkle = group(pill, "GUIMessage_Bottom_ParticleSystem");
    for (const Place& end : {Place().left(56, -12).top(56, -20), Place().right(56, -12).bottom(56, -20)}) {
        ui::Image& star = icon(sparkle, "Sparkle", end, "auto_awesome", theme::yellow);
        star.readableOn = nullptr;
        star.object().add<GUIFlash_Script>();
    }
}

void replay(Object& canvas)
{
    // A clear group over the whole canvas, so a tap anywhere continues. It is a sibling of the tag
    // below, not its parent: hiding one leaves the other.
    tappable(group(canvas, "Button_Continue_Screen"), GUI_OnClick::OnClick_Continue_Screen);

    // In a corner: the replay's goal mouth shows in the middle, just under where the headlines go.
    const Place row = Place().top(80, 104 + headlineRoom);
    ui::Image& tag =
        patch(canvas, "Symbol_Replay", {row.left(216, theme::margin), row.right(216, theme::margin)}, glass, 20);
    patch(tag, "Dot", Place().left(22, 24).top(22, 17), theme::coral, fullyRound).object().add<GUIFlash_Script>();
    keyedLabel(tag, "Title", Place().inset(20, 0).cutLeft(32).top(52, 2), theme::title, "S_Replay");
    keyedLabel(tag, "Hint", Place().inset(12, 0).bottom(28, 4), theme::caption, "S_Replay_Skip");
}

void penaltyRow(ui::Image& board, std::string_view row, int line, std::string_view sideKey)
{
    const Place place = Place().inset(theme::margin, theme::grid).line(line, 40, 4);
    keyedLabel(board, fmt::format("Side_{}", row), place.left(128), theme::heading.sized(28).left(), sideKey);
    for (int kick = 0; kick < 5; ++kick) {
        // Names count from 1, so kick 0 of the Away row is "Penalty_Away_01". Five cells share 200
        // units, 40 each, which leaves 8 between spots of 32. At alpha 0.2 a spot is no ground for
        // its icons; they take the board instead.
        ui::Image& spot =
            patch(board, fmt::format("Penalty_{}_0{}", row, kick + 1), place.right(200).cell(kick, 5).centre(32, 32),
                  colors::white.withAlpha(0.2f), fullyRound);
        icon(spot, "Image_Yes", Place().inset(-4), "check_circle", theme::olive).setEnabled(false);
        icon(spot, "Image_No", Place().inset(-4), "cancel", theme::coral).setEnabled(false);
    }
}

// The rows go by side and not by who is at home.
void penaltyMarks(Object& canvas)
{
    const Placing placing{Place().width(368).top(100, 152), Place().left(368, theme::margin).top(100, 104)};
    ui::Image& board = patch(canvas, "PenaltiesCounter", placing, glass, 20);
    // "Away" is the row labelled as the player's, whichever team is at home. Code that marks a
    // kick must choose the row by the same rule.
    penaltyRow(board, "Away", 0, "S_Penalties_You");
    penaltyRow(board, "Home", 1, "S_Penalties_Opponents");
}

}

void authorVignettes(Object& canvas)
{
    vignette(canvas, "Vignette", Color::bytes(4, 44, 56, 150), 0.36f);
    // The morale glows start disabled and also at opacity 0, so enabling one is not enough to show
    // it: its alpha must be raised too.
    vignette(canvas, "Vignette_Morale_Player", Color::bytes(255, 232, 110, 170), 0).setEnabled(false);
    vignette(canvas, "Vignette_Morale_Opponent", Color::bytes(226, 70, 70, 170), 0).setEnabled(false);
}

void authorPitchMarks(Object& canvas)
{
    ratingPopUp(canvas);
    powerBar(canvas, "GUIBar_Power_Kick", Place().centre(128, 20)).gameObjectAttachOffset = {0, -52};
    matchBonus(canvas);
    penaltyMarks(canvas);
    bottomMessage(canvas);
    replay(canvas);
}

}

#include "menus/widgets/followers.h"
#include "menus/widgets/stand_aside.h"
#include "scene/interface/screens.h"
#include "shell/globals/global_vars.h"

namespace scene {

using namespace kit;

namespace {

constexpr float belowTopBar = theme::topBarHeight + theme::grid;
constexpr float headlineHeight = 92;

// In a turned match the bonus sits in the right corner under the scoreboard, so the headline keeps clear of it.
const Placing headline{Place().inset(theme::margin, 0).top(headlineHeight, belowTopBar),
                       Place().width(688).top(headlineHeight, belowTopBar)};
const Placing footnote{Place().inset(theme::margin, 0).bottom(96, 280), Place().width(688).bottom(96, 192)};
/// The plain notice may have three lines to say, as when it names a folder.
const Placing tallFootnote{Place().inset(theme::margin, 0).bottom(124, 280), Place().width(688).bottom(124, 192)};
/// On a notice: beside its badge.
const Place wording = Place().inset(theme::margin, 4).cutLeft(72);

/// A card with a coloured badge. It lets touches through, since it comes unasked.
ui::Image& notice(Object& canvas, std::string name, const Placing& placing, g_ScreenSide from,
                  std::string_view iconName, Color accent)
{
    ui::Image& ground = slidingPanel(canvas, std::move(name), placing, from, theme::offWhite);
    ground.cornerRadius = 20;
    ground.catchesTouches = false;
    ui::Image& badge = patch(ground, "Badge", Place().left(60, theme::margin).height(60), accent, fullyRound);
    icon(badge, "Icon", Place().inset(12), iconName, theme::deepSlate);
    return ground;
}

/// What comes unasked steps aside for the menus that hang from the top bar, whose first rows it would cover, and for
/// the player card's own bar, which stands in the top bar's room and holds the way back.
void makesWayForMenus(ui::Image& notice, Object& canvas)
{
    notice.object().add<GUIMakeWay>().menus = {canvas.child("Bar_Side"), canvas.child("Bar_Settings"),
                                               canvas.child("Screen_Player")->child("Bar_Player")};
}

/// The ways on and back of every screen, by their names: the continue buttons, the close of a full screen, the back
/// buttons of the player card, the tactics board's formations and a new career's steps, and the answer that backs out
/// of a question. The tap anywhere that ends a match's screens is none of them, since it lies under any place.
void gatherWays(const Object& under, std::vector<Ref<Object>>& ways)
{
    for (Object* child : under.children()) {
        const std::string_view name = child->name;
        const bool isWay = name.starts_with("Button_") && name != "Button_Continue_Screen" &&
                           (name.starts_with("Button_Continue") || name.ends_with("_Close") || name.ends_with("End") ||
                            name.ends_with("Back") || name.find("Back_") != std::string_view::npos ||
                            name.ends_with("No") || name == "Button_RateLater" || name == "Button_RateNever");
        if (isWay)
            ways.push_back(*child);
        gatherWays(*child, ways);
    }
}

void careerNotices(Object& canvas)
{
    const theme::Type sentence = theme::body.left().wrapped();

    // Over a full screen they take the top bar's room, and leave its title and headings free.
    Object& top = group(canvas, "Headlines").object();
    GUIFillGap& lift = top.add<GUIFillGap>();
    lift.above = canvas.child("Bar_Top");
    lift.crowded = canvas.child("GUI_Background");
    lift.height = theme::topBarHeight;
    // Turned, the sheets of the match and the season fill the room between the bars, titles first; the tactics board
    // fills it either way up, with the players of the back line or of the wings at its head.
    for (const std::string_view screen : {"Screen_Match", "Screen_Match_EndSeason", "Screen_Match_StartSeason"})
        lift.sheets.push_back(canvas.child(screen)->child("Sheet"));
    lift.sheets.push_back(canvas.child("Screen_Tactics"));
    lift.reach = belowTopBar + headlineHeight;

    ui::Image& tip = notice(top, "Message_Tip", headline, g_ScreenSide::TOP, "lightbulb", theme::sky);
    label(tip, "Lumatype_Text_01", wording.left(88).height(44), theme::heading.in(theme::slate));
    label(tip, "Lumatype_Text_02", wording.cutLeft(100), sentence);
    makesWayForMenus(tip, canvas);

    ui::Image& achievement =
        notice(top, "Message_Achievement", headline, g_ScreenSide::TOP, "emoji_events", theme::yellow);
    label(achievement, "Lumatype_Text_01", wording.top(34, 8).cutRight(72), theme::heading.sized(30).left());
    label(achievement, "Lumatype_Text_02", wording.top(34, 8).right(64),
          theme::heading.sized(30).right().in(theme::slate));
    label(achievement, "Lumatype_Text_03", wording.cutTop(38), sentence.sized(22));
    makesWayForMenus(achievement, canvas);

    ui::Image& warning = notice(top, "Message_Warning", headline, g_ScreenSide::TOP, "priority_high", theme::coral);
    label(warning, "Lumatype_Text", wording, theme::paragraph.left());

    ui::Image& plain = notice(canvas, "Message_NoClear", tallFootnote, g_ScreenSide::BOTTOM, "info", theme::sky);
    label(plain, "Lumatype_Text", wording, sentence);
    // While a new career is chosen, its choices fill the screen and its way on lies in the bottom bar's room. Upright
    // the notice lies over the title instead, clear of the way back at its end and of the first choice; turned, over
    // the top bar's middle, whose title and hint need no touch, between the buttons at its two ends, as on the tactics
    // board, every place of which takes a drag or a tap, up to its foot upright and across its whole width turned.
    const Place overTopBar = Place().width(688).top(theme::topBarHeight - theme::grid, theme::grid / 2);
    GUIStandAside& aside = plain.object().add<GUIStandAside>();
    aside.crowded = {canvas.child("Screen_ChooseTeamEarth"), canvas.child("Screen_ChooseTeam")};
    aside.portrait =
        Place().inset(theme::margin, 0).cutRight(theme::touchTarget + theme::grid).top(112, theme::grid / 2);
    aside.landscape = overTopBar;
    // Upright on the board it lies over the board's title and hint.
    aside.others.push_back(
        {{canvas.child("Screen_Tactics")}, Place().inset(theme::margin, 0).top(124, belowTopBar), overTopBar});
    // On any other screen whose controls lie where it would, it takes the first of these that leaves them all free,
    // each clear of a list's scroll bar: below the top bar, over the heading of a full screen; above the bottom bar;
    // upright, over no more than a full screen's title, as on the transfer market, whose sorting buttons follow it;
    // and below that title, as on the credits, whose foot stops above the hub's practice button.
    aside.spare = {
        {Place().inset(48, 0).top(124, belowTopBar), overTopBar},
        {Place().inset(48, 0).bottom(124, theme::bottomBarHeight + theme::grid),
         Place().width(688).bottom(124, theme::bottomBarHeight + theme::grid)},
        {Place().inset(theme::margin, 0).top(72, belowTopBar), overTopBar},
        {Place().inset(48, 0).top(124, belowTopBar + theme::titleHeight + theme::grid), overTopBar},
    };
    // The notices at the head of the screen make way for it where it comes to lie across them, as over the top bar of
    // the turned tactics board: it tells of something kept or lost, which a tip can wait for.
    // A refusal shares their place but answers a tap, in a menu too, so it shows at once: they wait for it too, and
    // the notice makes way for it instead, and is up for all its time again once the refusal has gone.
    for (ui::Image* headline : {&tip, &achievement})
        headline->object().get<GUIMakeWay>()->notices = {plain.object(), warning.object()};
    GUIMakeWay& plainWay = plain.object().add<GUIMakeWay>();
    plainWay.notices.push_back(warning.object());

    const std::string_view rewardIcon = Game_GlobalVar::gameZenithMode ? "local_drink" : "monetization_on";
    ui::Image& reward =
        notice(canvas, "Message_NoClear_Cash", footnote, g_ScreenSide::BOTTOM, rewardIcon, theme::olive);
    label(reward, "Lumatype_Text", wording.cutRight(152), sentence);
    label(reward, "Lumatype_Text_Cash", wording.right(136, theme::grid), theme::title.right());
    // The reward shares the notice's place at the foot and is gone in moments, as when a reward is saved and the save
    // fails: the notice waits for it, and is then up for all its time.
    plainWay.notices.push_back(reward.object());

    ui::Image& wait =
        notice(canvas, "Message_Wait", Place().centre(360, 104), g_ScreenSide::BOTTOM, "hourglass_top", theme::sky);
    label(wait, "Lumatype_Text", wording, theme::heading.left());
}

// These stay up during play, so they are small.
void networkTag(Object& canvas, std::string name, std::string_view key, std::string_view iconName)
{
    const Place corner = Place().right(248, theme::margin);
    ui::Image& tag = patch(canvas, std::move(name), {corner.bottom(48, 120), corner.bottom(48, 32)},
                           theme::deepSlate.withAlpha(0.85f), fullyRound);
    slides(tag, g_ScreenSide::RIGHT);
    icon(tag, "Icon", Place().left(28, theme::margin).height(28), iconName, theme::sky);
    keyedLabel(tag, "Lumatype_Text", Place().cutLeft(52).cutRight(theme::margin), theme::body.sized(22), key);
}

void networkNotices(Object& canvas)
{
    // Not at the head of the screen, where the hub's tip would cover it.
    ui::Image& wifi = notice(canvas, "Message_MP_WifiOnly", footnote, g_ScreenSide::BOTTOM, "wifi", theme::sky);
    keyedLabel(wifi, "Lumatype_Text", wording, theme::paragraph.left(), "S_MP_WifiOnly");
    networkTag(canvas, "Message_MP_Wait", "S_MP_Hosting", "wifi_tethering");
    networkTag(canvas, "Message_MP_Join", "S_MP_Joining", "wifi");
}

}

void authorNotices(Object& canvas)
{
    networkNotices(canvas);
    careerNotices(canvas);
}

void gatherNoticeWays(Object& canvas)
{
    gatherWays(canvas, canvas.child("Message_NoClear")->get<GUIStandAside>()->ways);
}

}

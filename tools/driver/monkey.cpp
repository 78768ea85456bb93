/*
 * Plays the game at random and finds the way back afterwards. `monkey` performs weighted antics
 * until its time is up; `goHome` repeats `stepHomewards` until `isHome` holds, and throws when no
 * way leads there. Both lean on `takeWayOn` and `tapIfReachable`, which tap a named button if it
 * can be reached. The random choices all come from the one stream `whim`, so an added or moved
 * draw changes every choice after it.
 */
#include "driver/monkey.h"

#include "driver/bot.h"
#include "driver/eyes.h"
#include "driver/hands.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/core/random.h"
#include "engine/system/screen.h"
#include "menus/tutorial/tutorial.h"
#include "network/session.h"
#include "shell/game_state.h"
#include "shell/globals/global_vars.h"

namespace driver {
namespace {

using Football::Game_State;

rng::Stream whim{1};

/// A person who presses back this often, in a match or at the hub, and still has a screen in front of the pitch is
/// stuck, however long the game would run on behind it: no way back from a screen takes more than a few presses. A
/// lesson on show has the key to itself, so presses then do not count.
constexpr int mostBackPresses = 6;
// Runs on from step to step. `goHome` clears it at its start, and `stepHomewards` whenever no menu
// is in the way.
int backPressesInMenus = 0;

Vec2 anyPixel()
{
    return Vec2(screen::size()) * Vec2{whim.real(0, 1), whim.real(0, 1)};
}

// Keeps to the inner nine tenths, away from the edges: across a rectangle 100 wide, from 5 to 95.
Vec2 anyPixelOf(const Rect& rect)
{
    return rect.centre() + rect.size() * Vec2{whim.real(-0.45f, 0.45f), whim.real(-0.45f, 0.45f)};
}

/// Quitting would end the run, and a career that is given up at every chance never gets anywhere.
bool mayTouch(Vec2 pixel)
{
    const Ref<Object> control = ui::controlAt(pixel);
    if (!control)
        return true;
    // The draw is made for Button_RestartYes alone; touching anything else leaves `whim` where it
    // was.
    return control->name != "Button_QuitYes" && (control->name != "Button_RestartYes" || whim.whole(0, 8) == 0);
}

// Empty when nothing on show can be tapped; the antics then fall back on any pixel.
std::optional<Vec2> anyControl()
{
    std::vector<ui::ShownObject> controls = ui::shownObjects();
    std::erase_if(controls, [](const ui::ShownObject& shown) { return !shown.isTappable; });
    return controls.empty() ? std::nullopt : std::optional(anyPixelOf(whim.pick(controls).visibleRect));
}

void tapAt(Vec2 pixel, int times = 1)
{
    // Asked again before each tap, because the one before may have put a quit button under the
    // same pixel.
    while (times-- > 0 && mayTouch(pixel))
        tap(pixel);
}

void swipeFrom(Vec2 pixel)
{
    // Only the start has to be allowed, as that is where the finger goes down.
    if (mayTouch(pixel))
        swipe(pixel, anyPixel(), whim.real(0.03f, 0.6f), whim.real(-150, 150));
}

void pressAnyKey()
{
    press(whim.whole(0, 2) == 0 ? input::Key::Escape : whim.pick(enumMembers<input::Key>()));
}

void typeAnything()
{
    constexpr std::string_view texts[] = {
        "Ada",    " ", "<b>&\"'</color>",         "../..", "Żółć Ñandú", "Иван", "{0}%s\\n", "น้ำ ทีม",
        "足球队", "😀", "a very long name, indeed"};
    type(whim.pick(texts));
    press(input::Key::Return);
}

void turnDevice()
{
    // The two common sizes stand twice, so that four draws in seven give one of them.
    constexpr Size sizes[] = {{720, 1280},  {1280, 720}, {720, 1280}, {1280, 720},
                              {1080, 2340}, {1024, 768}, {800, 800}};
    resize(whim.pick(sizes));
}

bool tapIfReachable(std::string_view pattern)
{
    const std::optional<ui::ShownObject> reachable = findReachable(pattern);
    if (reachable)
        tap(reachable->visibleRect.centre());
    return reachable.has_value();
}

/// Takes whichever way on is offered; false when none is.
bool takeWayOn()
{
    constexpr std::string_view waysOn[] = {
        "Button_SendErrorReport_No", "Button_QuitNo",        "Button_RestartNo",
        "Button_RateLater",          "Button_AdvertSkip",    "Button_AdsNo",
        "Button_Continue",           "Button_Continue_High", "Button_Continue_Restart",
        "Button_Continue_Tutorial",  "Button_EndSeason",     "Button_StartSeason"};
    // Stops at the first button it could tap, so there is at most one tap a call and the order of
    // the names is their priority: refusals come before the various ways to continue.
    return std::ranges::any_of(waysOn, tapIfReachable);
}

void playAWhile()
{
    // While a menu or a two-player session is up the bot is kept out; only a way on is tried.
    if (Game_GlobalVar::gamePaused || MP_Manager::isHostingOrJoining())
        takeWayOn();
    else if (Soccer::isInMatch())
        play(whim.real(2, 20));
    else if (!takeWayOn() && tapIfReachable("Button_Bottom_Match") && tryAwait("Button_MatchProceed", 2))
        tapIfReachable("Button_MatchProceed");
}

struct Antic {
    int weight;
    void (*perform)();
};

// The weights add up to 100, so each reads as a percentage.
constexpr Antic antics[] = {
    {40, [] { tapAt(anyControl().value_or(anyPixel())); }},
    {5, [] { tapAt(anyControl().value_or(anyPixel()), 3); }},
    {10, [] { tapAt(anyPixel()); }},
    {12, [] { swipeFrom(anyPixel()); }},
    {6, [] { swipeFrom(anyControl().value_or(anyPixel())); }},
    {8, pressAnyKey},
    {3, typeAnything},
    {2, turnDevice},
    {8, playAWhile},
    {6, [] { wait(whim.real(0.5f, 3)); }},
};

void performAnyAntic()
{
    int total = 0;
    for (const Antic& antic : antics)
        total += antic.weight;
    int draw = whim.whole(0, total);
    // Takes the weights off the draw until it falls below zero. A draw of 47 goes to 7, 2 and then
    // -8, which picks the third antic. The draw must be below the total, or nothing would be found
    // to perform.
    std::ranges::find_if(antics, [&](const Antic& antic) { return (draw -= antic.weight) < 0; })->perform();
}

bool isHome()
{
    // Compares by order, so the states of the choice have to stay together in the enumeration. One
    // of them counts as home only once something can be tapped.
    if (Soccer::State >= Game_State::CHOOSE_COUNTRY && Soccer::State <= Game_State::CHOOSE_TEAM_ZN)
        return std::ranges::any_of(ui::shownObjects(), &ui::ShownObject::isTappable);
    return Soccer::State == Game_State::PRACTICE && !Game_GlobalVar::gamePaused &&
           findReachable("Button_Bottom_Match").has_value();
}

// Does at most one thing to get past a screen, gentlest first: a way on, leaving a two-player
// session, starting the season, and only then the back key.
void stepHomewards()
{
    if (takeWayOn())
        return;
    if (MP_Manager::isHostingOrJoining() && (tapIfReachable("Button_MP_Quit") || tapIfReachable("Button_Top_Side")))
        return;
    if (Soccer::State == Game_State::START_SEASON && tapIfReachable("Button_Bottom_Match"))
        return;

    const bool isMenuInTheWay = Game_GlobalVar::gamePaused && Game_GlobalVar::currentGameState != g_GameState::GAME;
    if (!isMenuInTheWay) {
        backPressesInMenus = 0;
    } else if (Soccer::State <= Game_State::REPLAY || MP_Manager::isHostingOrJoining()) {
        // Six presses go through and the seventh throws. While a lesson shows, the key is still
        // pressed but not counted.
        if (!Tutorial_Manager::isAnyTutorialShowing() && ++backPressesInMenus > mostBackPresses)
            throw Failure(fmt::format("a dead end in {} on the screen {}: the back key leads from screen to screen, "
                                      "never back to the pitch",
                                      Soccer::State, Game_GlobalVar::currentGameState));
        press(input::Key::Escape);
    }
    // Lets time pass with the bot at the controls, so that a match under way moves towards its
    // end.
    play(3);
}

}

void seedMonkey(std::uint64_t seed)
{
    whim = rng::Stream(seed);
}

void monkey(float seconds)
{
    for (const double end = clocks::elapsed() + seconds; clocks::elapsed() < end;) {
        performAnyAntic();
        wait(whim.whole(0, 3) == 0 ? 0 : whim.real(0.05f, 0.8f));
    }
}

void goHome()
{
    // The longest match that the options allow, with extra time and a shoot-out, fits into this.
    constexpr float patience = 3600;
    backPressesInMenus = 0;
    // Between steps the game gets up to 0.7 seconds to arrive, which spares a needless step while
    // a screen is still changing. When already home, nothing is done.
    for (const double end = clocks::elapsed() + patience; !isHome(); waitUntil(isHome, 0.7f)) {
        if (clocks::elapsed() > end)
            throw Failure(
                fmt::format("a dead end in {} on the screen {}: neither the hub nor the team choice can be reached",
                            Soccer::State, Game_GlobalVar::currentGameState));
        stepHomewards();
    }
}

}

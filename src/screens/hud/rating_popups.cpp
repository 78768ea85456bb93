/*
 * Shows short rating messages that float off a point of the pitch, and keeps their texts from
 * covering one another. A new message books a start time, takes a pop-up from the pool, sets its
 * float and then picks a lift by simulating its whole path against the pop-ups already active.
 * From then on each late update recomputes the place from the float, the lift and the names on
 * screen. Everything is measured through one function, so the path that is tested and the path
 * that is drawn follow the same limits.
 */
#include "screens/hud/rating_popups.h"

#include "ai/player.h"
#include "engine/core/clocks.h"
#include "engine/core/objects/object.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "engine/ui/graphics/image.h"
#include "engine/ui/graphics/text.h"
#include "match/ball/ball.h"
#include "menus/widgets/effects.h"
#include "menus/widgets/fade.h"
#include "presentation/footballer/player_text.h"
#include "shell/game_state.h"
#include "shell/globals/global_colors.h"
#include "shell/helpers/scene_objects.h"
#include "shell/texts/strings.h"
#include "squad/team.h"

#include <algorithm>
#include <limits>

namespace {

// In canvas units: the room kept free above for the scoreboard and the match bonus, and below for the message
// there, which in landscape sits lower, in the corner.
constexpr float roomAbove = 152;
constexpr float roomBelowUpright = 268;
constexpr float roomBelowTurned = 176;
constexpr float roomAside = 16;
// Added once to the width and once to the height of a text, so two neighbours keep this distance
// between them.
constexpr float stackGap = 4;

/// How often the lives of two pop-ups are compared.
constexpr float sampleSeconds = 1.0f / 15;

// Both overlaps must be positive before they are multiplied: two rectangles apart in both
// directions give two negative numbers, whose product would look like a shared area.
float sharedArea(const Rect& a, const Rect& b)
{
    const float across = std::min(a.xMax(), b.xMax()) - std::max(a.xMin(), b.xMin());
    const float up = std::min(a.yMax(), b.yMax()) - std::max(a.yMin(), b.yMin());
    return across > 0 && up > 0 ? across * up : 0;
}

/// The carrier's name, in canvas units, while it shows.
std::vector<Rect> namesShown(const ui::Canvas& canvas)
{
    std::vector<Rect> names;
    // Names come in screen pixels, while the pop-ups are placed in canvas units; at a scale of 2,
    // a name 200 pixels wide is 100 units wide.
    const float pixelsPerUnit = canvas.scaleFactor();
    for (const Ref<Player>& player : Team::TeamPlayer_list) {
        if (!player || !player->playerText)
            continue;
        if (const std::optional<Rect> name = player->playerText->nameOnScreen()) {
            names.push_back({name->x / pixelsPerUnit, name->y / pixelsPerUnit, name->width / pixelsPerUnit,
                             name->height / pixelsPerUnit});
        }
    }
    return names;
}

}

// Looks the parts up on the first call and keeps them. The cache is mutable because const
// questions such as `textAt` may be the first to ask.
const GUIStack_Script::Parts& GUIStack_Script::parts() const
{
    if (!parts_)
        parts_ = Parts{object().get<ui::Box>(), object().getBelow<ui::Text>(), object().get<GUIFloat_Script>(),
                       object().getAbove<ui::Canvas>()};
    return *parts_;
}

Rect GUIStack_Script::textAt(float time, Vec2 nudge) const
{
    const Parts& mine = parts();
    const Vec2 room = mine.box->size();
    // A text that would overflow its box counts only as large as the box, and the gap is added
    // after that cap.
    const Vec2 extent = min(mine.text->layoutIn(room).extent, room) + stackGap;
    const Vec2 canvas = mine.canvas->size();
    const float roomBelow = canvas.x > canvas.y ? roomBelowTurned : roomBelowUpright;

    // These are limits for the centre, hence the half extents. With an extent 100 high on a
    // landscape canvas 720 high, the centre stays between 176 + 50 = 226 and 720 - 152 - 50 = 518.
    const Vec2 low = Vec2(roomAside, roomBelow) + extent / 2.0f;
    const Vec2 high = canvas - Vec2(roomAside, roomAbove) - extent / 2.0f;
    const Vec2 wanted = mine.floating->placeAt(time) + lift + nudge;
    const Vec2 centre{maths::clamp(wanted.x, low.x, high.x), maths::clamp(wanted.y, low.y, high.y)};
    return Rect::fromCorners(centre - extent / 2.0f, centre + extent / 2.0f);
}

// Adds up the shared area at each sampled moment, so a long crossing weighs more than a brief one
// of the same size. The sum serves to compare lifts. It depends on the current `lift`, which
// `textAt` reads.
float GUIStack_Script::coverOver(const std::vector<Ref<Object>>& pool, const std::vector<Rect>& fixed) const
{
    const GUIFloat_Script& mine = *parts().floating;
    float cover = 0;
    for (float time = mine.startsAt(); time <= mine.endsAt(); time += sampleSeconds) {
        const Rect here = textAt(time);
        for (const Rect& still : fixed)
            cover += sharedArea(here, still);
        for (const Ref<Object>& other : pool) {
            // The pop-up is in the pool itself and would otherwise count as crossing its own text.
            if (!other || other == &object() || !other->isActiveSelf())
                continue;
            const GUIStack_Script& stack = *other->get<GUIStack_Script>();
            const GUIFloat_Script& theirs = *stack.parts().floating;
            // The other one counts only during its own float, and at the place where its own lift
            // puts it.
            if (time >= theirs.startsAt() && time <= theirs.endsAt())
                cover += sharedArea(here, stack.textAt(time));
        }
    }
    return cover;
}

void GUIStack_Script::keepClearOf(const std::vector<Ref<Object>>& pool, const std::vector<Rect>& fixed)
{
    const GUIFloat_Script& mine = *parts().floating;
    // Remembers which float the lift belongs to; `lateUpdate` compares this with the start time
    // and drops the lift once another float has begun.
    liftFor = mine.startsAt();
    lift = {};
    // A storey at a time, first the way it floats and then the other, until nothing is crossed.
    const float storey = textAt(mine.startsAt()).height;
    // Canvas heights grow upwards, so -1 stands for a float that ends lower than it starts; a
    // level one counts as rising.
    const float onward = mine.placeAt(mine.endsAt()).y < mine.placeAt(mine.startsAt()).y ? -1 : 1;
    Vec2 best;
    float leastCover = std::numeric_limits<float>::infinity();
    for (int turn = 0; turn < 7 && leastCover > 0; ++turn) {
        // The integer division gives 0, 1, 1, 2, 2, 3, 3 storeys. With a storey of 40 and a rising
        // float the lifts tried are 0, 40, -40, 80, -80, 120 and -120.
        lift.y = static_cast<float>((turn + 1) / 2) * storey * (turn % 2 == 1 ? onward : -onward);
        // Only a strictly smaller cover wins, so on a tie the earlier and therefore shorter lift
        // stays. The infinite start value lets the first try be taken.
        if (const float cover = coverOver(pool, fixed); cover < leastCover) {
            leastCover = cover;
            best = lift;
        }
    }
    lift = best;
}

// Places the box anew from the float's own path each time, so the nudge round a name never
// accumulates.
void GUIStack_Script::lateUpdate()
{
    const GUIFloat_Script& floating = *parts().floating;
    if (floating.startsAt() <= 0)
        return;
    if (floating.startsAt() != liftFor)
        lift = {};
    // A name runs with its footballer, so the pop-up steps round it as it comes.
    const Rect text = textAt(clocks::now());
    Vec2 nudge;
    for (const Rect& name : namesShown(*parts().canvas)) {
        if (sharedArea(text, name) > 0) {
            // The two shifts that would just clear the name. For a name from 100 to 120 and a text
            // from 110 to 150 they are 10 and -50, and the shorter one, 10, is used.
            const float up = name.yMax() - text.yMin(), down = name.yMin() - text.yMax();
            nudge.y = std::abs(up) < std::abs(down) ? up : down;
        }
    }
    // Asks again with the nudge instead of adding it to the result, so that the limits of the bars
    // still hold and take precedence over the name.
    parts().box->position = textAt(clocks::now(), nudge).centre();
}

namespace GUI_Manager {
namespace {

constexpr float growSeconds = 0.75f;
constexpr float floatSeconds = 1;
constexpr float restSeconds = 0.25f;
constexpr float floatDistance = 100;

constexpr std::string_view mistakeKeys[] = {"S_Message_Lazy",      "S_Message_MisPass",    "S_Message_Missed",
                                            "S_Message_Conceded",  "S_Message_Possession", "S_Message_OwnGoal",
                                            "S_Message_ControlBad"};

// The text arrives translated, so the keys are translated for the comparison as well. This catches
// mistakes whose score is not negative.
bool isMistake(const std::string& text, int score)
{
    return score < 0 || std::ranges::any_of(mistakeKeys, [&](auto key) { return Strings::getString(key) == text; });
}

/// Books the next free moment, and returns how many seconds away it is.
float takeTurn()
{
    // Three calls at time 10 with a timer that has run out start at 10, 10.25 and 10.5, and return
    // waits of 0, 0.25 and 0.5.
    const float start = std::max(clocks::now(), scoreMessageTimer);
    scoreMessageTimer = start + scoreMessageDelay;
    return start - clocks::now();
}

}

void addScoreMessage(const std::string& text, int score, Vec3 pos, const Team* team, bool up, bool left)
{
    // Leaving before `takeTurn` keeps a message that will not show from delaying the next one.
    if (!Message_Score || (team && team != Soccer::teamPlayer.get()))
        return;

    const float wait = takeTurn();
    const bool isBad = isMistake(text, score);
    const bool showsPoints = Soccer::isInMatch();
    // A negative number brings its own sign, so only good ratings get a plus: 5 becomes "+5" and
    // -2 stays "-2".
    const std::string points = showsPoints ? fmt::format("\n{}{}", isBad ? "" : " +", score) : "";

    const Ref<Object> popUp = Game_GlobalFunc::getAvailableFromPool(Message_Score_Pool, Message_Score->object(),
                                                                    Message_Score_Container->object());
    popUp->getBelow<ui::Text>()->color = isBad ? Game_GlobalVar::ColorNo_Dark : Game_GlobalVar::ColorYes_Dark;
    popUp->get<GUIExpand_Script>()->Expand(text + points, wait, growSeconds);
    // The float must be set before `keepClearOf`, which reads its start, end and path.
    popUp->get<GUIFloat_Script>()->Float(pos, up, left, wait, floatSeconds, restSeconds, floatDistance);
    popUp->get<GUIStack_Script>()->keepClearOf(Message_Score_Pool, namesShown(*popUp->getAbove<ui::Canvas>()));
    popUp->get<GUIFadeNearObject_Script>()->fadeNearThisObject = Soccer::ball ? &Soccer::ball->object() : nullptr;
}

}

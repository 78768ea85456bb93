/*
 * Finds interface objects by pattern among those that the game shows, and checks how their texts
 * are drawn. `findShown` filters the shown objects, `findReachable` picks the first that a touch
 * would get to, and `tryAwait` repeats that frame after frame until the find rests. `await` turns
 * a vain wait into a failure with its reason, and `tap` touches what `await` returns. Those last
 * three run the game, while the others look at it as it stands.
 */
#include "driver/eyes.h"

#include "driver/hands.h"
#include "engine/core/objects/object.h"
#include "engine/render/graphics.h"
#include "engine/text/unicode.h"
#include "engine/ui/graphics/text.h"

#include <charconv>

namespace driver {
namespace {

constexpr float patience = 15;

bool isWithin(const Object* object, const Object* ancestor)
{
    return object && (object == ancestor || isWithin(object->parent(), ancestor));
}

bool hasPath(const Object& object, std::string_view pattern)
{
    // Without a slash `rfind` gives npos, and npos + 1 wraps to 0, so the whole pattern is
    // compared with the name.
    const std::size_t slash = pattern.rfind('/');
    if (object.name != pattern.substr(slash + 1))
        return false;
    if (slash == pattern.npos)
        return true;
    // Levels between may be left out of the pattern: `Shop/Buy` also matches `Shop/Panel/Buy`.
    for (const Object* ancestor = object.parent(); ancestor; ancestor = ancestor->parent()) {
        if (hasPath(*ancestor, pattern.substr(0, slash)))
            return true;
    }
    return false;
}

bool matches(const ui::ShownObject& shown, std::string_view pattern)
{
    constexpr std::string_view byText = "text:";
    if (pattern.starts_with(byText))
        return unicode::toUpper(shown.text) == unicode::toUpper(pattern.substr(byText.size()));
    return hasPath(*shown.object, pattern);
}

std::string whatIsInTheWay(std::string_view pattern)
{
    const std::vector<ui::ShownObject> found = findShown(pattern);
    if (found.empty())
        return "is not shown";
    // It can be reached now, so what it lacked during the wait was enough frames at rest. Of
    // several matches the one drawn last is explained.
    if (isWithinReach(found.back()))
        return "does not come to rest";
    const Ref<Object> cover = ui::touchTarget(found.back().visibleRect.centre());
    return cover ? "is covered by " + cover->path() : "catches no touch";
}

}

std::vector<ui::ShownObject> findShown(std::string_view pattern)
{
    std::size_t place = 0;
    if (const std::size_t bracket = pattern.rfind('['); bracket != pattern.npos && pattern.ends_with(']')) {
        // `Row[2]` gives place 2 and the pattern `Row`. Reading stops at the closing bracket;
        // without a number the place stays 0, which stands for every match.
        std::from_chars(pattern.data() + bracket + 1, pattern.data() + pattern.size(), place);
        pattern = pattern.substr(0, bracket);
    }

    std::vector<ui::ShownObject> found = ui::shownObjects();
    std::erase_if(found, [&](const ui::ShownObject& shown) { return !matches(shown, pattern); });
    if (place == 0)
        return found;
    // Places count from 1, and one beyond the last match gives an empty list.
    return place <= found.size() ? std::vector{found[place - 1]} : std::vector<ui::ShownObject>();
}

bool isWithinReach(const ui::ShownObject& shown)
{
    const Vec2 centre = shown.visibleRect.centre();
    const Ref<Object> control = ui::controlAt(centre);
    // Either the touch lands on the object or something inside it, or the object is itself a part,
    // such as a label, of the control found there.
    return isWithin(ui::touchTarget(centre).get(), shown.object.get()) ||
           (control && isWithin(shown.object.get(), control.get()));
}

std::optional<ui::ShownObject> findReachable(std::string_view pattern)
{
    const std::vector<ui::ShownObject> found = findShown(pattern);
    const auto reachable = std::ranges::find_if(found, isWithinReach);
    return reachable == found.end() ? std::nullopt : std::optional(*reachable);
}

std::optional<ui::ShownObject> tryAwait(std::string_view pattern, float seconds)
{
    constexpr int framesAtRest = 3;
    std::optional<ui::ShownObject> target;
    int stillFrames = 0;
    const auto hasSettled = [&] {
        // Keeps the previous find for comparison. The first has none before it, so rest takes four
        // finds in a row, each less than 0.05 pixels from the last: at least 3 frames, or 0.1 s. A
        // frame without a find starts the count again.
        const auto last = std::exchange(target, findReachable(pattern));
        const bool isStill = last && target && distance(last->rect.centre(), target->rect.centre()) < 0.05f;
        stillFrames = isStill ? stillFrames + 1 : 0;
        return stillFrames >= framesAtRest;
    };
    return waitUntil(hasSettled, seconds) ? target : std::nullopt;
}

ui::ShownObject await(std::string_view pattern)
{
    if (const std::optional<ui::ShownObject> target = tryAwait(pattern, patience))
        return *target;
    throw Failure(fmt::format("{} {}", pattern, whatIsInTheWay(pattern)));
}

void tap(std::string_view pattern)
{
    tap(await(pattern).visibleRect.centre());
}

bool showsText(std::string_view part)
{
    const std::string wanted = unicode::toUpper(part);
    return std::ranges::any_of(ui::shownObjects(), [&](const ui::ShownObject& shown) {
        return unicode::toUpper(shown.text).find(wanted) != wanted.npos;
    });
}

std::vector<std::string> textsThatDoNotFit()
{
    std::vector<std::string> lines;
    for (const ui::ShownObject& shown : ui::shownObjects()) {
        if (shown.textOverflows || shown.isTextCut)
            lines.push_back(fmt::format("\"{}\" in {}", shown.text, shown.object->path()));
    }
    return lines;
}

int pixelsChangedOutside(const gfx::Picture& one, const gfx::Picture& other, const Rect& inside)
{
    // Less than this in every channel is the rounding of a glyph's all but clear fringe.
    constexpr int clearly = 8;
    // A rectangle at (10, 10) of 20 by 5 grows to one at (9, 9) of 22 by 7.
    const Rect grown{inside.x - 1, inside.y - 1, inside.width + 2, inside.height + 2};
    int changed = 0;
    // Pictures of different sizes are compared only where they overlap.
    for (int y = 0; y < std::min(one.size.y, other.size.y); ++y) {
        for (int x = 0; x < std::min(one.size.x, other.size.x); ++x) {
            const gfx::Pixel a = one.at(x, y), b = other.at(x, y);
            const bool differs =
                std::abs(a.r - b.r) >= clearly || std::abs(a.g - b.g) >= clearly || std::abs(a.b - b.b) >= clearly;
            changed += differs && !grown.contains({x + 0.5f, y + 0.5f});
        }
    }
    return changed;
}

int pixelsInkedOutside(const ui::ShownObject& shown, const gfx::Picture& drawn)
{
    ui::Text* text = shown.object ? shown.object->tryGet<ui::Text>() : nullptr;
    if (!text || !text->isEnabled())
        return 0;
    // The text is hidden for one capture and no frame is run, so that only its own ink differs.
    // `drawn` has to show the same frame, or other movement would be counted as ink.
    text->setEnabled(false);
    const gfx::Picture without = gfx::capture();
    text->setEnabled(true);
    return pixelsChangedOutside(drawn, without, shown.rect);
}

void saveScreenshot(const std::filesystem::path& file)
{
    if (!gfx::capture().savePng(file))
        throw Failure("cannot write " + file.string());
}

}

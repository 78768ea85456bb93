/*
 * Runs the advert as a timed card: show keeps the callback and resets the clock, update advances
 * it, and finish hides the card and reports the result.
 */
#include "services/local/house_adverts.h"

#include "engine/core/clocks.h"
#include "engine/ui/box.h"
#include "engine/ui/graphics/text.h"

namespace services {

void HouseAdverts::show(std::string_view placement, std::function<void(Result)> onResult)
{
    if (!isReady(placement)) {
        if (onResult)
            onResult(Result::Failed);
        return;
    }
    onResult_ = std::move(onResult);
    shownFor_ = 0;
    card->setActive(true);
}

void HouseAdverts::update()
{
    if (!isShowing())
        return;

    shownFor_ += clocks::frameTime();
    progress->anchorMax.x = maths::clamp01(shownFor_ / seconds);
    // Rounded up and held at 1 or more: 5.2 seconds left show as 6, and 0 is not shown.
    countdown->text = std::to_string(std::max(maths::ceilToInt(seconds - shownFor_), 1));
    if (shownFor_ >= seconds)
        finish(Result::Finished);
}

void HouseAdverts::finish(Result result)
{
    card->setActive(false);
    // The callback is taken out before it runs, and the card is already off, so it can start
    // another advert without losing that one's callback.
    if (const auto onResult = std::exchange(onResult_, nullptr))
        onResult(result);
}

}

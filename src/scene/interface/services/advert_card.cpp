/*
 * Builds the advert that covers the whole interface and hands the provider the parts it has to
 * reach later: the card, the countdown's text and the box of the progress fill. A component on the
 * same canvas adds up its own time and moves the bubbles and the bottle from it, so its reference
 * to the bottle must be set before its first update. The canvas is left inactive for the provider
 * to show.
 */
#include "scene/interface/services/service_views.h"

#include "engine/core/clocks.h"
#include "engine/core/random.h"
#include "engine/ui/box.h"
#include "engine/ui/canvas.h"
#include "scene/interface/kit.h"
#include "services/local/house_adverts.h"

namespace scene {
namespace {

using namespace kit;

constexpr int aboveTheInterface = 50;
constexpr int bubbleCount = 22;
constexpr Color lime = Color::bytes(196, 220, 110);
constexpr Color orange = Color::bytes(248, 164, 70);

/// Rocks the bottle and lets the bubbles rise.
class Fizz : public Component {
public:
    struct Bubble {
        Ref<ui::Box> box;
        float speed, head;
    };

    Ref<Object> bottle;
    std::vector<Bubble> bubbles;

    void update() override
    {
        constexpr float climb = 1400;
        seconds_ += clocks::frameTime();
        // The sine runs from -1 to 1, so the tilt swings between -15 and -1 degrees about a lean
        // of -8.
        bottle->setLocalEuler({0, 0, 7 * std::sin(2.4f * seconds_) - 8});
        // The height is worked out afresh from the time, not added to. A bubble with head 0.5 and
        // speed 0.1 is at 1.1 after six seconds, which wraps to 0.1 and puts it at 140.
        for (const Bubble& bubble : bubbles)
            bubble.box->position.y = maths::repeat(bubble.head + bubble.speed * seconds_, 1) * climb;
    }

private:
    float seconds_ = 0;
};

void authorBubbles(ui::Image& ground, Fizz& fizz)
{
    // The seed is constant, so the bubbles come out alike each time. Another draw put between
    // these would change all that follow.
    rng::Stream random(7);
    for (int i = 0; i < bubbleCount; ++i) {
        // The middle of one of 22 equal columns: 0.023 for the first bubble, 0.977 for the last.
        const float size = random.real(20, 72), across = (i + 0.5f) / bubbleCount;
        ui::Image& bubble = patch(ground, "Bubble", Place().across(across, across).width(size).bottom(size, -80),
                                  colors::white.withAlpha(0.3f), fullyRound);
        bubble.stroke = 4;
        // Speed is in climbs per second, so a whole climb takes between 5 and 12.5 seconds.
        fizz.bubbles.push_back({bubble.box(), random.real(0.08f, 0.2f), random.real(0, 1)});
    }
}

Object& authorBottle(Parent parent)
{
    Object& bottle = holder(&parent.object, "Bottle", Place().centre(190, 460));
    patch(bottle, "Neck", Place().top(120, 40).width(84), orange, 24);
    patch(bottle, "Spout", Place().top(36).width(44), theme::offWhite, 10);
    patch(bottle, "Cap", Place().top(48, 26).width(100), theme::deepSlate, 12);
    // The neck reaches 160 down and the body starts at 108, so the body, made later, hides the
    // neck's rounded foot.
    ui::Image& body = patch(bottle, "Body", Place().cutTop(108), orange, 56);
    body.shadow = 12;
    ui::Image& band = patch(body, "Band", Place().height(150), theme::deepSlate, 0);
    icon(band, "Bolt", Place().centre(124, 124), "bolt", theme::yellow);
    patch(body, "Shine", Place().left(14, 22).top(64, 28), colors::white.withAlpha(0.55f), fullyRound);
    return bottle;
}

}

void authorAdvertCard(services::HouseAdverts& adverts)
{
    Object& canvas = stage::create("Advert");
    canvas.add<ui::Canvas>(aboveTheInterface);
    canvas.setActive(false);
    adverts.card = canvas;
    Fizz& fizz = canvas.add<Fizz>();

    ui::Image& ground = patch(canvas, "Ground", {}, lime, 0);
    ground.tintBelow = {0.55f, 0.86f, 1};
    // Keeps taps on the advert from reaching the interface beneath it.
    ground.catchesTouches = true;
    authorBubbles(ground, fizz);

    ui::Image& halo = patch(
        ground, "Halo", {Place().down(0.37f, 0.37f).centre(540, 540), Place().across(0.28f, 0.28f).centre(540, 540)},
        colors::white.withAlpha(0.28f), fullyRound);
    fizz.bottle = authorBottle(halo);

    ui::Image& words = panel(
        ground, "Words", {Place().down(0.72f, 0.72f).centre(600, 250), Place().across(0.73f, 0.73f).centre(540, 280)},
        theme::deepSlate);
    label(words, "Brand", Place().inset(24, 8).top(136), theme::banner.sized(124).in(theme::yellow), "Zorvane Fizz");
    keyedLabel(words, "Slogan", Place().inset(32, 16).cutTop(120), theme::paragraph.sized(34), "S_Advert_Slogan");

    ui::Image& tag = patch(ground, "Tag", Place().left(220, 24).top(56, 32), theme::deepSlate, fullyRound);
    keyedLabel(tag, "Text", Place().inset(20, 0), theme::body, "S_Advert_Label");
    ui::Image& clock = patch(ground, "Countdown", Place().right(72, 24).top(72, 24), theme::deepSlate, fullyRound);
    adverts.countdown = label(clock, "Text", {}, theme::title);

    button(ground, "Button_AdvertSkip", Place().right(240, 24).bottom(theme::touchTarget, 40),
           {"S_Advert_Skip", "skip_next", theme::offWhite}, [provider = Ref(adverts)] { provider->skip(); });
    ui::Image& track = patch(ground, "Progress", Place().bottom(14), theme::deepSlate, 0);
    // Both anchors start at the left edge, so the fill has no width until the right one is moved.
    adverts.progress = patch(track, "Fill", Place().across(0, 0), theme::yellow, 0).box();
}

}

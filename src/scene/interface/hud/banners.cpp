#include "menus/widgets/effects.h"
#include "scene/interface/hud/faces.h"
#include "scene/interface/screens.h"

namespace scene {

using namespace kit;
using enum g_ScreenSide;

namespace {

// High on the screen and open to touches: play goes on beneath the practice's. A wide screen has no room above the
// play, so there they stand beside it.
const Placing bannerPlace{Place().width(440).top(144, 264), Place().left(384, 96).top(112, 224)};

// The sea's colour, which stands out against both the grass and the stands.
constexpr Color bannerTop = Color::bytes(22, 158, 170);

ui::Image& banner(Object& canvas, std::string name, Color accent)
{
    ui::Image& ground = patch(canvas, std::move(name), bannerPlace, bannerTop, 24);
    ground.tintBelow = {0.6f, 0.68f, 0.76f};
    ground.shadow = 14;
    slides(ground, LEFT, RIGHT);
    patch(ground, "Rim", Place().inset(7), accent, 18).stroke = 3;
    label(ground, "Lumatype_Text", Place().inset(40, 12), theme::banner.sized(80).in(colors::white)).style.lineSpacing =
        0.92f;
    return ground;
}

void scorer(Object& canvas)
{
    // Under the banner of an upright screen it would hide the ball in the net.
    const Placing placing{Place().width(440).bottom(88, 280), bannerPlace.landscape->bottom(88, -96)};
    ui::Image& ground = patch(canvas, "Message_Scorer", placing, theme::offWhite, 20);
    ground.shadow = 10;
    slides(ground, RIGHT, LEFT);
    icon(ground, "Icon", Place().left(48, 20).height(48), "sports_soccer", theme::deepSlate);
    const Place lines = Place().inset(theme::margin, theme::grid).cutLeft(68);
    label(ground, "Lumatype_Text_Scorer", lines.top(42), theme::heading.sized(38).left());
    label(ground, "Lumatype_Text_Assister", lines.bottom(30), theme::body.sized(24).left().in(theme::slate));
}

/// Stuck on the banner's left end.
void emoji(Object& canvas, std::string_view name, gfx::SpriteRef (*frame)(int), g_ScreenSide from)
{
    const Placing placing = within(bannerPlace, [](Place p) { return p.left(144, -80).height(144); });
    const gfx::SpriteRef first = frame(0);
    ui::Image& face = picture(canvas, fmt::format("GUISwap_Emoji_{}", name), placing, first);
    face.object().setLocalEuler({0, 0, 10});
    slides(face, from, RIGHT);
    GUISwap_Script& cycle = face.object().add<GUISwap_Script>();
    cycle.sprite_01 = first;
    cycle.sprite_02 = frame(1);
}

}

void authorBanners(Object& canvas)
{
    banner(canvas, "Message_Match", theme::yellow).object().get<GUIMove_Script>()->callbackOnExit = true;
    banner(canvas, "Message_HalfTime", theme::offWhite);
    scorer(canvas);

    emoji(canvas, "Happy", faces::happy, LEFT);
    emoji(canvas, "Sad", faces::sad, LEFT);
    emoji(canvas, "Sunglasses", faces::smug, LEFT);
    emoji(canvas, "Cheeky", faces::cheeky, LEFT);
    emoji(canvas, "Shades", faces::shades, TOP);
}

}

#include "scene/interface/career/career_screens.h"

using namespace scene::kit;

namespace scene::career {

namespace {

/// Scraps in the palette's colours, thrown round the card.
void confetti(ui::Image& card)
{
    constexpr Color inks[] = {theme::yellow, theme::sky, theme::coral, theme::olive, theme::lilac, theme::offWhite};
    constexpr int scraps = 72;
    constexpr float goldenAngle = 2.39996f;
    Object& all = holder(&card.object(), "Confetti");
    for (int i = 0; i < scraps; ++i) {
        // Outwards along a spiral, pushed to the card's square edge so that none lies on the words.
        const Vec2 way{std::cos(goldenAngle * i), std::sin(goldenAngle * i)};
        const Vec2 share = 0.5f + way / std::max(std::abs(way.x), std::abs(way.y)) * (0.5f + 0.006f * i);
        patch(all, "Scrap", Place{share, share}.centre(12 + i % 3 * 3, 22 + i % 4 * 3), inks[i % std::size(inks)], 3)
            .object()
            .setLocalEuler({0, 0, 47.0f * i});
    }
}

}

void authorStageMessage(Object& canvas)
{
    // Low enough to clear the sharing buttons upright, and an achievement's pop-up when turned.
    ui::Image& card =
        panel(canvas, "Screen_Tournament_Message",
              {Place().centre(640, 480).moved(0, -100), Place().centre(760, 432).moved(0, -24)}, theme::deepSlate);
    card.cornerRadius = 20;
    card.shadow = 24;
    patch(card, "Rim", Place().inset(theme::grid), theme::sky, 14).stroke = 3;
    confetti(card);

    ui::Image& emblem = panel(card, "Emblem", Place().top(136, -56).width(176), theme::offWhite);
    picture(emblem, "Image_Flag", Place().inset(theme::grid));
    ui::Image& laurels = group(emblem, "Laurels");
    for (int step = 0; step < 3; ++step) {
        const float size = 64 - 12.0f * step, distance = 132 + 60.0f * step;
        for (const float side : {-1.0f, 1.0f})
            icon(laurels, "Star", Place().centre(size, size).moved(side * distance, -32), "star", theme::yellow)
                .readableOn = card;
    }

    // A message that names the next match is four lines long; one that ends the career makes room for the score.
    const Place words = Place().inset(32, 24).cutTop(88);
    label(card, "Lumatype_Text_Tournament_Message", words, theme::title.sized(60).top());
    label(card, "Lumatype_Text_Tournament_Score", words.bottom(120), theme::title.in(theme::yellow));
}

}

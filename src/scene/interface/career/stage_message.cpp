#include "scene/interface/career/career_screens.h"

using namespace scene::kit;

namespace scene::career {

void authorStageMessage(Object& canvas)
{
    // Low enough to clear the sharing buttons upright, and an achievement's pop-up when turned.
    ui::Image& card =
        panel(canvas, "Screen_Tournament_Message",
              {Place().centre(640, 480).moved(0, -100), Place().centre(760, 432).moved(0, -24)}, theme::deepSlate);
    card.cornerRadius = 20;
    card.shadow = 24;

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

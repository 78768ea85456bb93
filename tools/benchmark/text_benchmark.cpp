#include "engine/text/font.h"
#include "engine/text/text_layout.h"

#include <benchmark/benchmark.h>

namespace {

/// Lays out the texts of one kind as a screen's labels do when they change, each in the room of a list row.
void laidOutText(benchmark::State& state)
{
    static const std::vector<std::vector<std::string_view>> kinds = {
        {"Borussia Unterhinterwaldkirchen", "Ziggy Quill", "WORLD CLASS GOALKEEPER", "71.15M", "Goalkeeping",
         "A longer sentence that has to break into several lines to fit in its room."},
        {"ผู้รักษาประตูของทีมชาติ", "足球 體", "サッカー", "Жёлтый", "Ελλάδα", "Tiếng Việt"},
        {"محمد عبد الله 10", "שלום כהן", "राहुल शर्मा", "Ali محمد", "ნიკა ბერიძე"},
    };
    const std::vector<std::string_view>& texts = kinds.at(static_cast<std::size_t>(state.range(0)));
    const TextStyle style{fonts::find("Fonts/BebasNeue SDF")};
    for (const std::string_view text : texts)
        layOutText(text, style, {300, 60}); // Each typeface opens on its first use.

    for (auto _ : state) {
        for (const std::string_view text : texts)
            benchmark::DoNotOptimize(layOutText(text, style, {300, 60}));
    }
    state.SetItemsProcessed(static_cast<std::int64_t>(state.iterations() * texts.size()));
}

BENCHMARK(laidOutText)->ArgName("kind")->DenseRange(0, 2)->Unit(benchmark::kMicrosecond);

}

#include "driver/process.h"

#include <benchmark/benchmark.h>

// The game's state and its peak memory belong to the process, so without a filter each family gets one of its own.
int main(int argc, char** argv)
{
    benchmark::Initialize(&argc, argv);
    if (benchmark::ReportUnrecognizedArguments(argc, argv))
        return EXIT_FAILURE;

    const auto measure = [](const std::string& filter) {
        return benchmark::RunSpecifiedBenchmarks(filter) > 0 ? EXIT_SUCCESS : EXIT_FAILURE;
    };
    if (const std::string filter = benchmark::GetBenchmarkFilter(); !filter.empty())
        return measure(filter);

    bool allRan = true;
    for (const char* family :
         {"wholeMatch", "drawnFrame", "startUp", "afterMatch", "replaceEntry", "twentyMatches", "laidOutText"})
        allRan &= driver::succeeded(driver::spawn([&] { return measure(family); }));
    return allRan ? EXIT_SUCCESS : EXIT_FAILURE;
}

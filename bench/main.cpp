// Without an argument, prints the whole table. With the name of a scenario, runs just that on the current
// display and prints its figures, which is also the way to profile one.

#include "Report.h"
#include "Scenarios.h"

#include <QGuiApplication>

#include <functional>
#include <iostream>
#include <map>

namespace {

const std::map<std::string_view, std::function<bench::Figures()>> SCENARIOS{
    {"scroll", [] { return bench::scrollCategory(100); }},
    {"scroll-long", [] { return bench::scrollCategory(10'000); }},
    {"scroll-baseline", bench::scrollBaseline},
    {"batches", bench::countBatches},
    {"batches-baseline", bench::countBaselineBatches},
    {"still", bench::watchStillCategory},
    {"screens", bench::buildScreens},
    {"round-trips", [] { return bench::makeRoundTrips(500); }},
};

int runScenario(std::string_view name)
{
    if (name.starts_with("batches"))
        qputenv("QSG_RENDERER_DEBUG", "render");
    if (const auto scenario = SCENARIOS.find(name); scenario != SCENARIOS.end()) {
        bench::print(scenario->second());
        return EXIT_SUCCESS;
    }
    std::cerr << "The scenarios are:\n";
    for (const auto& scenario : SCENARIOS)
        std::cerr << "  " << scenario.first << '\n';
    return EXIT_FAILURE;
}

} // namespace

int main(int argc, char** argv)
{
    if (argc == 1)
        qputenv("QT_QPA_PLATFORM", "offscreen"); // For the stand-in's fonts.
    const QGuiApplication application(argc, argv);
    if (argc > 1)
        return runScenario(argv[1]);
    bench::printReport();
}

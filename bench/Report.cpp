/*
 * Runs the measurements through one Launcher and prints each result as a table row with its
 * target. The report functions fetch figures by probing both programs or by running named
 * scenarios, and medians smooths those that vary. printRatio and printCount judge a figure against
 * its limit, and printRow writes the line. Names of scenarios and figures must match those used by
 * the processes that are started.
 */
#include "Report.h"

#include "Launcher.h"
#include "Median.h"

#include <iostream>

using namespace Qt::StringLiterals;

namespace bench {

namespace {

using Until = Launcher::Until;
using Run = std::function<Figures()>;

// The item class decides when a first frame counts. The probe compares it with the names in the
// meta-object system, so a renamed class needs a change here.
const Launcher::Program TAVOLIN{u"tavolin"_s, u"tavolin::HomeScreen"_s};
const Launcher::Program BASELINE{u"tavolin-baseline"_s, u"QQuickListView"_s};

// Cells left empty still print, which keeps the columns in line.
struct Row {
    QString measure;
    QString figure;
    QString reference;
    QString ratio;
    QString target;
    bool met = false;
};

struct Unit {
    QString symbol;
    int decimals = 0;

    QString format(double value) const { return QString::number(value, 'f', decimals) + symbol; }
};

void printRow(const Row& row)
{
    const QStringList cells{row.measure, row.figure, row.reference,
                            row.ratio,   row.target, row.met ? u"met"_s : u"**missed**"_s};
    std::cout << "| " << cells.join(u" | ").toStdString() << " |" << std::endl;
}

void printRatio(const QString& measure, double figure, double reference, const Unit& unit, double limit)
{
    const Unit times{u" ×"_s, 2};
    printRow({measure, unit.format(figure), unit.format(reference), times.format(figure / reference),
              u"at most "_s + times.format(limit), figure / reference <= limit});
}

// The limit holds in both directions: where it is 0, a count of -3 misses it just as 3 does.
void printCount(const QString& measure, double count, int limit, const QString& reference = {})
{
    printRow({.measure = measure,
              .figure = QString::number(count),
              .reference = reference,
              .target = limit == 0 ? u"0"_s : u"at most %1"_s.arg(limit),
              .met = std::abs(count) <= limit});
}

/// The median of every figure of each run. The runs take turns, so that a busy spell falls on all alike.
QList<Figures> medians(int rounds, const QList<Run>& runs)
{
    // For each run, the values gathered under each figure's name.
    QList<QMap<QString, QList<double>>> samples(runs.size());
    // With 3 rounds of 3 runs the turns go from 0 to 8, and turn 4 is the second go of run 1.
    for (int turn = 0; turn < rounds * runs.size(); ++turn) {
        const Figures figures = runs[turn % runs.size()]();
        for (const auto& [name, value] : figures.asKeyValueRange())
            samples[turn % runs.size()][name] << value;
    }
    QList<Figures> result(runs.size());
    for (int run = 0; run < runs.size(); ++run) {
        for (const auto& [name, values] : samples[run].asKeyValueRange())
            result[run][name] = median(values);
    }
    return result;
}

// The result holds Tavolin at index 0 and the baseline at index 1.
QList<Figures> probeBoth(const Launcher& launcher, int rounds, Until until)
{
    return medians(
        rounds,
        {[&] { return launcher.probe(TAVOLIN, until); }, [&] { return launcher.probe(BASELINE, until); }});
}

void reportStart(const Launcher& launcher)
{
    const QList<Figures> rest = probeBoth(launcher, 1, Until::Rest); // Fills the caches on disk too.
    // These probes stop at the first frame, which makes 11 rounds affordable.
    const QList<Figures> start = probeBoth(launcher, 11, Until::FirstFrame);
    printRatio(u"Process start to the first frame of home"_s, start[0][u"firstFrame"_s],
               start[1][u"firstFrame"_s], {u" ms"_s}, 1);

    // Memory is compared on this second visit, when both programs find the caches that the earlier
    // probes filled.
    const QList<Figures> warmRest = probeBoth(launcher, 1, Until::Rest);
    printRatio(u"Resident memory on home"_s, warmRest[0][u"memory"_s], warmRest[1][u"memory"_s], {u" MB"_s},
               1.15);
    // Takes the worse of the first and the later start, so that neither may keep drawing.
    printCount(u"Frames drawn by a still screen in a second: home"_s,
               std::max(rest[0][u"stillFrames"_s], warmRest[0][u"stillFrames"_s]), 0);
    // The scenario prints a single figure, so first() needs no name.
    printCount(u"The same: category list"_s, launcher.run(u"still"_s).first(), 0);
}

void reportScrolling(const Launcher& launcher)
{
    const auto scenario = [&](const QString& name) { return [&, name] { return launcher.run(name); }; };
    // The order fixes the indexes below: 0 is the list of 100 rows, 1 the baseline and 2 the long
    // list.
    const QList<Figures> times =
        medians(3, {scenario(u"scroll"_s), scenario(u"scroll-baseline"_s), scenario(u"scroll-long"_s)});
    const Unit unit{u" ms"_s, 2};
    printRatio(u"UI-thread time per frame, scrolling the category list"_s, times[0].first(), times[1].first(),
               unit, 1);
    // Tavolin is compared with itself here: a hundred times the rows may cost at most a fifth more
    // per frame.
    printRatio(u"The same with 10,000 rows, against 100"_s, times[2].first(), times[0].first(), unit, 1.2);
}

void reportBatches(const Launcher& launcher)
{
    const Figures batches = launcher.run(u"batches"_s);
    printCount(u"Batches per frame: home"_s, batches[u"home"_s], 8);
    // The baseline's count is shown for comparison only and has no part in the verdict.
    printCount(u"The same: category list with pictures"_s, batches[u"category"_s], 16,
               QString::number(launcher.run(u"batches-baseline"_s).first()));
}

void reportScreens(const Launcher& launcher)
{
    const Figures times = launcher.run(u"screens"_s);
    // The map's iterators yield values, so this finds the longest time, and key() then names its
    // screen. The launcher refuses an empty result, so there is always one.
    const auto slowest = std::max_element(times.begin(), times.end());
    printRow({.measure = u"UI-thread time to build a screen: the slowest of %1, `%2`"_s.arg(times.size())
                             .arg(slowest.key()),
              .figure = Unit{u" ms"_s, 1}.format(*slowest),
              .target = u"at most 16 ms"_s,
              .met = *slowest <= 16});
}

void reportRoundTrips(const Launcher& launcher)
{
    const Figures growth = launcher.run(u"round-trips"_s);
    printCount(u"500 round trips home, list, offer, home: more live objects"_s, growth[u"objects"_s], 0);
    // Unlike the object count, memory may shrink and still meet its target.
    printRow({.measure = u"The same: more resident memory"_s,
              .figure = Unit{u" MB"_s, 1}.format(growth[u"memory"_s]),
              .target = u"under 5 MB"_s,
              .met = growth[u"memory"_s] < 5});
}

} // namespace

void printReport()
{
    // Shared by all the reports, so that the home folder and its caches last from one to the next.
    const Launcher launcher;
    std::cout << "| Measure | Tavolin | Baseline | Ratio | Target | |\n|---|--:|--:|--:|---|---|"
              << std::endl;
    // The order here is the order of the rows in the table.
    for (const auto report : {reportStart, reportScrolling, reportBatches, reportScreens, reportRoundTrips})
        report(launcher);
}

} // namespace bench

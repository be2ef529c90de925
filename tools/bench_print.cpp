// Cost of the reports: a standard box score of a 2,000-event match and a
// 30-page shot chart, written as PDF files, against the same reports of an
// empty match measured in the same run. Prints medians and ratios.

#include "../tests/print/printfixture.h"

#include "core/db.h"
#include "print/printcontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>
#include <functional>
#include <vector>

namespace {
// Odd, so the median is a real middle value: the fifth of nine sorted times.
constexpr int kRounds = 9;

double MedianMs(const std::function<bool()>& pRun) {
    std::vector<double> times;
    for (int i = 0; i < kRounds; ++i) {
        QElapsedTimer timer;
        timer.start();
        if (!pRun()) {
            std::fprintf(stderr, "bench_print: a run failed\n");
            return -1;
        }
        times.push_back(timer.nsecsElapsed() / 1e6);
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

// A match in its own season: pPlayers registered players per team and
// pEvents recorded events.
bool Build(PrintFixture* pFixture, int pPlayers, int pEvents) {
    // Each step needs the one before it: the fixture, then the players, then the match, then its
    // events. The first failure ends the build.
    if (!pFixture->Build()) {
        return false;
    }
    for (int i = 0; i < pPlayers; ++i) {
        // Both teams get the same shirt numbers, counted from 4: with 14 players they run from 4
        // to 17. A negative result from AddPlayer means failure.
        if (pFixture->AddPlayer(pFixture->team1, QString::number(i + 4),
                                QStringLiteral("球员%1").arg(i)) < 0 ||
            pFixture->AddPlayer(pFixture->team2, QString::number(i + 4),
                                QStringLiteral("Player %1").arg(i)) < 0) {
            return false;
        }
    }
    return pFixture->CreateMatch() && (pEvents == 0 || pFixture->PlaySample(pEvents));
}

// The controller is built once, outside the timed runs, so only SavePdf is measured. It works on
// raw pointers into the fixture, which must outlive it. Each run writes to the same path.
double Report(PrintFixture& pFixture, PrintStyle pStyle, const QString& pFile) {
    PrintController controller(pFixture.match.get(), pFixture.stats1.get(), pFixture.stats2.get(),
                               pFixture.events.get());
    return MedianMs([&] { return controller.SavePdf(pFile, pStyle); });
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // Set before the application and the database start, so that the run uses the temporary home
    // and not the user's.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    QApplication app(argc, argv);
    if (!Db::Initialize()) {
        std::fprintf(stderr, "bench_print: no database\n");
        return 1;
    }
    const QString out = home.filePath(QStringLiteral("bench.pdf"));

    const double commit = MedianMs([] { return Db::Transaction() && Db::Commit(); });

    PrintFixture empty;
    PrintFixture full;
    // The 14 players per team go with the 30 pages used further down: 28 players more than in the
    // empty match, and 28 pages more than its 2. The page count is not measured, so a change here
    // needs the printed texts and the division by 30 changed too.
    if (!Build(&empty, 0, 0) || !Build(&full, 14, 2000)) {
        std::fprintf(stderr, "bench_print: cannot build the matches\n");
        return 1;
    }
    const double emptyStandard = Report(empty, PrintStyle::Standard, out);
    const double fullStandard = Report(full, PrintStyle::Standard, out);
    const double emptyHotspots = Report(empty, PrintStyle::Hotspots, out); // 2 pages
    const double fullHotspots = Report(full, PrintStyle::Hotspots, out);   // 30 pages

    std::printf("median of %d runs, PDF written to a file\n", kRounds);
    std::printf("%-44s %9.2f ms\n", "bare SQLite commit (baseline)", commit);
    std::printf("%-44s %9.2f ms\n", "standard box score, empty match (baseline)", emptyStandard);
    std::printf("%-44s %9.2f ms  x%.2f of empty  (limit 200 ms)\n",
                "standard box score, 2,000 events", fullStandard, fullStandard / emptyStandard);
    std::printf("%-44s %9.2f ms\n", "shot chart, empty match, 2 pages (baseline)", emptyHotspots);
    std::printf("%-44s %9.2f ms  x%.2f of empty, %.2f ms/page  (limit 1000 ms)\n",
                "shot chart, 2,000 events, 30 pages", fullHotspots, fullHotspots / emptyHotspots,
                fullHotspots / 30);
    // The limits are absolute times, not ratios, and a time equal to the limit is already over it.
    // The exit code 2 tells a slow report from a setup that failed, which returns 1.
    const bool ok = fullStandard < 200 && fullHotspots < 1000;
    std::printf("%s\n", ok ? "within limits" : "OVER LIMIT");
    return ok ? 0 : 2;
}

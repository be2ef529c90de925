// Cost of one scoreboard document of 50 changes against the real main
// window, as a ratio to a bare SQLite commit of one event row measured in the
// same run; and the commits it costs (one per document).

#include "../tests/live/livefixture.h"
#include "app/application.h"
#include "scorelink/vantor/vantorcommunicator.h"
#include "scorelink/vantor/vantorcontroller.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QTemporaryDir>
#include <algorithm>
#include <cstdio>

namespace {
// Drops all messages, so that writing log lines does not add to the measured times.
void Quiet(QtMsgType, const QMessageLogContext&, const QString&) {}

// 50 changes: 25 fouls and 25 scores spread over ten players of each side.
QByteArray Document(int round) {
    // Builds the text of one document: the SetValue commands collected in display, followed by a
    // table of ten players for each side. The round number goes into the values, so successive
    // documents bring changes and not repeats.
    QString display;
    QString tableA = QStringLiteral("<table name=\"TeamAPlayerTable\">");
    QString tableB = QStringLiteral("<table name=\"TeamBPlayerTable\">");
    for (int n = 1; n <= 10; ++n) {
        // Players 1 to 5 of each side carry the mark, 6 to 10 an empty field.
        const QString mark = n <= 5 ? QStringLiteral("*") : QString();
        tableA += QStringLiteral("<command type=\"AddTableData\" value=\"0,%1,x,P,,,,%2\"/>")
                      .arg(n)
                      .arg(mark);
        tableB += QStringLiteral("<command type=\"AddTableData\" value=\"0,%1,x,P,,,,%2\"/>")
                      .arg(n)
                      .arg(mark);
    }
    for (int i = 0; i < 25; ++i) {
        const QString side = i % 2 ? QStringLiteral("TeamB") : QStringLiteral("TeamA");
        const int player = i % 10 + 1;
        // The foul count stays within 0 to 4 and moves with the round: for i = 0 it is 1 in round
        // 1, 4 in round 4 and 0 in round 5. So a count can also fall from one document to the
        // next.
        display += QStringLiteral("<command type=\"SetValue\" name=\"%1:Player%2:%3\" "
                                  "value=\"%4\"/>")
                       .arg(side)
                       .arg(player)
                       .arg(QStringLiteral("Foul"))
                       .arg((round + i) % 5);
        // Scores rise by 2 per round: for i = 2 the value is 4 in round 1 and 6 in round 2.
        display += QStringLiteral("<command type=\"SetValue\" name=\"%1:Player%2:%3\" "
                                  "value=\"%4\"/>")
                       .arg(side)
                       .arg(player)
                       .arg(QStringLiteral("Score"))
                       .arg(2 * round + i % 3);
    }
    return (QStringLiteral("<v><scoreboard><display name=\"DispScore\">") + display +
            QStringLiteral("</display>") + tableA + QStringLiteral("</table>") + tableB +
            QStringLiteral("</table></scoreboard></v>"))
        .toUtf8();
}
} // namespace

int main(int argc, char** argv) {
    QTemporaryDir home;
    // The paths and the platform must be set before the Application is constructed, which reads
    // the platform when it starts.
    qputenv("HOME", home.path().toLocal8Bit());
    qputenv("XDG_CONFIG_HOME", (home.path() + "/.config").toLocal8Bit());
    qputenv("QT_QPA_PLATFORM", "offscreen");
    Application app(argc, argv);
    RegisterTimerMetaTypes();
    EventInfo::RegisterMetaType();
    qInstallMessageHandler(Quiet);
    MsgBox::SetHook([](MsgBox::Kind, const QString&, QMessageBox::StandardButtons,
                       QMessageBox::StandardButton) { return QMessageBox::Ok; });

    const LiveFixture::Match m = LiveFixture::CreateMatch(QStringLiteral("FIBA"), 5, 5);
    auto controller = LiveFixture::Open(m.matchId);
    if (!controller->GetMainWindow()) {
        return 1;
    }
    // The link works on the timers and lists of the open match, so what it is fed reaches the same
    // data as the window. Declared after the controller, it is destroyed before it.
    VantorController link(controller->GetCptTimerManager(), controller->GetShtTimerManager(),
                          controller->GetMatchInfo(), controller->GetTeam1PlayerStatsList(),
                          controller->GetTeam2PlayerStatsList(), controller->GetEventInfoList(), 1);

    // Baseline: one event row inserted and committed on its own.
    const int rounds = 20;
    QElapsedTimer timer;
    QList<qint64> bare;
    for (int i = 0; i < rounds; ++i) {
        // The transaction, the preparation and the commit are all inside this timing, unlike a
        // measurement of the INSERT alone.
        timer.start();
        Db::Transaction();
        QSqlQuery query;
        // The match id -5 marks the baseline rows, so that the DELETE after the loop can remove
        // them without touching the match.
        query.prepare("INSERT INTO event (matchid, period, periodtime, teamid, playerid, "
                      "eventtype, eventresult, shotcourt, shotpositionx, shotpositiony) "
                      "VALUES (-5, 1, 0, -1, -1, 4, 4, 0, 0, 0)");
        query.exec();
        // Releases the statement before the commit, so that it is no longer active when the
        // transaction ends.
        query.finish();
        Db::Commit();
        bare << timer.nsecsElapsed();
    }
    QSqlQuery cleanup;
    cleanup.exec("DELETE FROM event WHERE matchid=-5");
    cleanup.finish();

    // What one event costs through the window, as an operator's click does.
    QList<qint64> single;
    for (int i = 0; i < rounds; ++i) {
        timer.start();
        controller->GetEventInfoList()->AppendEvent(m.matchId, 1, 0, m.team1Id, m.players1.at(0),
                                                    EventInfo::Assist, EventInfo::None, 0, 0, 0);
        single << timer.nsecsElapsed();
        // Runs after the time is taken: repaints and other posted work are handled between the
        // rounds and are not part of the figure. The document loop does the same.
        QApplication::processEvents();
    }

    QList<qint64> documents;
    int events = 0;
    int commits = 0;
    qint64 longest = 0;
    for (int i = 1; i <= rounds; ++i) {
        // The frame is built before the timer starts, so only feeding it is measured.
        const QByteArray frame = VantorCommunicator::BuildFrame(char(0x14), Document(i));
        const int before = controller->GetEventInfoList()->Count();
        const int commitsBefore = Db::CommitCount();
        timer.start();
        link.GetCommunicator()->Feed(frame);
        const qint64 spent = timer.nsecsElapsed();
        documents << spent;
        longest = std::max(longest, spent);
        commits += Db::CommitCount() - commitsBefore;
        // This is a net change: a document that adds five events and removes three counts as 2.
        // The absolute value is needed because the list can also shrink.
        events += std::abs(controller->GetEventInfoList()->Count() - before);
        QApplication::processEvents();
    }
    std::sort(bare.begin(), bare.end());
    std::sort(documents.begin(), documents.end());
    std::sort(single.begin(), single.end());
    // The lists must be sorted by now; of 20 values this takes index 10, the upper of the two
    // middle ones.
    const double singleMedian = double(single.at(rounds / 2));
    const double bareMedian = double(bare.at(rounds / 2));
    const double docMedian = double(documents.at(rounds / 2));
    std::printf("bare commit median        %10.3f ms\n", bareMedian / 1e6);
    std::printf("50-change document median %10.3f ms  (%.1f x a bare commit)\n", docMedian / 1e6,
                docMedian / bareMedian);
    std::printf("one event through the window %7.3f ms  (%.1f x a bare commit)\n",
                singleMedian / 1e6, singleMedian / bareMedian);
    // Divides by the mean net change per document: 200 changes over 20 documents are 10 each, so a
    // median of 30 ms gives 3 ms.
    std::printf("document per net event    %10.3f ms\n",
                docMedian / 1e6 / (double(events) / rounds));
    std::printf("longest document          %10.3f ms (event loop blocked at most this long)\n",
                double(longest) / 1e6);
    std::printf("documents %d, commits %d, net event changes %d\n", rounds, commits, events);
    // Only the number of commits decides the exit code: 20 documents must cost exactly 20 commits.
    // The times are printed but not judged.
    return commits == rounds ? 0 : 1;
}

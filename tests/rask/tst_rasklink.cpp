#include "quorraltest.h"

#include "raskfixture.h"

#include "core/settings.h"
#include "scorelink/rask/raskbasecommunicatethread.h"
#include "scorelink/rask/raskcommunicatecontroller.h"

#include <QElapsedTimer>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <memory>

namespace {
// The reader's first attempt comes a second after the start.
constexpr int kConnectMs = 3000;

std::unique_ptr<RaskCommunicateController> CreateLink(CptTimerManager* pCpt,
                                                      ShtTimerManager* pSht) {
    return std::make_unique<RaskCommunicateController>(pCpt, pSht, nullptr, nullptr, nullptr,
                                                       nullptr);
}

// Milliseconds that deleting the link takes.
qint64 DeleteTimed(std::unique_ptr<RaskCommunicateController>& pLink) {
    QElapsedTimer timer;
    timer.start();
    pLink.reset();
    return timer.elapsed();
}

// Points pLink at pTarget in one step, as a udev by-id link would.
bool Repoint(const QString& pLink, const QString& pTarget) {
    const QString tmp = pLink + QStringLiteral(".new");
    QFile::remove(tmp);
    return QFile::link(pTarget, tmp) && ::rename(qPrintable(tmp), qPrintable(pLink)) == 0;
}
} // namespace

class TestRaskLink : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }
    void init() { TestEnv::ClearUserDir(); }

    // The real reader on a pseudo-terminal named by its full path: what the
    // console writes reaches both managers, a frame split over two polls
    // included, and the link reports itself connected. Frames of digits no
    // console shows are bad frames: dropped whole, statuses and times alike,
    // and the good frames around them pass.
    void consoleOverPty_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("first");
        QTest::addColumn<QString>("rest");
        QTest::addColumn<QString>("published");
        const QString twoFrames = QStringLiteral("G4 g4:3303 S2 s2:240 g4:3302 S4 s4:230");
        QTest::newRow("2012") << "2012"
                              << "00 AB 01 05"
                              << "1E 03 18 00 00 AB 21 05 1E 02 17 00 00" << twoFrames;
        QTest::newRow("2016") << "2016"
                              << "99 01 05 1E"
                              << "03 18 00 0D 0A 21 05 1E 02 17 00 AB CD" << twoFrames;
        // Between two good frames: seconds 99 with tenths 255, tenths 10,
        // seconds 60, a shot clock of 255 and 100 minutes.
        const QString withoutBad = QStringLiteral("G4 g4:3303 S4 s4:240 G5 g5:3302 S5 s5:230");
        QTest::newRow("2012 impossible digits")
            << "2012"
            << "AB 21 05"
            << "1E 03 18 00 00 AB 00 02 63 FF 18 00 00 AB 21 05 1E 0A 18 00 00 "
               "AB 21 05 3C 00 18 00 00 AB 21 05 1E 02 FF 00 00 AB 21 64 00 00 18 00 00 "
               "AB 00 05 1E 02 17 00 00"
            << withoutBad;
        QTest::newRow("2016 impossible digits")
            << "2016"
            << "21 05 1E"
            << "03 18 00 0D 0A 00 02 63 FF 18 00 0D 0A 21 05 1E 0A 18 00 0D 0A "
               "21 05 3C 00 18 00 0D 0A 21 05 1E 02 FF 00 0D 0A 21 64 00 00 18 00 0D 0A "
               "00 05 1E 02 17 00 AB CD"
            << withoutBad;
    }

    void consoleOverPty() {
        QFETCH(QString, model);
        QFETCH(QString, first);
        QFETCH(QString, rest);
        QFETCH(QString, published);
        PtyConsole console;
        QVERIFY(console.Open());
        Settings::SetRaskCom(console.Path());
        Settings::SetRaskVersion(model);

        CptTimerManager cpt;
        ShtTimerManager sht;
        auto link = CreateLink(&cpt, &sht);
        QVERIFY(link->IsExternalTimer());
        QVERIFY(link->GetCommunicateThread());
        QCOMPARE(link->GetCommunicateThread()->objectName(),
                 QStringLiteral("Rask%1CommunicateThread").arg(model));
        QSignalSpy states(link.get(), &ScoreLinkController::OnConnectionStateChanged);
        LinkRecorder recorder(&cpt, &sht);
        QTRY_VERIFY_WITH_TIMEOUT(link->IsConnected(), kConnectMs);
        QCOMPARE(states.count(), 1);
        QCOMPARE(states.at(0).at(0).toBool(), true);

        QVERIFY(console.Write(Hex(first)));
        QTest::qWait(100); // several polls: half a frame gives nothing
        QCOMPARE(recorder.Text(), QString());
        QVERIFY(console.Write(Hex(rest)));
        QTRY_COMPARE(recorder.Text(), published);
        // Quiet polls between the writes are no reason to reconnect.
        QVERIFY(link->IsConnected());
        QCOMPARE(states.count(), 1);

        // Polling, the reader sees the stop flag within a poll.
        QVERIFY(DeleteTimed(link) < 1100);
    }

    // A port that goes away after it opened (the adapter pulled) is closed,
    // reported, retried every second, and opened again once it is back; the
    // half frame read before the loss is not taken for the start of the
    // next one.
    void vanishedPortIsReopened_data() {
        QTest::addColumn<QString>("model");
        QTest::addColumn<QString>("frame");
        QTest::addColumn<QString>("halfFrame");
        QTest::addColumn<QString>("frameAfter");
        QTest::newRow("2012") << "2012"
                              << "AB 01 05 1E 03 18 00 00"
                              << "AB 01 05"
                              << "AB 01 05 1E 02 18 00 00";
        QTest::newRow("2016") << "2016"
                              << "01 05 1E 03 18 00 0D 0A"
                              << "01 05 1E"
                              << "01 05 1E 02 18 00 0D 0A";
    }

    void vanishedPortIsReopened() {
        QFETCH(QString, model);
        QFETCH(QString, frame);
        QFETCH(QString, halfFrame);
        QFETCH(QString, frameAfter);
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("console"));
        auto console = std::make_unique<PtyConsole>();
        QVERIFY(console->Open());
        QVERIFY(Repoint(path, console->Path()));
        Settings::SetRaskCom(path);
        Settings::SetRaskVersion(model);

        CptTimerManager cpt;
        ShtTimerManager sht;
        auto link = CreateLink(&cpt, &sht);
        QSignalSpy states(link.get(), &ScoreLinkController::OnConnectionStateChanged);
        LinkRecorder recorder(&cpt, &sht);
        QTRY_VERIFY_WITH_TIMEOUT(link->IsConnected(), kConnectMs);
        QVERIFY(console->Write(Hex(frame)));
        QTRY_COMPARE(recorder.Text(), QStringLiteral("G4 g4:3303 S2 s2:240"));
        QVERIFY(console->Write(Hex(halfFrame)));
        QTest::qWait(50);

        console.reset();
        // The device goes with its node, as an unplugged adapter's does: a
        // link left to the closed terminal's number could open another
        // program's new terminal under it.
        QVERIFY(QFile::remove(path));
        QTRY_VERIFY_WITH_TIMEOUT(!link->IsConnected(), 2000);
        states.clear();
        // The dead port is tried again about every second, each a failure.
        QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 2, 3500);
        for (const QList<QVariant>& state : std::as_const(states)) {
            QCOMPARE(state.at(0).toBool(), false);
        }

        console = std::make_unique<PtyConsole>();
        QVERIFY(console->Open());
        QVERIFY(Repoint(path, console->Path()));
        QTRY_VERIFY_WITH_TIMEOUT(link->IsConnected(), kConnectMs);
        recorder.Clear();
        QVERIFY(console->Write(Hex(frameAfter)));
        QTRY_COMPARE(recorder.Text(), QStringLiteral("g4:3302 s2:240"));
    }

    // A port that cannot be opened is retried about every second, reported
    // as disconnected each time, without a box; deleting the link meanwhile
    // returns at once instead of finishing the second.
    void unopenablePort_data() {
        QTest::addColumn<QString>("port");
        QTest::newRow("empty") << "";
        QTest::newRow("no such device") << "/dev/ttyQuorralNoSuchPort";
        QTest::newRow("short name without device") << "ttyQuorralNoSuchPort";
        QTest::newRow("not a terminal") << "file";
    }

    void unopenablePort() {
        QFETCH(QString, port);
        QTemporaryDir dir;
        if (port == QLatin1String("file")) {
            port = dir.filePath(QStringLiteral("plain"));
            QFile plain(port);
            QVERIFY(plain.open(QIODevice::WriteOnly));
            plain.write("AB");
        }
        Settings::SetRaskCom(port);
        Settings::SetRaskVersion(QStringLiteral("2012"));
        Boxes::Reset();

        CptTimerManager cpt;
        ShtTimerManager sht;
        auto link = CreateLink(&cpt, &sht);
        QVERIFY(link->GetCommunicateThread());
        QSignalSpy states(link.get(), &ScoreLinkController::OnConnectionStateChanged);
        QElapsedTimer timer;
        timer.start();
        QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 1, 2500);
        const qint64 firstAt = timer.elapsed();
        QTRY_VERIFY_WITH_TIMEOUT(states.count() >= 2, 2500);
        QVERIFY2(timer.elapsed() - firstAt >= 800, qPrintable(QString::number(timer.elapsed())));
        for (const QList<QVariant>& state : std::as_const(states)) {
            QCOMPARE(state.at(0).toBool(), false);
        }
        QVERIFY(!link->IsConnected());
        QCOMPARE(Boxes::Count(), 0);

        QVERIFY(DeleteTimed(link) < 1100);
    }

    // Deleting the link right after it was made, while the reader waits out
    // its first second, does not wait that second out.
    void deleteWhileWaiting() {
        Settings::SetRaskCom(QStringLiteral("/dev/ttyQuorralNoSuchPort"));
        Settings::SetRaskVersion(QStringLiteral("2016"));
        CptTimerManager cpt;
        ShtTimerManager sht;
        auto link = CreateLink(&cpt, &sht);
        QTest::qWait(50);
        // Well under the second the reader waits between attempts: the flag
        // is seen in the middle of that wait.
        const qint64 ms = DeleteTimed(link);
        QVERIFY2(ms < 500, qPrintable(QString::number(ms)));
    }

    // Only exactly "2012" and "2016" have a reader; any other model leaves a
    // link that never connects and never signals, even on a working port.
    void unknownModel_data() {
        QTest::addColumn<QString>("model");
        QTest::newRow("empty") << "";
        QTest::newRow("other year") << "2015";
        QTest::newRow("trailing space") << "2016 ";
        QTest::newRow("prefixed") << "Rask2012";
    }

    void unknownModel() {
        QFETCH(QString, model);
        PtyConsole console;
        QVERIFY(console.Open());
        Settings::SetRaskCom(console.Path());
        Settings::SetRaskVersion(model);

        CptTimerManager cpt;
        ShtTimerManager sht;
        auto link = CreateLink(&cpt, &sht);
        QVERIFY(!link->GetCommunicateThread());
        QVERIFY(link->IsExternalTimer());
        QSignalSpy states(link.get(), &ScoreLinkController::OnConnectionStateChanged);
        LinkRecorder recorder(&cpt, &sht);
        QVERIFY(console.Write(Hex(QStringLiteral("01 05 1E 03 18 00 0D 0A"))));
        QTest::qWait(1300); // longer than a retry
        QCOMPARE(states.count(), 0);
        QVERIFY(!link->IsConnected());
        QCOMPARE(recorder.Text(), QString());
        QVERIFY(DeleteTimed(link) < 100);
    }
};

QUORRAL_TEST_CLASS(TestRaskLink)
#include "tst_rasklink.moc"

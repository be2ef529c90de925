/*
 * Checks the game-clock manager's internal clock, chiefly on an injected time instead of real
 * waiting. The Clock fixture turns each command into a batch, runs it and returns the events it
 * caused, while Advance() moves the fake time and calls DoTick() once per 10 ms. Events read as
 * "S" plus a status number, or as "(status,tenths,direction)" with d for down and u for up. Taking
 * the events also empties the recorder, so a comparison covers just what happened since the last
 * take. Two tests near the end use the real timer and a second thread.
 */
#include "quorraltest.h"

#include "clocktestsupport.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "clock/timertypes.h"

#include <QAbstractEventDispatcher>
#include <QNetworkDatagram>
#include <QThread>
#include <QUdpSocket>
#include <functional>
#include <memory>

namespace {
// An internal game clock on an injected "now", started a second before
// 24:00:00 of a time-of-day clock so that every run crosses that point.
struct Clock {
    qint64 now = 86399000;
    // Port 0 will do because these tests receive no datagrams. The recorder takes the manager's
    // address, so the manager has to be declared before it; on destruction the recorder goes
    // first.
    CptTimerManager manager{0};
    ClockRecorder recorder{&manager};

    Clock() {
        // The time source is set before the mode, so the internal clock works on the fake time
        // from the start. The lambda captures this, so a Clock has to stay where it was built.
        // Taking the events afterwards drops anything the mode change emitted.
        manager.SetNowSource([this] { return now; });
        manager.SetMode(TimerModeInternal);
        recorder.Take();
    }

    QStringList Run(const std::function<void(FullBatch&)>& pBuild) {
        FullBatch batch;
        pBuild(batch);
        manager.ExecuteCommands(&batch);
        return recorder.Take();
    }
    QStringList CountDown(const QString& pText) {
        return Run([&](FullBatch& b) { b.AddSetCountDownCommand(pText); });
    }
    QStringList CountUp(bool pHasLimit, const QString& pLimit) {
        return Run([&](FullBatch& b) { b.AddSetCountUp(pHasLimit, pLimit); });
    }
    QStringList Start() {
        return Run([](FullBatch& b) { b.AddStartCommand(); });
    }
    QStringList Pause() {
        return Run([](FullBatch& b) { b.AddPauseCommand(); });
    }
    QStringList Resume() {
        return Run([](FullBatch& b) { b.AddResumeCommand(); });
    }
    QStringList Adjust(int pDelta) {
        return Run([&](FullBatch& b) { b.AddAdjustCommand(pDelta); });
    }
    QStringList Reset() {
        return Run([](FullBatch& b) { b.AddResetCommand(); });
    }
    QStringList SetTime(const QString& pText) {
        return Run([&](FullBatch& b) { b.AddSetTime(pText); });
    }
    // Advances the clock in 10 ms ticks, as the timer would.
    QStringList Advance(qint64 pMs) {
        // Works in whole ticks, so 15 ms would be rounded up to two of them. The manager's own
        // timer adds none, because the tests that use Clock do not run the event loop.
        for (qint64 t = 0; t < pMs; t += CptTimerManager::kTickMs) {
            now += CptTimerManager::kTickMs;
            manager.DoTick();
        }
        return recorder.Take();
    }
};

// Lists the time events of a clock that runs from pFrom to pTo, both ends included: 597 down to
// 583 gives 15 events, and equal values give one. The exit test sits after the append so that pTo
// is still added.
QStringList Running(int pFrom, int pTo, const QString& pDirection) {
    QStringList events;
    const int step = pFrom >= pTo ? -1 : 1;
    for (int v = pFrom;; v += step) {
        events << QStringLiteral("(4,%1,%2)").arg(v).arg(pDirection);
        if (v == pTo) {
            break;
        }
    }
    return events;
}

int RegisteredTimers(QObject* pObject) {
    return int(QAbstractEventDispatcher::instance()->registeredTimers(pObject).size());
}
} // namespace

class TestCptTimerManager : public QObject {
    Q_OBJECT
private slots:
    void initTestCase() { RegisterTimerMetaTypes(); }
    void init() { TestEnv::ClearUserDir(); }

    void parsesClockTexts_data() {
        QTest::addColumn<QString>("text");
        QTest::addColumn<qint64>("ms");
        QTest::newRow("minutes") << "10:00" << qint64(600000);
        QTest::newRow("hours") << "1:2:3" << qint64(3723000);
        // A part after a colon is capped at 59, so 0:75 is 59 s, while a number that stands alone
        // or in front is not: 75 is 75 s and 120:00 is two hours.
        QTest::newRow("seconds capped") << "0:75" << qint64(59000);
        QTest::newRow("seconds only") << "24" << qint64(24000);
        QTest::newRow("seconds not capped alone") << "75" << qint64(75000);
        QTest::newRow("empty") << "" << qint64(0);
        QTest::newRow("tenth") << "1:30.5" << qint64(90500);
        QTest::newRow("capped minutes") << "2:75" << qint64(179000);
        QTest::newRow("capped hour minutes") << "1:75:00" << qint64(7140000);
        QTest::newRow("letters") << "a:b" << qint64(0);
        QTest::newRow(".05") << ".05" << qint64(500);
        QTest::newRow(".25") << ".25" << qint64(250);
        QTest::newRow(".123") << "0:01.123" << qint64(1123);
        QTest::newRow(".9999") << ".9999" << qint64(999);
        // With more than three parts the time before the point counts as 0, and the half second
        // after it is all that is left.
        QTest::newRow("four parts keep the fraction") << "1:2:3:4.5" << qint64(500);
        QTest::newRow("four parts") << "1:2:3:4" << qint64(0);
        QTest::newRow("empty parts") << "1::" << qint64(3600000);
        // A part or fraction that is no plain number counts as 0 and leaves the rest in place: the
        // 5 s stay here, and 1:-30 further down is one minute.
        QTest::newRow("bad fraction") << "5.x" << qint64(5000);
        QTest::newRow("minutes unlimited") << "120:00" << qint64(7200000);
        QTest::newRow("negative part") << "1:-30" << qint64(60000);
        QTest::newRow("negative fraction") << "3.-5" << qint64(3000);
        QTest::newRow("too large part") << "99999999999" << qint64(0);
    }

    void parsesClockTexts() {
        QFETCH(QString, text);
        QFETCH(qint64, ms);
        QCOMPARE(CptTimerManager::ParseClockText(text), ms);
    }

    // Start, pause, adjust, resume, run out and the automatic reset, across
    // what would be midnight of a time-of-day clock.
    void countDownCycle() {
        Clock c;
        // S2 means ready and S3 started; ticks then carry 4, a pause 5, a resume 6 and running out
        // 7.
        QCOMPARE(c.CountDown(QStringLiteral("1:00")), QStringList({"S2", "(2,600,d)"}));
        QCOMPARE(c.Start(), QStringList({"S3", "(3,600,d)"}));
        // The time shown is the remaining time cut to whole tenths: the first tick leaves 59990
        // ms, shown as 599, and 598 comes at 110 ms, when 59890 are left.
        QCOMPARE(c.Advance(200), QStringList({"(4,599,d)", "(4,598,d)"}));
        // One time signal per tenth although it ticks every 10 ms.
        QCOMPARE(c.Advance(1500), Running(597, 583, QStringLiteral("d")));
        QCOMPARE(c.Pause(), QStringList({"S5", "(5,583,d)"}));
        QCOMPARE(c.Advance(5000), QStringList());
        // Adjust counts in tenths, so 583 + 10 is 593; the 5 s spent paused have not been charged.
        QCOMPARE(c.Adjust(10), QStringList({"(5,593,d)"}));
        QCOMPARE(c.Resume(), QStringList({"S6", "(6,593,d)"}));
        QCOMPARE(c.Advance(10), QStringList({"(4,592,d)"}));
        // 59300 ms were left at the resume, so after 10 + 59280 ms the last 10 ms still show as 0
        // in the running state. Expiry takes one more tick, when nothing is left.
        QCOMPARE(c.Advance(59280), Running(591, 0, QStringLiteral("d")));
        QCOMPARE(c.Advance(10), QStringList({"S7", "(7,0,d)"}));
        // The automatic reset needs more than 3000 ms after running out, so it comes on the tick
        // at 3010.
        QCOMPARE(c.Advance(3000), QStringList());
        QCOMPARE(c.Advance(10), QStringList({"S2", "(2,600,d)"}));
        QCOMPARE(c.Advance(1000), QStringList());
        // Ready again: it starts over.
        QCOMPARE(c.Start(), QStringList({"S3", "(3,600,d)"}));
    }

    void zeroCountDownExpiresAtFirstTick() {
        Clock c;
        QCOMPARE(c.CountDown(QStringLiteral("0:00")), QStringList({"S2", "(2,0,d)"}));
        QCOMPARE(c.Start(), QStringList({"S3", "(3,0,d)"}));
        QCOMPARE(c.Advance(10), QStringList({"S7", "(7,0,d)"}));
        QCOMPARE(c.Advance(3000), QStringList());
        QCOMPARE(c.Advance(10), QStringList({"S2", "(2,0,d)"}));
    }

    void countUpToLimit() {
        Clock c;
        QCOMPARE(c.CountUp(true, QStringLiteral("0:01")), QStringList({"S2", "(2,0,u)"}));
        QCOMPARE(c.Start(), QStringList({"S3", "(3,0,u)"}));
        // The first tick still shows 0 but is signalled, because the status has gone from 3 to 4.
        // At 990 ms the clock shows 9.
        QCOMPARE(c.Advance(990), Running(0, 9, QStringLiteral("u")));
        QCOMPARE(c.Advance(10), QStringList({"S7", "(7,10,u)"}));
        QCOMPARE(c.Advance(3010), QStringList({"S2", "(2,0,u)"}));

        // A new limit while running: no signals, the clock goes on to it.
        c.Start();
        QCOMPARE(c.Run([](FullBatch& b) { b.AddSetLimit(QStringLiteral("0:02")); }), QStringList());
        QCOMPARE(c.CountUp(true, QStringLiteral("0:03")), QStringList());
        QCOMPARE(c.Advance(2500).last(), QStringLiteral("(4,25,u)"));
        // The values 26 to 29 come first, four events that mid(4) skips. At 3000 ms the clock runs
        // out, so the limit of 3 s has replaced the one of 2 s.
        QCOMPARE(c.Advance(500).mid(4), QStringList({"S7", "(7,30,u)"}));
    }

    void resetFromEveryState_data() {
        QTest::addColumn<int>("state");
        QTest::addColumn<QStringList>("expected");
        QTest::addColumn<QStringList>("startAfter");
        QTest::newRow("never set") << 0 << QStringList({"S2"}) << QStringList();
        QTest::newRow("ready") << 1 << QStringList({"S2"}) << QStringList({"S3", "(3,600,d)"});
        // A clock that has started and not run out announces the reset with S9 before it is ready
        // again; an expired one goes straight to S2.
        QTest::newRow("running") << 2 << QStringList({"S9", "(9,600,d)", "S2", "(2,600,d)"})
                                 << QStringList({"S3", "(3,600,d)"});
        QTest::newRow("paused") << 3 << QStringList({"S9", "(9,600,d)", "S2", "(2,600,d)"})
                                << QStringList({"S3", "(3,600,d)"});
        QTest::newRow("expired") << 4 << QStringList({"S2", "(2,600,d)"})
                                 << QStringList({"S3", "(3,600,d)"});
        QTest::newRow("counting up") << 5 << QStringList({"S9", "(9,0,u)", "S2", "(2,0,u)"})
                                     << QStringList({"S3", "(3,0,u)"});
        // A count-down set during a run waits for the reset: the 0:30 then shows as 300 tenths.
        QTest::newRow("new count-down while running")
            << 6 << QStringList({"S9", "(9,300,d)", "S2", "(2,300,d)"})
            << QStringList({"S3", "(3,300,d)"});
        // A Reset after running out keeps the old start value.
        QTest::newRow("new count-down, then expired")
            << 7 << QStringList({"S2", "(2,600,d)"}) << QStringList({"S3", "(3,600,d)"});
    }

    void resetFromEveryState() {
        QFETCH(int, state);
        QFETCH(QStringList, expected);
        QFETCH(QStringList, startAfter);
        Clock c;
        // The state numbers build on each other: 2 and above start the clock and run it for a
        // second, then 3 pauses it, 6 and 7 set a new count-down, and 4 and 7 let it run out.
        if (state == 5) {
            c.CountUp(false, QString());
        } else if (state != 0) {
            c.CountDown(QStringLiteral("1:00"));
        }
        if (state >= 2) {
            c.Start();
            c.Advance(1000);
        }
        if (state == 3) {
            c.Pause();
        }
        if (state == 6 || state == 7) {
            QCOMPARE(c.CountDown(QStringLiteral("0:30")), QStringList());
        }
        if (state == 4 || state == 7) {
            // 1000 + 59000 ms use up the minute, so the clock has run out and the 3 s before the
            // automatic reset have hardly begun. The Reset below has to come inside them to meet
            // the expired state.
            c.Advance(59000);
            QCOMPARE(c.recorder.Take(), QStringList());
            c.Advance(10);
        }
        c.recorder.Take();
        QCOMPARE(c.Reset(), expected);
        QCOMPARE(c.Advance(5000), QStringList());
        QCOMPARE(c.Start(), startAfter);
    }

    void setCountDownWhileRunning() {
        Clock c;
        c.CountDown(QStringLiteral("1:00"));
        c.Start();
        c.Advance(1000);
        QCOMPARE(c.CountDown(QStringLiteral("0:30")), QStringList());
        // 58900 ms are left after 1100 ms, so the run goes on from the old minute and has not
        // jumped to the new value.
        QCOMPARE(c.Advance(100), QStringList({"(4,589,d)"}));
        c.Advance(58890);
        QCOMPARE(c.Advance(10), QStringList({"S7", "(7,0,d)"}));
        // The automatic reset returns to the new value.
        QCOMPARE(c.Advance(3010), QStringList({"S2", "(2,300,d)"}));
    }

    void ignoredCommands() {
        Clock c;
        QCOMPARE(c.Start(), QStringList()); // no direction yet
        QCOMPARE(c.Pause(), QStringList());
        c.CountDown(QStringLiteral("1:00"));
        QCOMPARE(c.Pause(), QStringList()); // not started
        QCOMPARE(c.Adjust(5), QStringList());
        QCOMPARE(c.Resume(), QStringList({"S3", "(3,600,d)"})); // acts as Start
        c.Advance(1000);
        QCOMPARE(c.Start(), QStringList());
        QCOMPARE(c.Resume(), QStringList());
        QCOMPARE(c.Adjust(5), QStringList());
        QCOMPARE(c.SetTime(QStringLiteral("0:10")), QStringList());
        QCOMPARE(c.Advance(100), QStringList({"(4,589,d)"})); // undisturbed
        QCOMPARE(c.Pause(), QStringList({"S5", "(5,589,d)"}));
        QCOMPARE(c.Pause(), QStringList());
        c.Resume();
        c.Advance(59000);
        QCOMPARE(c.recorder.Count(), 0);
        c.Advance(10);
        c.recorder.Take();
        QCOMPARE(c.Pause(), QStringList()); // expired
        QCOMPARE(c.Adjust(5), QStringList());
    }

    // Adjust keeps the clock between 0 and the count-up limit.
    void adjustStaysInRange_data() {
        QTest::addColumn<bool>("countUp");
        QTest::addColumn<QString>("text");
        QTest::addColumn<int>("runMs");
        QTest::addColumn<int>("delta");
        QTest::addColumn<QString>("adjusted");
        QTest::addColumn<QStringList>("afterResume");
        QTest::newRow("down, raised") << false << "1:00" << 1700 << 10 << "(5,593,d)"
                                      << QStringList({"S6", "(6,593,d)", "(4,592,d)"});
        // 59500 of 60000 ms are used, so 5 tenths are left; taking 10 away stops at 0, and the
        // first tick after the resume runs out.
        QTest::newRow("down, below zero") << false << "1:00" << 59500 << -10 << "(5,0,d)"
                                          << QStringList({"S6", "(6,0,d)", "S7", "(7,0,d)"});
        QTest::newRow("up, below zero")
            << true << "" << 500 << -10 << "(5,0,u)" << QStringList({"S6", "(6,0,u)", "(4,0,u)"});
        // 95 + 20 tenths would be 115 and is held at the limit of 100, where the next tick ends
        // the run.
        QTest::newRow("up, past the limit") << true << "0:10" << 9500 << 20 << "(5,100,u)"
                                            << QStringList({"S6", "(6,100,u)", "S7", "(7,100,u)"});
        QTest::newRow("up, lowered") << true << "0:10" << 9500 << -15 << "(5,80,u)"
                                     << QStringList({"S6", "(6,80,u)", "(4,80,u)"});
    }

    void adjustStaysInRange() {
        QFETCH(bool, countUp);
        QFETCH(QString, text);
        QFETCH(int, runMs);
        QFETCH(int, delta);
        QFETCH(QString, adjusted);
        QFETCH(QStringList, afterResume);
        Clock c;
        if (countUp) {
            c.CountUp(!text.isEmpty(), text);
        } else {
            c.CountDown(text);
        }
        c.Start();
        c.Advance(runMs);
        c.Pause();
        QCOMPARE(c.Adjust(delta), QStringList({adjusted}));
        QStringList events = c.Resume();
        events << c.Advance(10);
        QCOMPARE(events, afterResume);
    }

    void setTimeAndStartFrom() {
        Clock c;
        c.CountDown(QStringLiteral("1:00"));
        // From the ready state SetTime passes through started into paused, so the clock stands at
        // the new time until a resume. A second SetTime finds it paused already and changes the
        // time alone.
        QCOMPARE(c.SetTime(QStringLiteral("0:45")), QStringList({"S3", "S5", "(5,450,d)"}));
        QCOMPARE(c.Advance(1000), QStringList());
        QCOMPARE(c.SetTime(QStringLiteral("0:50.5")), QStringList({"(5,505,d)"}));
        QCOMPARE(c.Resume(), QStringList({"S6", "(6,505,d)"}));
        QCOMPARE(c.Advance(10), QStringList({"(4,504,d)"}));
        c.Reset();

        QCOMPARE(c.Run([](FullBatch& b) { b.AddStartFrom(QStringLiteral("0:20")); }),
                 QStringList({"S3", "(3,200,d)"}));
        QCOMPARE(c.Advance(10), QStringList({"(4,199,d)"}));
        QCOMPARE(c.Run([](FullBatch& b) { b.AddStartFrom(QStringLiteral("0:40")); }),
                 QStringList()); // already started
        c.Reset();

        c.CountUp(false, QString());
        QCOMPARE(c.Run([](FullBatch& b) { b.AddStartFrom(QStringLiteral("0:05")); }),
                 QStringList({"S3", "(3,50,u)"}));
        // Counting up from 5 s, the first tick is at 5010 ms, still shown as 50, and 5100 ms shows
        // as 51.
        QCOMPARE(c.Advance(100), QStringList({"(4,50,u)", "(4,51,u)"}));
    }

    // One batch runs its commands in order.
    void batchRunsInOrder() {
        Clock c;
        const QStringList events = c.Run([](FullBatch& b) {
            b.AddSetCountDownCommand(QStringLiteral("0:24"));
            b.AddStartCommand();
            b.AddPauseCommand();
            // Taking 40 tenths away brings 240 down to 200; the reset then returns to 240, the
            // value that was set and not the adjusted one.
            b.AddAdjustCommand(-40);
            b.AddResetCommand();
        });
        QCOMPARE(events, QStringList({"S2", "(2,240,d)", "S3", "(3,240,d)", "S5", "(5,240,d)",
                                      "(5,200,d)", "S9", "(9,240,d)", "S2", "(2,240,d)"}));
    }

    void batchOwnsItsCommands() {
        // A QPointer turns null when its object is destroyed, so it can still be asked after the
        // batch is gone.
        QPointer<CptTimerCommand> command;
        {
            CptTimerController batch;
            batch.AddAdjustCommand(7);
            batch.AddSetCountDownCommand(QStringLiteral("12:00"));
            QCOMPARE(batch.GetCommands().size(), 2);
            QCOMPARE(batch.GetCommands()[0]->GetType(), int(CptCmdAdjust));
            QCOMPARE(batch.GetCommands()[0]->GetDelta(), 7);
            QCOMPARE(batch.GetCommands()[1]->GetCountDownText(), QStringLiteral("12:00"));
            command = batch.GetCommands()[1];
        }
        QVERIFY(command.isNull());
    }

    void modeGatesCommands_data() {
        QTest::addColumn<int>("mode");
        QTest::newRow("off") << int(TimerModeOff);
        QTest::newRow("external") << int(TimerModeExternal);
        QTest::newRow("unknown") << 5;
    }

    void modeGatesCommands() {
        QFETCH(int, mode);
        Clock c;
        c.manager.SetMode(mode);
        c.recorder.Take();
        QCOMPARE(c.CountDown(QStringLiteral("1:00")), QStringList());
        QCOMPARE(c.Start(), QStringList());
        // Advance() calls DoTick() directly, so the tick itself has to respect the mode, and
        // stopping the timer would not be enough.
        QCOMPARE(c.Advance(1000), QStringList());
        QCOMPARE(RegisteredTimers(&c.manager), 0);
    }

    void setModeKeepsOneTimer() {
        Clock c;
        QCOMPARE(RegisteredTimers(&c.manager), 1);
        c.manager.SetMode(TimerModeInternal);
        QCOMPARE(RegisteredTimers(&c.manager), 1);
        QCOMPARE(c.manager.GetMode(), int(TimerModeInternal));

        // Changing the mode resets a running clock first.
        c.recorder.Take();
        c.CountDown(QStringLiteral("1:00"));
        c.Start();
        c.Advance(1000);
        c.recorder.Take();
        c.manager.SetMode(TimerModeExternal);
        QCOMPARE(c.recorder.Take(), QStringList({"S9", "(9,600,d)", "S2", "(2,600,d)"}));
        QCOMPARE(RegisteredTimers(&c.manager), 0);
        c.manager.SetMode(TimerModeOff);
        QCOMPARE(RegisteredTimers(&c.manager), 0);
    }

    // The real 10 ms timer drives the clock on the built-in monotonic source.
    void realTimerTicks() {
        CptTimerManager manager(0);
        manager.SetMode(TimerModeInternal);
        QSignalSpy spy(&manager, &CptTimerManager::OnStatusChanged);
        CptTimerController batch;
        batch.AddSetCountDownCommand(QStringLiteral("0.3"));
        batch.AddStartCommand();
        manager.ExecuteCommands(&batch);
        // The expired state lasts about 3 s before the automatic reset, long enough for the
        // polling to see it as the last status.
        QTRY_VERIFY_WITH_TIMEOUT(
            !spy.isEmpty() && spy.last().at(0).value<CptTimerStatus>() == CptTimerExpired, 5000);
    }

    // The serial console reader emits the clock signals from its own thread.
    void metaTypesTravelQueued() {
        for (const char* name : {"CptTimerStatus", "ShtTimerStatus", "CptTimerCountDirection",
                                 "ShtTimerCountDirection", "TimerMode"}) {
            QVERIFY2(QMetaType::fromName(name).isValid(), name);
        }
        CptTimerManager manager(0);
        QStringList events;
        QObject receiver;
        connect(
            &manager, &CptTimerManager::OnTimeChanged, &receiver,
            [&](CptTimerStatus s, long t, CptTimerCountDirection d) {
                events << QStringLiteral("(%1,%2,%3)").arg(int(s)).arg(t).arg(int(d));
            },
            Qt::QueuedConnection);
        // The signal is emitted in the new thread while the receiver belongs to this one, so the
        // arguments are copied and queued.
        std::unique_ptr<QThread> thread(QThread::create(
            [&] { emit manager.OnTimeChanged(CptTimerPaused, 583, CptTimerCountDown); }));
        thread->start();
        // Waiting for the thread does not run this thread's event loop, so the slot is called
        // during the QTRY line below. The list is therefore touched by one thread, and the QThread
        // has finished before its pointer deletes it.
        QVERIFY(thread->wait(5000));
        QTRY_COMPARE(events, QStringList({"(5,583,2)"}));
    }

    void destructorResets() {
        auto c = std::make_unique<Clock>();
        c->CountDown(QStringLiteral("1:00"));
        c->Start();
        c->Advance(500);
        QStringList events;
        // Connected after the run has begun, so the list holds just what the destructor emits. It
        // has to outlive the clock, whose signals arrive during c.reset().
        QObject::connect(&c->manager, &CptTimerManager::OnStatusChanged,
                         [&](CptTimerStatus s) { events << QStringLiteral("S%1").arg(int(s)); });
        c.reset();
        QCOMPARE(events, QStringList({"S9", "S2"}));
    }
};

QUORRAL_TEST_CLASS(TestCptTimerManager)
#include "tst_cpttimermanager.moc"

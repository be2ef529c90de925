/*
 * Drives a TimerWidget with simulated mouse clicks against a real CptTimerManager, then checks
 * what the manager signals and how the row looks. ClockFixture owns both, feeds the manager a
 * "now" of its own and records two of its signals, so a test clicks, moves the time by hand and
 * reads back statuses and tenths of a second. The expected times start from a countdown of 10:00,
 * which is 6000 tenths. Stop opens a message box, and its answer has to be queued through Boxes
 * before the click, because the box is dealt with during that click.
 */
#include "quorraltest.h"

#include "clock/cpttimercontroller.h"
#include "clock/cpttimermanager.h"
#include "live/timerwidget.h"

#include <QPushButton>
#include <QSignalSpy>
#include <memory>

// The row on a real internal game clock whose "now" the test moves.
struct ClockFixture {
    // Milliseconds. Only differences matter: 1000 more takes 10 tenths off a running countdown.
    qint64 now = 5000000;
    CptTimerManager manager{0};
    // Declared after manager, so the row and the spies are destroyed while the manager they were
    // given still exists.
    std::unique_ptr<TimerWidget> row;
    std::unique_ptr<QSignalSpy> statuses;
    std::unique_ptr<QSignalSpy> times;

    explicit ClockFixture(bool internal = true) {
        // The lambda captures this, so the fixture must stay at one address while the manager
        // lives.
        manager.SetNowSource([this] { return now; });
        row = std::make_unique<TimerWidget>(nullptr, &manager);
        row->resize(400, 40);
        row->show();
        // The row already exists here and so hears the Ready status that the countdown command
        // causes. Without internal the manager gets no mode and no countdown, and a test emits the
        // statuses itself.
        if (internal) {
            manager.SetMode(TimerModeInternal);
            CptTimerController setUp;
            setUp.AddSetCountDownCommand(QStringLiteral("10:00"));
            manager.ExecuteCommands(&setUp);
        }
        // Created last, so the signals of the set-up above are not recorded and each test starts
        // with empty spies.
        statuses = std::make_unique<QSignalSpy>(&manager, &CptTimerManager::OnStatusChanged);
        times = std::make_unique<QSignalSpy>(&manager, &CptTimerManager::OnTimeChanged);
    }

    QPushButton* Button(const char* name) const {
        // Looks the button up by object name. The name must exist, since Click and Shown use the
        // result directly.
        return row->findChild<QPushButton*>(QLatin1String(name));
    }

    void Click(const char* name) { QTest::mouseClick(Button(name), Qt::LeftButton); }

    void Advance(qint64 ms) {
        // The time moves first, so the tick already sees the new value.
        now += ms;
        manager.DoTick();
    }

    void ClearSpies() {
        statuses->clear();
        times->clear();
    }

    QList<int> Statuses() const {
        QList<int> list;
        for (const QList<QVariant>& args : *statuses) {
            // Argument 0 is the status. As int it can be compared with a plain list, in the order
            // the signals came.
            list << args.at(0).value<CptTimerStatus>();
        }
        return list;
    }

    // The time of the last time signal, in tenths.
    long LastTime() const { return times->isEmpty() ? -1 : times->last().at(1).value<long>(); }

    // Which buttons are on screen: "S", "P", "+", "-", "X" for Stop.
    QString Shown() const {
        QString shown;
        // The order of this table fixes the order of the letters, so a paused row reads "P+-X"
        // wherever the buttons stand on screen.
        const std::pair<const char*, QChar> buttons[] = {{"startButton", QLatin1Char('S')},
                                                         {"pauseButton", QLatin1Char('P')},
                                                         {"plusButton", QLatin1Char('+')},
                                                         {"minusButton", QLatin1Char('-')},
                                                         {"stopButton", QLatin1Char('X')}};
        for (const auto& b : buttons) {
            if (Button(b.first)->isVisible()) {
                shown += b.second;
            }
        }
        return shown;
    }
};

// Qt Test runs init before every test and every data row, so no test depends on what another left
// behind.
class TestTimerWidget : public QObject {
    Q_OBJECT
private slots:
    void init();
    void rowBeforeFirstStatus();
    void statesOfTheRow_data();
    void statesOfTheRow();
    void readyStartsTheClock();
    void runningPausesAndStops();
    void pausedResumesAndCorrects();
    void correctionButtonsRepeatWhileHeld();
    void stopAskedNoSendsNothing();
    void pauseAfterResetSendsPause();
    void externalClockFollowedButNotDriven();
};

void TestTimerWidget::init() {
    // The tests compare Boxes::Count() with absolute numbers such as 1 and 2, so boxes of an
    // earlier test must not count.
    Boxes::Reset();
}

void TestTimerWidget::rowBeforeFirstStatus() {
    // No fixture here: the manager gets no mode and sends no status, so this is the look the
    // constructor alone gives. Even the correction buttons are enabled then.
    CptTimerManager manager(0);
    TimerWidget row(nullptr, &manager);
    row.show();
    QVERIFY(QTest::qWaitForWindowExposed(&row));
    const QStringList names = {"startButton", "pauseButton", "plusButton", "minusButton",
                               "stopButton"};
    const QStringList texts = {"Start", "Pause", "+", "-", "Stop"};
    // Lets a first button at x = 0 pass. QRect::right() is left + width - 1, so a button that
    // directly touches its neighbour passes too.
    int lastRight = -1;
    for (int i = 0; i < names.size(); ++i) {
        auto* button = row.findChild<QPushButton*>(names[i]);
        QVERIFY2(button, qPrintable(names[i]));
        QCOMPARE(button->text(), texts[i]);
        QVERIFY(button->isVisible());
        QVERIFY(button->isEnabled());
        // Left to right in this order.
        QVERIFY(button->geometry().left() > lastRight);
        lastRight = button->geometry().right();
    }
    auto* plus = row.findChild<QPushButton*>(QStringLiteral("plusButton"));
    auto* minus = row.findChild<QPushButton*>(QStringLiteral("minusButton"));
    QCOMPARE(plus->width(), 30);
    QCOMPARE(minus->width(), 30);
    QVERIFY(plus->autoRepeat());
    QVERIFY(minus->autoRepeat());
    // The spacers keep the buttons in the middle.
    row.resize(800, 40);
    // Retried, because the layout may move the buttons only after the event loop has handled the
    // resize.
    QTRY_VERIFY(row.findChild<QPushButton*>(QStringLiteral("startButton"))->x() > 150);
}

void TestTimerWidget::statesOfTheRow_data() {
    QTest::addColumn<int>("status");
    QTest::addColumn<QString>("shown");
    QTest::addColumn<QString>("pauseText");
    QTest::addColumn<bool>("correctable");
    // Only Ready hides the other buttons and only Paused allows corrections. The numbers 8 and 200
    // at the end are cast to the enum unchecked and must give the same look as a running clock.
    QTest::newRow("idle") << int(CptTimerIdle) << "P+-X"
                          << "Pause" << false;
    QTest::newRow("ready") << int(CptTimerReady) << "S"
                           << "Pause" << false;
    QTest::newRow("started") << int(CptTimerStarted) << "P+-X"
                             << "Pause" << false;
    QTest::newRow("running") << int(CptTimerRunning) << "P+-X"
                             << "Pause" << false;
    QTest::newRow("paused") << int(CptTimerPaused) << "P+-X"
                            << "Resume" << true;
    QTest::newRow("resumed") << int(CptTimerResumed) << "P+-X"
                             << "Pause" << false;
    QTest::newRow("expired") << int(CptTimerExpired) << "P+-X"
                             << "Pause" << false;
    QTest::newRow("reset") << int(CptTimerReset) << "P+-X"
                           << "Pause" << false;
    QTest::newRow("no value 8") << 8 << "P+-X"
                                << "Pause" << false;
    QTest::newRow("out of range") << 200 << "P+-X"
                                  << "Pause" << false;
}

void TestTimerWidget::statesOfTheRow() {
    QFETCH(int, status);
    QFETCH(QString, shown);
    QFETCH(QString, pauseText);
    QFETCH(bool, correctable);
    ClockFixture f(false);
    // From Paused, so that every status must set the text and the enabling.
    emit f.manager.OnStatusChanged(CptTimerPaused);
    // The signal is emitted directly on the manager, so the row is tested without bringing a clock
    // into that state.
    emit f.manager.OnStatusChanged(CptTimerStatus(status));
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(f.Button("pauseButton")->text(), pauseText);
    QCOMPARE(f.Button("plusButton")->isEnabled(), correctable);
    QCOMPARE(f.Button("minusButton")->isEnabled(), correctable);
    // And from Ready.
    emit f.manager.OnStatusChanged(CptTimerReady);
    emit f.manager.OnStatusChanged(CptTimerStatus(status));
    QCOMPARE(f.Shown(), shown);
    QCOMPARE(f.Button("plusButton")->isEnabled(), correctable);
}

void TestTimerWidget::readyStartsTheClock() {
    ClockFixture f;
    // SetCountDown left the clock Ready: only Start.
    QCOMPARE(f.Shown(), QStringLiteral("S"));
    f.Click("startButton");
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerStarted}));
    // Starting reports the full time at once, before any tick: 10 * 60 * 10 = 6000 tenths.
    QCOMPARE(f.LastTime(), 6000L);
    f.Advance(1000);
    // Running arrives only as the status argument of the time signal, not as a status signal, so
    // the list still holds just Started.
    QCOMPARE(f.Statuses().size(), 1);
    QCOMPARE(f.LastTime(), 5990L);
    QCOMPARE(f.times->last().at(0).value<CptTimerStatus>(), CptTimerRunning);
    QCOMPARE(f.Shown(), QStringLiteral("P+-X"));
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Pause"));
}

void TestTimerWidget::runningPausesAndStops() {
    ClockFixture f;
    f.Click("startButton");
    // 1700 ms are 17 tenths, hence 6000 - 17 = 5983 below.
    f.Advance(1700);
    f.ClearSpies();

    // Corrections are disabled while the clock runs: the clicks go nowhere.
    QVERIFY(!f.Button("plusButton")->isEnabled());
    f.Click("plusButton");
    f.Click("minusButton");
    // A correction shows up as a time signal without any status, so both spies have to stay empty.
    QCOMPARE(f.statuses->size(), 0);
    QCOMPARE(f.times->size(), 0);

    f.Click("pauseButton");
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerPaused}));
    QCOMPARE(f.LastTime(), 5983L);
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Resume"));
    // Five seconds pass on the clock, but a paused countdown keeps its value.
    f.Advance(5000);
    QCOMPARE(f.LastTime(), 5983L);

    // Stop asks first; Yes resets to the start value and Ready follows.
    f.ClearSpies();
    Boxes::Answer(QMessageBox::Yes);
    f.Click("stopButton");
    QCOMPARE(Boxes::Count(), 1);
    const BoxCall box = Boxes::Calls().first();
    QCOMPARE(box.kind, MsgBox::Information);
    QCOMPARE(box.text, QStringLiteral("Are you sure to stop the timer?"));
    QCOMPARE(box.buttons, QMessageBox::StandardButtons(QMessageBox::Yes | QMessageBox::No));
    QCOMPARE(box.defaultButton, QMessageBox::No);
    // One click gives both statuses, Reset and then Ready, with no tick in between.
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerReset, CptTimerReady}));
    QCOMPARE(f.LastTime(), 6000L);
    QCOMPARE(f.Shown(), QStringLiteral("S"));

    // Stop straight from running works the same.
    f.Click("startButton");
    f.Advance(300);
    f.ClearSpies();
    Boxes::Answer(QMessageBox::Yes);
    f.Click("stopButton");
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerReset, CptTimerReady}));
}

void TestTimerWidget::pausedResumesAndCorrects() {
    ClockFixture f;
    f.Click("startButton");
    f.Advance(1700);
    f.Click("pauseButton");
    QCOMPARE(f.LastTime(), 5983L);
    f.ClearSpies();

    // Each click one tenth, shown at once, with no status.
    f.Click("plusButton");
    QCOMPARE(f.LastTime(), 5984L);
    f.Click("plusButton");
    f.Click("minusButton");
    f.Click("minusButton");
    f.Click("minusButton");
    QCOMPARE(f.LastTime(), 5982L);
    // Five clicks, five time signals: 5983 goes to 5984, 5985, 5984, 5983, 5982.
    QCOMPARE(f.times->size(), 5);
    QCOMPARE(f.statuses->size(), 0);
    QCOMPARE(f.times->last().at(0).value<CptTimerStatus>(), CptTimerPaused);

    f.ClearSpies();
    f.Click("pauseButton");
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerResumed}));
    QCOMPARE(f.LastTime(), 5982L);
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Pause"));
    QVERIFY(!f.Button("plusButton")->isEnabled());
    // Resuming counts on from the corrected value: 5982 - 2 = 5980. The time spent paused is not
    // taken off.
    f.Advance(200);
    QCOMPARE(f.LastTime(), 5980L);
}

void TestTimerWidget::correctionButtonsRepeatWhileHeld() {
    ClockFixture f;
    f.Click("startButton");
    f.Advance(1000);
    f.Click("pauseButton");
    QCOMPARE(f.LastTime(), 5990L);
    f.ClearSpies();

    QPushButton* plus = f.Button("plusButton");
    // Pressed without a release, so Qt's auto-repeat runs in real time while the check below spins
    // the event loop. LastTime() is -1 until the first step arrives.
    QTest::mousePress(plus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.LastTime() >= 5993L, 3000);
    QTest::mouseRelease(plus, Qt::LeftButton);
    // Read after the release, because letting go of a repeating button can itself send one more
    // click.
    const long held = f.LastTime();
    // Every repeat was one Adjust of +1.
    for (int i = 0; i < f.times->size(); ++i) {
        // The first signal must be 5991, the second 5992 and so on. A step that was skipped,
        // doubled or larger than one tenth would break the row.
        QCOMPARE(f.times->at(i).at(1).value<long>(), 5991L + i);
    }
    QCOMPARE(f.statuses->size(), 0);

    QPushButton* minus = f.Button("minusButton");
    QTest::mousePress(minus, Qt::LeftButton);
    QTRY_VERIFY_WITH_TIMEOUT(f.LastTime() <= held - 3, 3000);
    QTest::mouseRelease(minus, Qt::LeftButton);
}

void TestTimerWidget::stopAskedNoSendsNothing() {
    ClockFixture f;
    f.Click("startButton");
    f.Advance(2500);
    f.Click("pauseButton");
    f.ClearSpies();
    Boxes::Answer(QMessageBox::No);
    f.Click("stopButton");
    QCOMPARE(Boxes::Count(), 1);
    QCOMPARE(f.statuses->size(), 0);
    QCOMPARE(f.times->size(), 0);
    // An unanswered box (closed) takes the default, No.
    f.Click("stopButton");
    QCOMPARE(Boxes::Count(), 2);
    QCOMPARE(f.statuses->size(), 0);
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Resume"));
}

void TestTimerWidget::pauseAfterResetSendsPause() {
    ClockFixture f;
    f.Click("startButton");
    f.Advance(1000);
    f.Click("pauseButton");
    Boxes::Answer(QMessageBox::Yes);
    f.Click("stopButton");
    // The same button sends pause or resume. Stopping from Paused must turn it back, or the next
    // run would begin with the wrong command.
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Pause"));

    f.Click("startButton");
    f.Advance(500);
    f.ClearSpies();
    f.Click("pauseButton");
    // Pause, not Resume (which a running clock would ignore).
    QCOMPARE(f.Statuses(), (QList<int>{CptTimerPaused}));
    // The new run starts again from 6000, so only its own 500 ms count: 6000 - 5 = 5995.
    QCOMPARE(f.LastTime(), 5995L);
}

void TestTimerWidget::externalClockFollowedButNotDriven() {
    ClockFixture f(false);
    f.manager.SetMode(TimerModeOff);
    f.ClearSpies();
    // Statuses of an outside source still shape the row.
    emit f.manager.OnStatusChanged(CptTimerPaused);
    QCOMPARE(f.Button("pauseButton")->text(), QStringLiteral("Resume"));
    // The spy also records the signal emitted by the test itself, so it is emptied before the
    // clicks.
    f.statuses->clear();
    f.Click("plusButton");
    f.Click("pauseButton");
    // Even a confirmed Stop must not reach a clock that is not internal.
    Boxes::Answer(QMessageBox::Yes);
    f.Click("stopButton");
    QCOMPARE(f.statuses->size(), 0);
    QCOMPARE(f.times->size(), 0);
    emit f.manager.OnStatusChanged(CptTimerReady);
    f.Click("startButton");
    QCOMPARE(f.statuses->size(), 1); // only the one emitted here
}

QUORRAL_TEST_CLASS(TestTimerWidget)
#include "tst_timerwidget.moc"

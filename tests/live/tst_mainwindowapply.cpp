#include "livefixture.h"

using namespace LiveFixture;

// Applying, reverting and re-applying events on the match and the players.
class TestMainWindowApply : public QObject {
    Q_OBJECT

    Match m;
    std::unique_ptr<MatchController> controller;
    MainWindow* w = nullptr;
    EventInfoList* log = nullptr;

    void OpenWith(const QString& rule) {
        controller.reset();
        m = CreateMatch(rule);
        controller = Open(m.matchId);
        w = controller->GetMainWindow();
        log = controller->GetEventInfoList();
    }
    int Append(int team, int player, int type, int result, int period = -1) {
        log->AppendEvent(m.matchId, period < 0 ? controller->GetMatchInfo()->GetPeriod() : period,
                         100, team, player, type, result, 0, 0, 0);
        return log->Count() - 1;
    }
    // The team values as stored: score, period-1 score, fouls, full, partial.
    QString Team1Row() const {
        QStringList parts;
        for (const char* column : {"team1score", "team1periodscore", "team1foul",
                                   "team1fulltimeout", "team1partialtimeout"}) {
            QString value = MatchColumn(m.matchId, QString::fromLatin1(column)).toString();
            if (qstrcmp(column, "team1periodscore") == 0) {
                // The stored list, "3," for 3 points in period 1.
                value = QString::number(value.section(QLatin1Char(','), 0, 0).toInt());
            }
            parts << value;
        }
        return parts.join(QLatin1Char(' '));
    }

private slots:
    void init() { OpenWith(QStringLiteral("FIBA")); }
    void cleanup() { controller.reset(); }

    void applyAndRevertTable_data() {
        QTest::addColumn<int>("type");
        QTest::addColumn<int>("result");
        QTest::addColumn<QString>("counter");
        QTest::addColumn<QString>("teamRow"); // after applying, team with player
        QTest::newRow("1 miss") << 5 << 6 << "onepointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("1 blocked") << 5 << 7 << "onepointblocked"
                                   << "0 0 0 0 0";
        QTest::newRow("1 made") << 5 << 8 << "onepointmade"
                                << "1 1 0 0 0";
        QTest::newRow("2 miss") << 5 << 9 << "twopointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("2 blocked") << 5 << 10 << "twopointblocked"
                                   << "0 0 0 0 0";
        QTest::newRow("2 made") << 5 << 11 << "twopointmade"
                                << "2 2 0 0 0";
        QTest::newRow("3 miss") << 5 << 12 << "threepointmiss"
                                << "0 0 0 0 0";
        QTest::newRow("3 blocked") << 5 << 13 << "threepointblocked"
                                   << "0 0 0 0 0";
        QTest::newRow("3 made") << 5 << 14 << "threepointmade"
                                << "3 3 0 0 0";
        QTest::newRow("block") << 6 << 0 << "block"
                               << "0 0 0 0 0";
        QTest::newRow("turnover") << 7 << 0 << "turnover"
                                  << "0 0 0 0 0";
        QTest::newRow("steal") << 8 << 0 << "steal"
                               << "0 0 0 0 0";
        QTest::newRow("assist") << 9 << 0 << "assist"
                                << "0 0 0 0 0";
        QTest::newRow("def foul") << 10 << 0 << "defensivefoul"
                                  << "0 0 1 0 0";
        QTest::newRow("off foul") << 11 << 0 << "offensivefoul"
                                  << "0 0 1 0 0";
        QTest::newRow("tech foul") << 12 << 0 << "technicalfoul"
                                   << "0 0 1 0 0";
        QTest::newRow("drawn") << 13 << 0 << "foulsdrawn"
                               << "0 0 0 0 0";
        QTest::newRow("def reb") << 14 << 0 << "defensiverebound"
                                 << "0 0 0 0 0";
        QTest::newRow("off reb") << 15 << 0 << "offensiverebound"
                                 << "0 0 0 0 0";
        QTest::newRow("fb success") << 16 << 16 << "fastbreaksuccess"
                                    << "0 0 0 0 0";
        QTest::newRow("fb failed") << 16 << 17 << "fastbreakfailed"
                                   << "0 0 0 0 0";
        QTest::newRow("ft miss") << 17 << 18 << "freethrowmiss"
                                 << "0 0 0 0 0";
        QTest::newRow("ft violation") << 17 << 19 << "freethrowviolation"
                                      << "0 0 0 0 0";
        QTest::newRow("ft made") << 17 << 20 << "freethrowmade"
                                 << "1 1 0 0 0";
        QTest::newRow("manual +1") << 18 << 21 << ""
                                   << "1 1 0 0 0";
        QTest::newRow("manual +2") << 18 << 22 << ""
                                   << "2 2 0 0 0";
        QTest::newRow("manual +3") << 18 << 23 << ""
                                   << "3 3 0 0 0";
        QTest::newRow("full timeout") << 4 << 4 << ""
                                      << "0 0 0 1 0";
        QTest::newRow("partial timeout") << 4 << 5 << ""
                                         << "0 0 0 0 1";
        QTest::newRow("timeout, no kind") << 4 << 0 << ""
                                          << "0 0 0 0 0";
        QTest::newRow("end period") << 2 << 0 << ""
                                    << "0 0 0 0 0";
        QTest::newRow("unknown type") << 30 << 0 << ""
                                      << "0 0 0 0 0";
    }
    void applyAndRevertTable() {
        QFETCH(int, type);
        QFETCH(int, result);
        QFETCH(QString, counter);
        QFETCH(QString, teamRow);
        const int player = m.players1[2];
        Append(m.team1Id, player, type, result);
        QCOMPARE(Team1Row(), teamRow);
        if (!counter.isEmpty()) {
            QCOMPARE(StatsColumn(m.matchId, player, counter), 1);
        }
        // A team event changes the team values alone.
        Append(m.team1Id, -1, type, result);
        if (!counter.isEmpty()) {
            QCOMPARE(StatsColumn(m.matchId, player, counter), 1);
        }
        // The other team's event changes nothing of team 1.
        Append(m.team2Id, m.players2[0], type, result);
        QVERIFY(log->RemoveEvent(2));
        QVERIFY(log->RemoveEvent(1));
        QCOMPARE(Team1Row(), teamRow);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
        if (!counter.isEmpty()) {
            QCOMPARE(StatsColumn(m.matchId, player, counter), 0);
        }
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 0);
    }

    void cancelPointAndMinusOne() {
        Append(m.team1Id, -1, 18, 23);
        Append(m.team1Id, m.players1[0], 5, 15);
        QCOMPARE(Team1Row(), QStringLiteral("2 2 0 0 0"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[0], "cancelpoint"), 1);
        QVERIFY(log->RemoveEvent(1));
        QCOMPARE(Team1Row(), QStringLiteral("3 3 0 0 0"));
        Append(m.team1Id, -1, 18, 24);
        Append(m.team1Id, -1, 18, 24);
        Append(m.team1Id, -1, 18, 24);
        Append(m.team1Id, -1, 18, 24);
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
    }

    void theEventsPeriodTakesThePoints() {
        Append(m.team1Id, -1, 5, 14, 3);
        QCOMPARE(controller->GetMatchInfo()->GetTeam1PeriodScore(3), 3);
        QCOMPARE(controller->GetMatchInfo()->GetTeam1PeriodScore(1), 0);
        QCOMPARE(MatchColumn(m.matchId, "team1periodscore").toString().section(',', 2, 2),
                 QStringLiteral("3"));
    }

    void modifyingRevertsThenApplies() {
        const int shot = Append(m.team1Id, -1, 5, 11);
        EventInfo event = log->At(shot);
        event.SetPlayerId(m.players1[1]);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(Team1Row(), QStringLiteral("2 2 0 0 0"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmade"), 1);
        event.SetEventResult(9);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(Team1Row(), QStringLiteral("0 0 0 0 0"));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmade"), 0);
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmiss"), 1);
        event.SetTeamId(m.team2Id);
        event.SetPlayerId(m.players2[1]);
        event.SetEventResult(14);
        QVERIFY(log->ModifyEvent(shot, event));
        QCOMPARE(StatsColumn(m.matchId, m.players1[1], "twopointmiss"), 0);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 3);
    }

    void foulLimit() {
        for (int i = 0; i < 6; ++i) {
            Append(m.team1Id, m.players1[i], 10, 0);
        }
        QCOMPARE(MatchColumn(m.matchId, "team1foul").toInt(), 5);
        QVERIFY(log->RemoveEvent(5));
        QCOMPARE(MatchColumn(m.matchId, "team1foul").toInt(), 4);
        Append(m.team1Id, m.players1[0], 12, 0);
        QCOMPARE(MatchColumn(m.matchId, "team1foul").toInt(), 5);
        QVERIFY(log->RemoveEvent(log->Count() - 1));
        QCOMPARE(MatchColumn(m.matchId, "team1foul").toInt(), 4);
    }

    void timeoutHalfRule_data() {
        QTest::addColumn<int>("periods");
        QTest::addColumn<int>("matchPeriod");
        QTest::addColumn<int>("eventPeriod");
        QTest::addColumn<bool>("counts");
        QTest::newRow("quarters, same half") << 4 << 2 << 1 << true;
        QTest::newRow("quarters, earlier half") << 4 << 3 << 1 << false;
        QTest::newRow("quarters, this half") << 4 << 4 << 3 << true;
        QTest::newRow("quarters, overtime") << 4 << 5 << 5 << true;
        QTest::newRow("quarters, overtime, earlier") << 4 << 6 << 5 << false;
        QTest::newRow("halves, same") << 2 << 2 << 2 << true;
        QTest::newRow("halves, earlier") << 2 << 2 << 1 << false;
        QTest::newRow("three periods") << 3 << 3 << 1 << true;
    }
    void timeoutHalfRule() {
        QFETCH(int, periods);
        QFETCH(int, matchPeriod);
        QFETCH(int, eventPeriod);
        QFETCH(bool, counts);
        controller->GetRuleInfo()->SetPeriodNumbers(periods);
        controller->GetMatchInfo()->SetPeriod(matchPeriod);
        controller->GetMatchInfo()->SetTeam1FullTimeout(1);
        Append(m.team1Id, -1, 4, 4, eventPeriod);
        QCOMPARE(controller->GetMatchInfo()->GetTeam1FullTimeout(), counts ? 2 : 1);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(controller->GetMatchInfo()->GetTeam1FullTimeout(), 1);
    }

    void timeoutsOfAnEarlierHalfStayUnderNba() {
        OpenWith(QStringLiteral("NBA"));
        Append(m.team1Id, -1, 4, 4);
        w->DoStartNextPeriod();
        w->DoStartNextPeriod();
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
    }

    void removingAnEarlierHalfsTimeoutUnderFiba() {
        Append(m.team1Id, -1, 4, 4);
        w->DoStartNextPeriod();
        w->DoStartNextPeriod();
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 3);
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
        Append(m.team1Id, -1, 4, 4);
        QVERIFY(log->RemoveEvent(0));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 1);
        QVERIFY(log->RemoveEvent(log->Count() - 1));
        QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), 0);
    }

    void periodResets_data() {
        QTest::addColumn<QString>("rule");
        QTest::addColumn<int>("resetFouls");
        // For the starts of periods 2..6: "fouls kept" and "timeouts kept".
        QTest::addColumn<QString>("foulsKept");
        QTest::addColumn<QString>("timeoutsKept");
        QTest::newRow("FIBA") << "FIBA" << 0 << "00000"
                              << "10100";
        QTest::newRow("NBA") << "NBA" << 0 << "00000"
                             << "11111";
        QTest::newRow("FIBA, fouls per half") << "FIBA" << 1 << "10100"
                                              << "10100";
    }
    void periodResets() {
        QFETCH(QString, rule);
        QFETCH(int, resetFouls);
        QFETCH(QString, foulsKept);
        QFETCH(QString, timeoutsKept);
        OpenWith(rule);
        controller->GetRuleInfo()->SetResetTeamFoulsTimes(resetFouls);
        MatchInfo* match = controller->GetMatchInfo();
        for (int p = 2; p <= 6; ++p) {
            match->SetTeam1Foul(2);
            match->SetTeam2Foul(3);
            match->SetTeam1FullTimeout(1);
            match->SetTeam2PartialTimeout(1);
            w->DoStartNextPeriod();
            QCOMPARE(match->GetPeriod(), p);
            const bool fouls = foulsKept.at(p - 2) == QLatin1Char('1');
            const bool timeouts = timeoutsKept.at(p - 2) == QLatin1Char('1');
            QCOMPARE(MatchColumn(m.matchId, "team1foul").toInt(), fouls ? 2 : 0);
            QCOMPARE(MatchColumn(m.matchId, "team2foul").toInt(), fouls ? 3 : 0);
            QCOMPARE(MatchColumn(m.matchId, "team1fulltimeout").toInt(), timeouts ? 1 : 0);
            QCOMPARE(MatchColumn(m.matchId, "team2partialtimeout").toInt(), timeouts ? 1 : 0);
        }
    }

    void periodSetsUpTheClock() {
        // FIBA: 10 minutes, overtime 5.
        QCOMPARE(w->GetClockTime(), 6000);
        SetClock(w, 1200);
        w->SetPeriod(1);
        QCOMPARE(w->GetClockTime(), 6000);
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 1);
        w->SetPeriod(5);
        QCOMPARE(w->GetClockTime(), 3000);
    }

    void startPeriodAndSubstitutionTimeEdits_data() {
        QTest::addColumn<int>("type");
        QTest::newRow("start period") << 1;
        QTest::newRow("substitution") << 3;
    }
    void startPeriodAndSubstitutionTimeEdits() {
        QFETCH(int, type);
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[0]); // In (Starter)
        w->DoStartNextPeriod();
        w->DoPlayerButtonSubstitution(m.team1Id, m.players1[1]);
        SetClock(w, 2500);
        const int index = type == 1 ? 2 : 3;
        QCOMPARE(log->At(index).GetEventType(), type);
        QCOMPARE(w->GetLineup1().size(), 1);
        // Editing only the time moves neither the period nor the lineup
        // nor the clock; removing does not run the step again.
        EventInfo event = log->At(index);
        event.SetPeriodTime(77);
        QVERIFY(log->ModifyEvent(index, event));
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 2);
        QCOMPARE(w->GetLineup1().size(), 1);
        QCOMPARE(w->GetClockTime(), 2500);
        QVERIFY(log->RemoveEvent(index));
        QCOMPARE(controller->GetMatchInfo()->GetPeriod(), 2);
        QCOMPARE(w->GetLineup1().size(), type == 1 ? 1 : 1);
        QCOMPARE(w->GetLineup1().at(0).GetPlayerId(), m.players1[1]);
        QCOMPARE(w->GetPendingPlayer(), -1);
        QCOMPARE(w->GetClockTime(), 2500);
    }

    void everyActionIsStoredInOneCommit() {
        const int before = Db::CommitCount();
        w->DoStartNextPeriod(); // two events, the period change, the resets
        QCOMPARE(Db::CommitCount(), before + 1);
        Append(m.team2Id, m.players2[0], 5, 14);
        QCOMPARE(Db::CommitCount(), before + 2);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 3);
        // An edit from the event list: the row, the match and the player in one.
        EventInfo edited = log->At(log->Count() - 1);
        edited.SetEventResult(EventInfo::TwoPointMade);
        QVERIFY(log->ModifyEvent(log->Count() - 1, edited));
        QCOMPARE(Db::CommitCount(), before + 3);
        QCOMPARE(MatchColumn(m.matchId, "team2score").toInt(), 2);
        QCOMPARE(MatchColumn(m.matchId, "period").toInt(), 2);
    }
};

QUORRAL_TEST_CLASS(TestMainWindowApply)
#include "tst_mainwindowapply.moc"

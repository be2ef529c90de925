/*
 * Checks the figures EventInfoList derives from its events: a player's plus-minus and the totals
 * of a team. Each data row describes a short game as a Log, which Fill() appends to a real list
 * through AppendEvent(); the test then asks that list for the figure and compares. The small
 * builder functions put the four numbers of an entry in the order Fill() reads them. For team
 * figures, Figures() maps a name in the data row to the matching getter and gathers its
 * out-parameters into one list.
 */
#include "quorraltest.h"

#include "core/eventinfolist.h"

// A small log: each entry is {teamid, playerid, eventtype, eventresult}.
using Log = QList<QList<int>>;

namespace {
// Team 1 plays team 2; players 11, 12 are team 1's, 21 team 2's.
constexpr int T1 = 1;
constexpr int T2 = 2;
// Marks an event credited to a team and not to a player. Team figures report such events
// separately as well as within the total.
constexpr int NoPlayer = -1;

// Entries are stored in the order of the log, which matters for plus-minus, where substitutions
// and scores are read in sequence. Each entry must hold at least four numbers, since at() asserts
// on a shorter one.
void Fill(EventInfoList& list, const Log& log) {
    // Counts down, so entries get the times 6000, 5999, 5998 and so on. The period stays 1 even
    // after a StartPeriod entry, so a new period shows in these logs by that event alone.
    int time = 6000;
    for (const QList<int>& e : log) {
        list.AppendEvent(1, 1, time--, e.at(0), e.at(1), e.at(2), e.at(3), 0, 0, 0);
    }
}

QList<int> Sub(int team, int player, int result) {
    return {team, player, EventInfo::Substitution, result};
}
QList<int> Shot(int team, int player, int result) {
    return {team, player, EventInfo::Shot, result};
}
QList<int> FreeThrow(int team, int player, int result) {
    return {team, player, EventInfo::FreeThrow, result};
}
QList<int> Manual(int team, int player, int result) {
    return {team, player, EventInfo::ManualScore, result};
}
// For events that need no result, such as blocks, steals and fouls.
QList<int> Plain(int team, int player, int type) {
    return {team, player, type, EventInfo::None};
}
// Belongs to neither team, so a plus-minus for any player has to take notice of it although its
// team and player do not match.
QList<int> StartPeriod() {
    return {NoPlayer, NoPlayer, EventInfo::StartPeriod, EventInfo::None};
}

// The figures of one team operation in their out-parameter order. The outs
// start at a value no figure has, so a figure left unset shows.
QList<int> Figures(const EventInfoList& list, const QString& name, int team) {
    // Getters with two outs leave c and d at 99, which is why those branches return a and b alone.
    int a = 99, b = 99, c = 99, d = 99;
    if (name == QLatin1String("Points")) {
        list.GetTeamPoints(team, a, b);
        return {a, b};
    }
    if (name == QLatin1String("OnePointers")) {
        list.GetTeamOnePointers(team, a, b, c, d);
    } else if (name == QLatin1String("TwoPointers")) {
        list.GetTeamTwoPointers(team, a, b, c, d);
    } else if (name == QLatin1String("ThreePointers")) {
        list.GetTeamThreePointers(team, a, b, c, d);
    } else if (name == QLatin1String("FreeThrows")) {
        list.GetTeamFreeThrows(team, a, b, c, d);
    } else if (name == QLatin1String("Rebounds")) {
        list.GetTeamRebounds(team, a, b, c, d);
    } else if (name == QLatin1String("FastBreaks")) {
        list.GetTeamFastBreaks(team, a, b, c, d);
    } else {
        if (name == QLatin1String("Blocks")) {
            list.GetTeamBlocks(team, a, b);
        } else if (name == QLatin1String("Assists")) {
            list.GetTeamAssists(team, a, b);
        } else if (name == QLatin1String("Steals")) {
            list.GetTeamSteals(team, a, b);
        } else if (name == QLatin1String("Turnovers")) {
            list.GetTeamTurnovers(team, a, b);
        } else if (name == QLatin1String("FoulsDrawn")) {
            list.GetTeamFoulsDrawn(team, a, b);
        } else if (name == QLatin1String("Fouls")) {
            list.GetTeamFouls(team, a, b);
        } else {
            // A misspelt name gives an empty list. It equals no expected list, as those hold two
            // or four numbers, so the row fails instead of passing unnoticed.
            return {};
        }
        return {a, b};
    }
    return {a, b, c, d};
}
} // namespace

class TestEventStats : public QObject {
    Q_OBJECT
private slots:
    // AppendEvent() writes each event to the table, so even these pure sums need a database; a
    // fresh one per data row keeps the rows apart.
    void init() {
        QVERIFY(TestEnv::OpenEmptyDatabase());
        QVERIFY(EventInfo::CreateTable());
    }

    void cleanupTestCase() { TestEnv::CloseDatabase(); }

    // Each row gives the plus-minus of player 11 of team 1 as a number and as text. The text
    // carries a sign for positive and negative values and none for 0.
    void plusMinus_data() {
        QTest::addColumn<Log>("log");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("text");
        using R = EventInfo;

        // Team 1 scores 2 and team 2 scores 3. Without a substitution player 11 is never on court,
        // so the first row expects 0, not -1.
        const Log scoring{Shot(T1, 12, R::TwoPointMade), Shot(T2, 21, R::ThreePointMade)};
        QTest::newRow("no substitution") << scoring << 0 << "0";
        QTest::newRow("empty log") << Log{} << 0 << "0";

        // On court from the start, player 11 gets 2 - 3 = -1 although a team mate scored: the
        // points of the whole team count.
        Log starter = Log{Sub(T1, 11, R::InStarter)} + scoring;
        QTest::newRow("starter: own two, opponents' three") << starter << -1 << "-1";
        // Each data row keeps its own copy of the log, so extending starter here does not alter
        // the row above. The free throw brings -1 to 0 and the correction below brings 0 to 3.
        starter << FreeThrow(T1, 12, R::FreeThrowMade);
        QTest::newRow("then own free throw") << starter << 0 << "0";
        starter << Manual(T1, NoPlayer, R::PlusThree);
        QTest::newRow("then own +3 correction") << starter << 3 << "+3";

        // Both threes of team 1 fall outside the stay on court; just the opponents' two between In
        // and Out counts, giving -2.
        QTest::newRow("before In and after Out ignored")
            << Log{Shot(T1, 12, R::ThreePointMade), Sub(T1, 11, R::In),
                   Shot(T2, 21, R::TwoPointMade), Sub(T1, 11, R::Out),
                   Shot(T1, 12, R::ThreePointMade)}
            << -2 << "-2";
        // 3 from the first stay and 2 from the second make 5; the opponents' two in between is
        // left out.
        QTest::newRow("a later In counts again")
            << Log{Sub(T1, 11, R::InStarter), Shot(T1, 12, R::ThreePointMade),
                   Sub(T1, 11, R::Out),       Shot(T2, 21, R::TwoPointMade),
                   Sub(T1, 11, R::In),        Shot(T1, 11, R::TwoPointMade)}
            << 5 << "+5";
        // The start of a period takes the player off without an Out event. The 2 from before is
        // kept, and the three and the two after it are ignored.
        QTest::newRow("start period benches")
            << Log{Sub(T1, 11, R::InStarter), Shot(T1, 12, R::TwoPointMade), StartPeriod(),
                   Shot(T1, 12, R::ThreePointMade), Shot(T2, 21, R::TwoPointMade)}
            << 2 << "+2";
        // 2 before the break, nothing for the three scored while off court, then -3 after the new
        // InStarter: 2 - 3 = -1.
        QTest::newRow("In after start period counts") << Log{Sub(T1, 11, R::InStarter),
                                                             Shot(T1, 12, R::TwoPointMade),
                                                             StartPeriod(),
                                                             Shot(T1, 12, R::ThreePointMade),
                                                             Sub(T1, 11, R::InStarter),
                                                             Shot(T2, 21, R::ThreePointMade)}
                                                      << -1 << "-1";
        // A team mate's Out must not bench player 11, and an opponent's steal scores nothing, so
        // the 2 stays.
        QTest::newRow("others' substitutions and events change nothing")
            << Log{Sub(T1, 11, R::InStarter), Sub(T1, 12, R::Out), Sub(T2, 21, R::In),
                   Shot(T1, 12, R::TwoPointMade), Plain(T2, 21, R::Steal)}
            << 2 << "+2";
        // The running value is -1, -2, -1, -1, -1, -2, -2, -3, -5, -3, -6, -7, -6. A cancelled
        // point takes one from the shooting team, a made one-pointer changes nothing here, and
        // what lowers the opponents' score raises the value.
        QTest::newRow("every scoring kind, both ways")
            << Log{Sub(T1, 11, R::In),
                   Shot(T1, 12, R::CancelPoint),        // -1
                   Shot(T1, 12, R::CancelPoint),        // -1
                   Shot(T2, 21, R::CancelPoint),        // +1
                   Shot(T1, 12, R::OnePointMade),       // 0
                   Shot(T1, 12, R::TwoPointMiss),       // 0
                   FreeThrow(T2, 21, R::FreeThrowMade), // -1
                   FreeThrow(T1, 12, R::FreeThrowMiss), // 0
                   Manual(T2, NoPlayer, R::PlusOne),    // -1
                   Manual(T2, NoPlayer, R::PlusTwo),    // -2
                   Manual(T1, 12, R::PlusTwo),          // +2
                   Manual(T2, NoPlayer, R::PlusThree),  // -3
                   Manual(T1, NoPlayer, R::MinusOne),   // -1
                   Manual(T2, NoPlayer, R::MinusOne)}   // +1
            << -6 << "-6";
    }

    void plusMinus() {
        QFETCH(Log, log);
        QFETCH(int, value);
        QFETCH(QString, text);
        EventInfoList list;
        Fill(list, log);
        // Guards the set-up: an append that failed would leave the list short, and a wrong figure
        // would then seem to come from the sums.
        QCOMPARE(list.Count(), log.size());
        QCOMPARE(list.GetPlusMinus(T1, 11), value);
        QCOMPARE(list.GetPlusMinusText(T1, 11), text);
    }

    void teamFigures_data() {
        QTest::addColumn<Log>("log");
        QTest::addColumn<QString>("figure");
        QTest::addColumn<QList<int>>("expected");
        QTest::addColumn<int>("team");
        using R = EventInfo;

        const QStringList names{QStringLiteral("Points"),      QStringLiteral("OnePointers"),
                                QStringLiteral("TwoPointers"), QStringLiteral("ThreePointers"),
                                QStringLiteral("FreeThrows"),  QStringLiteral("Rebounds"),
                                QStringLiteral("FastBreaks"),  QStringLiteral("Blocks"),
                                QStringLiteral("Assists"),     QStringLiteral("Steals"),
                                QStringLiteral("Turnovers"),   QStringLiteral("FoulsDrawn"),
                                QStringLiteral("Fouls")};
        for (const QString& name : names) {
            // Blocks is at position 7, and from there on the getters have two outs. Points, at
            // position 0, also has two and so is named apart; the six between them have four.
            const int n = (name == QLatin1String("Points") || names.indexOf(name) >= 7) ? 2 : 4;
            QTest::addRow("empty log %s", qPrintable(name))
                << Log{} << name << QList<int>(n, 0) << T1;
        }

        // In a pair, the first number covers events without a player and the second covers the
        // whole team, so a team block counts in both and a player's block in the second alone.
        QTest::newRow("team block")
            << Log{Plain(T1, NoPlayer, R::Block)} << "Blocks" << QList<int>{1, 1} << T1;
        QTest::newRow("player block")
            << Log{Plain(T1, 11, R::Block)} << "Blocks" << QList<int>{0, 1} << T1;
        QTest::newRow("other team's block")
            << Log{Plain(T2, NoPlayer, R::Block)} << "Blocks" << QList<int>{0, 0} << T1;
        // Manual corrections count in the first number even when they name a player, unlike blocks
        // and shots.
        QTest::newRow("manual +2 with a player")
            << Log{Manual(T1, 11, R::PlusTwo)} << "Points" << QList<int>{2, 2} << T1;

        const Log mixed{Shot(T1, 11, R::TwoPointMade), Shot(T1, 12, R::TwoPointMade),
                        FreeThrow(T1, 11, R::FreeThrowMade), Manual(T1, NoPlayer, R::PlusOne),
                        Shot(T2, 21, R::ThreePointMade)};
        // The two twos and the +1 make 5, of which the correction alone is without a player's
        // shot. The free throw is not part of Points; the next row finds it under FreeThrows.
        QTest::newRow("two twos, a free throw, +1: points")
            << mixed << "Points" << QList<int>{1, 5} << T1;
        QTest::newRow("two twos, a free throw, +1: free throws")
            << mixed << "FreeThrows" << QList<int>{0, 0, 1, 1} << T1;
        QTest::newRow("two twos, a free throw, +1: two-pointers")
            << mixed << "TwoPointers" << QList<int>{0, 0, 2, 2} << T1;
        // The three without a player gives 3 and the -1 correction lowers both numbers to 2. The
        // one-pointer, the cancel and the free throw add nothing.
        QTest::newRow("points leave out one-pointers, cancels, free throws")
            << Log{Shot(T1, 11, R::OnePointMade), Shot(T1, 11, R::CancelPoint),
                   FreeThrow(T1, NoPlayer, R::FreeThrowMade), Shot(T1, NoPlayer, R::ThreePointMade),
                   Manual(T1, 11, R::MinusOne)}
            << "Points" << QList<int>{2, 2} << T1;

        const Log shots{Shot(T1, NoPlayer, R::OnePointMiss),
                        Shot(T1, 11, R::OnePointBlocked),
                        Shot(T1, 11, R::OnePointMade),
                        Shot(T1, NoPlayer, R::OnePointMade),
                        Shot(T1, 11, R::TwoPointMiss),
                        Shot(T1, NoPlayer, R::TwoPointBlocked),
                        Shot(T1, 12, R::ThreePointMiss),
                        Shot(T1, 12, R::ThreePointBlocked),
                        Shot(T1, NoPlayer, R::ThreePointMade),
                        Shot(T1, 12, R::CancelPoint),
                        Shot(T2, 21, R::OnePointMade),
                        Shot(T2, 21, R::ThreePointMade),
                        FreeThrow(T1, 11, R::FreeThrowViolation),
                        FreeThrow(T1, NoPlayer, R::FreeThrowMiss)};
        // The four numbers are attempts and makes without a player, then attempts and makes of the
        // whole team. Team 1 has four one-pointers, two of them made; two are without a player,
        // one of those made. Misses and blocked shots count as attempts.
        QTest::newRow("one-pointers") << shots << "OnePointers" << QList<int>{2, 1, 4, 2} << T1;
        QTest::newRow("two-pointers") << shots << "TwoPointers" << QList<int>{1, 0, 2, 0} << T1;
        // Three attempts and one make, the make being without a player. Player 12's CancelPoint is
        // not taken as an attempt of any kind.
        QTest::newRow("three-pointers") << shots << "ThreePointers" << QList<int>{1, 1, 3, 1} << T1;
        // A violation counts as an attempt that was not made, so together with the miss there are
        // two attempts and no make.
        QTest::newRow("free throws") << shots << "FreeThrows" << QList<int>{1, 0, 2, 0} << T1;
        QTest::newRow("one-pointers of team 2")
            << shots << "OnePointers" << QList<int>{0, 0, 1, 1} << T2;

        // The order differs from shots: defensive rebounds without a player and in total, then
        // offensive ones likewise. Here that is 1 of 2 and 0 of 1; the opponents' rebound stays
        // out.
        QTest::newRow("rebounds") << Log{Plain(T1, NoPlayer, R::DefensiveRebound),
                                         Plain(T1, 11, R::DefensiveRebound),
                                         Plain(T1, 12, R::OffensiveRebound),
                                         Plain(T2, NoPlayer, R::OffensiveRebound)}
                                  << "Rebounds" << QList<int>{1, 2, 0, 1} << T1;
        // Same order as shots, with Success in place of a make: one fast break without a player,
        // which succeeded, and three in all, of which two did.
        QTest::newRow("fast breaks") << Log{{T1, NoPlayer, R::FastBreak, R::Success},
                                            {T1, 11, R::FastBreak, R::Failed},
                                            {T1, 11, R::FastBreak, R::Success},
                                            {T2, 21, R::FastBreak, R::Success}}
                                     << "FastBreaks" << QList<int>{1, 1, 3, 2} << T1;

        const Log counters{Plain(T1, NoPlayer, R::Assist),
                           Plain(T1, 11, R::Assist),
                           Plain(T1, 11, R::Steal),
                           Plain(T1, NoPlayer, R::Turnover),
                           Plain(T1, 11, R::Turnover),
                           Plain(T1, 12, R::Turnover),
                           Plain(T1, 11, R::FoulsDrawn),
                           Plain(T1, NoPlayer, R::DefensiveFoul),
                           Plain(T1, 11, R::OffensiveFoul),
                           Plain(T1, 12, R::TechnicalFoul),
                           Plain(T1, NoPlayer, R::TechnicalFoul),
                           Plain(T2, 21, R::Steal),
                           Plain(T2, 21, R::DefensiveFoul)};
        QTest::newRow("assists") << counters << "Assists" << QList<int>{1, 2} << T1;
        QTest::newRow("steals") << counters << "Steals" << QList<int>{0, 1} << T1;
        QTest::newRow("turnovers") << counters << "Turnovers" << QList<int>{1, 3} << T1;
        QTest::newRow("fouls drawn") << counters << "FoulsDrawn" << QList<int>{0, 1} << T1;
        // The defensive foul without a player and player 11's offensive foul give 1 and 2; the two
        // technical fouls would otherwise make it 2 and 4.
        QTest::newRow("fouls without technical ones")
            << counters << "Fouls" << QList<int>{1, 2} << T1;
        QTest::newRow("technical fouls only")
            << Log{Plain(T1, NoPlayer, R::TechnicalFoul), Plain(T1, 11, R::TechnicalFoul)}
            << "Fouls" << QList<int>{0, 0} << T1;
    }

    void teamFigures() {
        QFETCH(Log, log);
        QFETCH(QString, figure);
        QFETCH(QList<int>, expected);
        EventInfoList list;
        Fill(list, log);
        QCOMPARE(list.Count(), log.size());
        QFETCH(int, team);
        // Both sides are lists in the getter's out-parameter order, so swapped outs fail here
        // unless their values happen to be equal.
        QCOMPARE(Figures(list, figure, team), expected);
    }
};

QUORRAL_TEST_CLASS(TestEventStats)
#include "tst_eventstats.moc"

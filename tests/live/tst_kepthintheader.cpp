#include "live/kepthintheader.h"
#include "quorraltest.h"

#include <QIcon>
#include <QPixmap>
#include <QTreeWidget>

#include <functional>

// A tree's header keeps its size between changes that do not touch what its
// sections are measured by, and follows every change that does.
class TestKeptHintHeader : public QObject {
    Q_OBJECT

private slots:
    void sizeFollowsWhatSectionsShow() {
        QTreeWidget kept;
        kept.setHeader(new KeptHintHeader(kept.header(), &kept));
        QTreeWidget plain;
        QCOMPARE(kept.header()->stretchLastSection(), plain.header()->stretchLastSection());
        QCOMPARE(kept.header()->sectionsMovable(), plain.header()->sectionsMovable());
        QCOMPARE(kept.header()->defaultAlignment(), plain.header()->defaultAlignment());

        auto both = [&](const std::function<void(QTreeWidget&)>& pChange) {
            pChange(kept);
            pChange(plain);
            // Qt's header takes some changes in with its posted events.
            QCoreApplication::processEvents();
        };
        // Asked twice: the second answer is the kept one.
        auto same = [&] {
            const QSize expected = plain.header()->sizeHint();
            return kept.header()->sizeHint() == expected && kept.header()->sizeHint() == expected;
        };

        both([](QTreeWidget& t) { t.setHeaderLabels({"#", "Player Name", "Pts"}); });
        QVERIFY2(same(), "labels");
        both([](QTreeWidget& t) { t.headerItem()->setText(1, "A much longer player name"); });
        QVERIFY2(same(), "a longer label");
        both([](QTreeWidget& t) { t.headerItem()->setText(2, "Pts\nTotal"); });
        QVERIFY2(same(), "a label of two lines");
        both([](QTreeWidget& t) { t.header()->setSectionHidden(2, true); });
        QVERIFY2(same(), "the two-line section hidden");
        both([](QTreeWidget& t) { t.header()->setSectionHidden(2, false); });
        QVERIFY2(same(), "shown again");
        both([](QTreeWidget& t) {
            QFont font = t.header()->font();
            font.setPointSize(font.pointSize() * 2);
            t.header()->setFont(font);
        });
        QVERIFY2(same(), "a bigger font");
        both([](QTreeWidget& t) {
            t.header()->setSortIndicatorShown(true);
            t.header()->setSortIndicator(0, Qt::DescendingOrder);
        });
        QVERIFY2(same(), "a sort indicator");
        both([](QTreeWidget& t) {
            t.setColumnCount(4);
            t.headerItem()->setText(3, "Fl");
        });
        QVERIFY2(same(), "a new column");
        both([](QTreeWidget& t) {
            QFont font = t.header()->font();
            font.setPointSize(font.pointSize() * 2);
            t.headerItem()->setFont(3, font);
        });
        QVERIFY2(same(), "a section with a font of its own");
        QPixmap tall(8, 80);
        tall.fill(Qt::red);
        both([&](QTreeWidget& t) {
            t.header()->setIconSize(QSize(8, 80));
            t.headerItem()->setIcon(0, QIcon(tall));
        });
        QVERIFY2(same(), "an icon");
        both([&](QTreeWidget& t) { t.headerItem()->setIcon(0, QIcon()); });
        QVERIFY2(same(), "the icon gone");
        both([](QTreeWidget& t) {
            t.setStyleSheet(QStringLiteral("QHeaderView::section { padding: 20px; }"));
        });
        QVERIFY2(same(), "a style sheet");
        both([](QTreeWidget& t) {
            t.setStyleSheet(QStringLiteral("QHeaderView::section { padding: 2px; }"));
        });
        QVERIFY2(same(), "another style sheet");
    }
};

QUORRAL_TEST_CLASS(TestKeptHintHeader)
#include "tst_kepthintheader.moc"

/*
 * Compares KeptHintHeader with Qt's own header by putting each into a twin view and applying
 * identical changes to both. After every change the two size hints must agree, which shows that a
 * remembered size is dropped whenever something it depends on changes. One test drives tree
 * widgets directly, the other goes through item models for column and row headers. CountingModel
 * adds the opposite check, that inserting a row causes no header reads for columns.
 */
#include "live/kepthintheader.h"
#include "quorraltest.h"

#include <QIcon>
#include <QPixmap>
#include <QStandardItemModel>
#include <QTableView>
#include <QTreeView>
#include <QTreeWidget>

#include <functional>

namespace {
// Counts what the header reads of the model.
class CountingModel : public QStandardItemModel {
public:
    using QStandardItemModel::QStandardItemModel;
    // Counts calls for both orientations and whoever makes them, then passes the request on so
    // that the model behaves normally. The method is const, which is why the counter is mutable.
    QVariant headerData(int pSection, Qt::Orientation pOrientation, int pRole) const override {
        ++reads;
        return QStandardItemModel::headerData(pSection, pOrientation, pRole);
    }
    mutable int reads = 0;
};
} // namespace

// A tree's header keeps its size between changes that do not touch what its
// sections are measured by, and follows every change that does.
class TestKeptHintHeader : public QObject {
    Q_OBJECT

private slots:
    void sizeFollowsWhatSectionsShow() {
        QTreeWidget kept;
        // The new header is built from the tree's current one, which setHeader() then replaces.
        kept.setHeader(new KeptHintHeader(kept.header(), &kept));
        QTreeWidget plain;
        // QTreeView switches on a stretched last section and movable sections, which a bare
        // QHeaderView leaves off. The replacement has to match the tree's settings, not the bare
        // defaults.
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
            // A stale size fails the first comparison, and a size stored wrongly fails the second.
            const QSize expected = plain.header()->sizeHint();
            return kept.header()->sizeHint() == expected && kept.header()->sizeHint() == expected;
        };

        // The changes build on one another, and same() runs after each. A size has thus been
        // stored before the next change arrives, which is what lets a missed change show up.
        both([](QTreeWidget& t) { t.setHeaderLabels({"#", "Player Name", "Pts"}); });
        QVERIFY2(same(), "labels");
        both([](QTreeWidget& t) { t.headerItem()->setText(1, "A much longer player name"); });
        QVERIFY2(same(), "a longer label");
        both([](QTreeWidget& t) { t.headerItem()->setText(2, "Pts\nTotal"); });
        QVERIFY2(same(), "a label of two lines");
        // Hiding the tallest section must let the height shrink again, so growth is not the only
        // direction tested.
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
            // The header font was already doubled above, so this section ends at four times the
            // original size: 9 points would become 18, then 36.
            font.setPointSize(font.pointSize() * 2);
            t.headerItem()->setFont(3, font);
        });
        QVERIFY2(same(), "a section with a font of its own");
        QPixmap tall(8, 80);
        tall.fill(Qt::red);
        both([&](QTreeWidget& t) {
            // The icon size is raised along with the icon, as otherwise the tall pixmap would be
            // scaled down to the header's default icon size.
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
        // Replaces one sheet with another of smaller padding, so the size has to come down from
        // the 20px version.
        both([](QTreeWidget& t) {
            t.setStyleSheet(QStringLiteral("QHeaderView::section { padding: 2px; }"));
        });
        QVERIFY2(same(), "another style sheet");
    }

    // The same through a model of the program's own kind, for both kinds of
    // header: what the model says of its header and its sections reaches the
    // kept size, and rows alone do not make a column header read anything.
    void sizeFollowsTheModel_data() {
        QTest::addColumn<int>("orientation");
        QTest::newRow("columns") << int(Qt::Horizontal);
        QTest::newRow("rows") << int(Qt::Vertical);
    }
    void sizeFollowsTheModel() {
        QFETCH(int, orientation);
        const auto o = Qt::Orientation(orientation);
        // Declared before the views, so the models are destroyed after them.
        CountingModel keptModel(3, 3);
        QStandardItemModel plainModel(3, 3);
        QTableView kept;
        QTableView plain;
        QHeaderView* keptHeader = new KeptHintHeader(
            o == Qt::Horizontal ? kept.horizontalHeader() : kept.verticalHeader(), &kept);
        if (o == Qt::Horizontal) {
            kept.setHorizontalHeader(keptHeader);
        } else {
            kept.setVerticalHeader(keptHeader);
        }
        // Set once the new header is in place; the view passes its model on to both of its
        // headers.
        kept.setModel(&keptModel);
        plain.setModel(&plainModel);
        QHeaderView* plainHeader =
            o == Qt::Horizontal ? plain.horizontalHeader() : plain.verticalHeader();

        auto both = [&](const std::function<void(QStandardItemModel&)>& pChange) {
            pChange(keptModel);
            pChange(plainModel);
            QCoreApplication::processEvents();
        };
        auto same = [&] {
            const QSize expected = plainHeader->sizeHint();
            return keptHeader->sizeHint() == expected && keptHeader->sizeHint() == expected;
        };
        const QString wide = QStringLiteral("A much longer label\nof two lines");

        QVERIFY2(same(), "at first");
        both([&](QStandardItemModel& m) { m.setHeaderData(1, o, wide); });
        QVERIFY2(same(), "a longer label");
        both([&](QStandardItemModel& m) {
            // Both models get a font derived from the same view, so the two headers are measured
            // alike.
            QFont font = kept.font();
            font.setPointSize(font.pointSize() * 3);
            m.setHeaderData(2, o, font, Qt::FontRole);
        });
        QVERIFY2(same(), "a section's own font");
        both([&](QStandardItemModel& m) {
            if (o == Qt::Horizontal) {
                // Inserting at 0 shifts the earlier sections: the wide label moves from 1 to 2 and
                // the large font from 2 to 3, giving four sections in all.
                m.insertColumn(0);
            } else {
                m.insertRow(0);
            }
            m.setHeaderData(0, o, wide + wide);
        });
        QVERIFY2(same(), "a new section");
        both([&](QStandardItemModel& m) {
            if (o == Qt::Horizontal) {
                // Removes sections 0 to 2, which include both wide labels. Only the one with the
                // tripled font remains, so the size must follow what is left.
                m.removeColumns(0, 3);
            } else {
                m.removeRows(0, 3);
            }
        });
        QVERIFY2(same(), "the wide sections removed");
        both([&](QStandardItemModel& m) {
            // clear() resets the model and drops its header data too; the new sections and label
            // follow before any posted events are processed.
            m.clear();
            m.setRowCount(2);
            m.setColumnCount(2);
            m.setHeaderData(1, o, wide);
        });
        QVERIFY2(same(), "the model reset");

        // Limited to columns because for a row header a new row is a new section, which it has to
        // measure.
        if (o == Qt::Horizontal) {
            // Taken after same() has settled the size. The views are never shown, so painting adds
            // no reads, and any increase would come from handling the new row or from answering
            // the size hint.
            const int before = keptModel.reads;
            both([](QStandardItemModel& m) { m.insertRow(m.rowCount()); });
            QVERIFY(same());
            QCOMPARE(keptModel.reads, before);
        }
    }
};

QUORRAL_TEST_CLASS(TestKeptHintHeader)
#include "tst_kepthintheader.moc"

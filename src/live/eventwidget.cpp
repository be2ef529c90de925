#include "live/eventwidget.h"

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/matchstore.h"
#include "core/msgbox.h"
#include "core/playerinfo.h"
#include "core/teaminfo.h"
#include "live/cuttexttips.h"
#include "live/eventitemdelegate.h"
#include "live/itemtext.h"

#include <QAbstractItemDelegate>
#include <QAction>
#include <QHeaderView>
#include <QIcon>
#include <QMenu>
#include <QScrollBar>
#include <QStyle>
#include <QStyleOptionSlider>
#include <QTreeWidget>
#include <QVBoxLayout>

namespace {
const Qt::ItemFlags kItemFlags = Qt::ItemIsSelectable | Qt::ItemIsEditable | Qt::ItemIsEnabled;

// Room around a cell's text: the item's margins and the focus frame.
constexpr int kItemPadding = 14;
// Room around a header's text: its margins and the sort indicator.
constexpr int kHeaderPadding = 24;
// The widest team and player columns, in average characters.
constexpr int kMostTeamChars = 24;
constexpr int kMostPlayerChars = 28;

int MostChars(int pColumn) {
    return pColumn == 2 ? kMostTeamChars : pColumn == 3 ? kMostPlayerChars : -1;
}

QTreeWidgetItem* NewItem() {
    auto* item = new QTreeWidgetItem();
    item->setFlags(kItemFlags);
    return item;
}

// Every new row grows the range of the list's scroll bar, and then the list
// scrolls to the row; in a long match the handle is at its smallest and at
// the end already, and drawing the bar again was a good part of an input.
// So the bar compares what it shows once both changes are done, and repaints
// only when its handle moved or an end was reached or left.
class ListScrollBar : public QScrollBar {
public:
    ListScrollBar(Qt::Orientation pOrientation, QWidget* pParent)
        : QScrollBar(pOrientation, pParent) {}

protected:
    void sliderChange(SliderChange pChange) override {
        if (!painted || isSliderDown() || pChange == SliderOrientationChange) {
            QScrollBar::sliderChange(pChange);
            return;
        }
        if (!checkPosted) {
            checkPosted = true;
            QMetaObject::invokeMethod(
                this,
                [this] {
                    checkPosted = false;
                    const QList<int> now = Look();
                    if (now == shown) {
                        return;
                    }
                    // A moved handle changes only the bar about its old and
                    // new place: the groove under it is drawn the same
                    // wherever the handle is. Qt shares a fill of many lines
                    // out among its threads and waits for them, and for a
                    // bar a few pixels wide that waiting was most of a paint.
                    if (now.mid(4) == shown.mid(4)) {
                        const QRect moved = Handle(now).united(Handle(shown));
                        update(
                            moved.adjusted(-kHandleEdge, -kHandleEdge, kHandleEdge, kHandleEdge));
                    } else {
                        update();
                    }
                },
                Qt::QueuedConnection);
        }
    }

    void paintEvent(QPaintEvent* pEvent) override {
        shown = Look();
        painted = true;
        QScrollBar::paintEvent(pEvent);
    }

private:
    // Lines beyond the handle's rectangle that its drawing may touch.
    static constexpr int kHandleEdge = 3;

    QList<int> Look() const {
        QStyleOptionSlider option;
        initStyleOption(&option);
        const QRect handle = style()->subControlRect(QStyle::CC_ScrollBar, &option,
                                                     QStyle::SC_ScrollBarSlider, this);
        return {handle.x(),
                handle.y(),
                handle.width(),
                handle.height(),
                value() == minimum() ? 1 : 0,
                value() == maximum() ? 1 : 0};
    }

    static QRect Handle(const QList<int>& pLook) {
        return QRect(pLook.at(0), pLook.at(1), pLook.at(2), pLook.at(3));
    }

    QList<int> shown;
    bool painted = false;
    bool checkPosted = false;
};
} // namespace

EventWidget::EventWidget(QWidget* parent, EventInfoList* events, MatchInfo* match,
                         PlayerStatsInfoList* team1Stats, PlayerStatsInfoList* team2Stats)
    : QWidget(parent), events(events), eventTree(new QTreeWidget(this)) {
    connect(events, &EventInfoList::OnEventAppended, this, &EventWidget::DoEventAppended);
    connect(events, &EventInfoList::OnEventModified, this, &EventWidget::DoEventModified);
    connect(events, &EventInfoList::OnEventRemoved, this, &EventWidget::DoEventRemoved);
    connect(events, &EventInfoList::OnEventsReset, this, &EventWidget::DoEventsReset);

    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(eventTree);

    eventTree->setVerticalScrollBar(new ListScrollBar(Qt::Vertical, eventTree));
    eventTree->setHorizontalScrollBar(new ListScrollBar(Qt::Horizontal, eventTree));
    eventTree->setRootIsDecorated(false);
    // Every row is one line of the same font: the rows' layout need not ask
    // each of them for its height, which walks the whole log on a change.
    eventTree->setUniformRowHeights(true);
    eventTree->setColumnCount(6);
    eventTree->setHeaderLabels(
        {tr("Period"), tr("Time"), tr("Team"), tr("Player"), tr("Action"), tr("Result")});

    // The menu is opened by our own slot rather than by Qt::ActionsContextMenu,
    // so that it knows which row was pointed at.
    removeAction =
        new QAction(QIcon(QStringLiteral(":/images/editdelete.png")), tr("Remove"), this);
    connect(removeAction, &QAction::triggered, this, &EventWidget::DoRemoveEvent);
    eventTree->addAction(removeAction);
    contextMenu = new QMenu(this);
    contextMenu->addAction(removeAction);
    connect(contextMenu, &QMenu::aboutToHide, this, [this] {
        // The action of a menu is triggered right after the menu hides; forget
        // the pointed row only after that.
        QMetaObject::invokeMethod(
            this,
            [this] {
                if (!contextMenu->isVisible()) {
                    menuOpen = false;
                    menuRow = QPersistentModelIndex();
                }
            },
            Qt::QueuedConnection);
    });
    eventTree->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(eventTree, &QWidget::customContextMenuRequested, this, &EventWidget::DoContextMenu);

    eventTree->setItemDelegate(new EventItemDelegate(this, events, match, team1Stats, team2Stats));
    CutTextTips::Install(eventTree);

    // The names of both teams and their players, read once: a row takes
    // them from here instead of two lookups in the database.
    if (match) {
        for (int teamId : {match->GetTeam1Id(), match->GetTeam2Id()}) {
            TeamInfo team;
            if (TeamInfo::Load(teamId, &team)) {
                teamNames.insert(teamId, team.GetTeamName());
            }
            QList<PlayerInfo> players;
            PlayerInfo::LoadAll(teamId, &players);
            for (const PlayerInfo& player : players) {
                playerTexts.insert(player.GetPlayerId(), PlayerText(player));
            }
        }
    }

    FitColumns();
    FillAll();
}

void EventWidget::FillAll() {
    QList<QTreeWidgetItem*> items;
    items.reserve(events->Count());
    // The rows are made before they are filled, so that they lie together in
    // memory: every new row has the tree walk all rows again, and in a long
    // match rows strewn among their texts made that walk wait on memory.
    for (int i = 0; i < events->Count(); ++i) {
        items.append(NewItem());
    }
    for (int i = 0; i < events->Count(); ++i) {
        FillItem(items.at(i), events->At(i));
    }
    eventTree->addTopLevelItems(items);
}

void EventWidget::DoEventsReset() {
    pendingCurrent = QPersistentModelIndex();
    eventTree->clear();
    FillAll();
    if (QTreeWidgetItem* last = eventTree->topLevelItem(eventTree->topLevelItemCount() - 1)) {
        eventTree->setCurrentItem(last);
    }
}

QString EventWidget::PlayerText(const PlayerInfo& pPlayer) {
    return pPlayer.GetPlayerNumber() + QLatin1Char(' ') + pPlayer.GetPlayerName();
}

void EventWidget::FitColumns() {
    // Every column as wide as its longest text: "Defensive Rebound" is read
    // whole, and the scroll bar appears only when the screen is too small.
    QList<QStringList> texts(eventTree->columnCount());
    texts[0] << QStringLiteral("99");
    texts[1] << QStringLiteral("99:59");
    texts[2] << teamNames.values();
    texts[3] << playerTexts.values();
    EventInfo sample;
    // A result reads by its event's type, so every pair.
    for (int type = EventInfo::StartPeriod; type <= EventInfo::ManualScore; ++type) {
        sample.SetEventType(type);
        texts[4] << sample.GetEventTypeText();
        for (int result = 0; result <= EventInfo::MinusOne; ++result) {
            sample.SetEventResult(result);
            texts[5] << sample.GetEventResultText();
        }
    }
    QHeaderView* header = eventTree->header();
    header->setSectionResizeMode(QHeaderView::Interactive);
    header->setStretchLastSection(false);
    const QFontMetrics itemMetrics(eventTree->font());
    const QFontMetrics headerMetrics(header->font());
    for (int column = 0; column < texts.size(); ++column) {
        int width =
            headerMetrics.horizontalAdvance(eventTree->headerItem()->text(column)) + kHeaderPadding;
        // Most pairs read as the same dash: each text is measured once.
        texts[column].removeDuplicates();
        for (const QString& text : std::as_const(texts[column])) {
            width = qMax(width, itemMetrics.horizontalAdvance(text) + kItemPadding);
        }
        if (MostChars(column) > 0) {
            width = qMin(width, MostColumnWidth(eventTree, MostChars(column)));
        }
        header->resizeSection(column, width);
    }
}

void EventWidget::FitText(int pColumn, const QString& pText) {
    int width = QFontMetrics(eventTree->font()).horizontalAdvance(pText) + kItemPadding;
    if (MostChars(pColumn) > 0) {
        width = qMin(width, MostColumnWidth(eventTree, MostChars(pColumn)));
    }
    if (width > eventTree->header()->sectionSize(pColumn)) {
        eventTree->header()->resizeSection(pColumn, width);
    }
}

EventWidget::~EventWidget() {
    // An editor left open loses its focus while the widgets go away and its
    // delegate would commit it then: through the log into a table and an
    // owner that are being torn down. What was not confirmed is dropped.
    if (QAbstractItemDelegate* delegate = eventTree->itemDelegate()) {
        delegate->blockSignals(true);
    }
    disconnect(events, nullptr, this, nullptr);
}

void EventWidget::FillItem(QTreeWidgetItem* pItem, const EventInfo& pEventInfo) {
    SetItemData(pItem, 0, Qt::UserRole, pEventInfo.GetPeriod());
    SetItemText(pItem, 0, QString::number(pEventInfo.GetPeriod()));

    SetItemData(pItem, 1, Qt::UserRole, pEventInfo.GetPeriodTime());
    SetItemText(pItem, 1, pEventInfo.GetPeriodTimeText());

    SetItemData(pItem, 2, Qt::UserRole, pEventInfo.GetTeamId());
    if (pEventInfo.GetTeamId() < 0) {
        SetItemText(pItem, 2, QString());
    } else if (teamNames.contains(pEventInfo.GetTeamId())) {
        SetItemText(pItem, 2, teamNames.value(pEventInfo.GetTeamId()));
    } else {
        TeamInfo team;
        if (!TeamInfo::Load(pEventInfo.GetTeamId(), &team)) {
            MsgBox::ShowCritical(this, tr("Error when load team info."));
            return;
        }
        SetItemText(pItem, 2, team.GetTeamName());
        FitText(2, team.GetTeamName());
    }

    SetItemData(pItem, 3, Qt::UserRole, pEventInfo.GetPlayerId());
    if (pEventInfo.GetPlayerId() < 0) {
        SetItemText(pItem, 3, QString());
    } else if (playerTexts.contains(pEventInfo.GetPlayerId())) {
        SetItemText(pItem, 3, playerTexts.value(pEventInfo.GetPlayerId()));
    } else {
        PlayerInfo player;
        if (!PlayerInfo::Load(pEventInfo.GetPlayerId(), &player)) {
            MsgBox::ShowCritical(this, tr("Error when load player info."));
            return;
        }
        SetItemText(pItem, 3, PlayerText(player));
        FitText(3, PlayerText(player));
    }

    SetItemData(pItem, 4, Qt::UserRole, pEventInfo.GetEventType());
    SetItemText(pItem, 4, pEventInfo.GetEventTypeText());

    SetItemData(pItem, 5, Qt::UserRole, pEventInfo.GetEventResult());
    SetItemText(pItem, 5, pEventInfo.GetEventResultText());
}

void EventWidget::DoEventAppended(int pEventIndex) {
    if (pEventIndex < 0 || pEventIndex >= events->Count()) {
        MsgBox::ShowCritical(this, tr("Wrong event index."));
        return;
    }
    // Filled before it joins the tree: one row inserted, no change per cell.
    QTreeWidgetItem* item = NewItem();
    FillItem(item, events->At(pEventIndex));
    // A removal whose commit failed puts its event back where it was.
    eventTree->insertTopLevelItem(pEventIndex, item);
    if (store && store->InAction()) {
        pendingCurrent = QPersistentModelIndex(eventTree->model()->index(pEventIndex, 0));
        return;
    }
    eventTree->setCurrentItem(item);
}

void EventWidget::FollowActions(MatchStore* pStore) {
    if (store) {
        disconnect(store, nullptr, this, nullptr);
    }
    store = pStore;
    if (store) {
        connect(store, &MatchStore::OnActionEnded, this, &EventWidget::DoActionEnded);
    }
}

void EventWidget::DoActionEnded() {
    const QPersistentModelIndex row = pendingCurrent;
    pendingCurrent = QPersistentModelIndex();
    // A row that went again meanwhile (an action undone) is not made current.
    if (row.isValid()) {
        if (QTreeWidgetItem* item = eventTree->topLevelItem(row.row())) {
            eventTree->setCurrentItem(item);
        }
    }
}

void EventWidget::DoEventModified(int pEventIndex, const EventInfo& pOriginalEventInfo) {
    Q_UNUSED(pOriginalEventInfo)
    if (pEventIndex < 0 || pEventIndex >= events->Count()) {
        MsgBox::ShowCritical(this, tr("Wrong event index."));
        return;
    }
    QTreeWidgetItem* item = eventTree->topLevelItem(pEventIndex);
    if (!item) {
        MsgBox::ShowCritical(this, tr("Item not exists."));
        return;
    }
    eventTree->setCurrentItem(item);
    FillItem(item, events->At(pEventIndex));
}

void EventWidget::DoEventRemoved(int pEventIndex, const EventInfo& pOriginalEventInfo) {
    Q_UNUSED(pOriginalEventInfo)
    if (pEventIndex >= 0 && pEventIndex < eventTree->topLevelItemCount()) {
        delete eventTree->takeTopLevelItem(pEventIndex);
    }
}

void EventWidget::DoRemoveEvent() {
    int row = -1;
    if (menuOpen) {
        // Opened on a row: that row, or nothing when it has gone meanwhile.
        menuOpen = false;
        const QPersistentModelIndex pointed = menuRow;
        menuRow = QPersistentModelIndex();
        if (!pointed.isValid()) {
            return;
        }
        row = pointed.row();
    } else {
        const QModelIndex current = eventTree->currentIndex();
        if (!current.isValid()) {
            return;
        }
        row = current.row();
    }
    events->RemoveEvent(row);
}

void EventWidget::DoContextMenu(const QPoint& pPos) {
    const QModelIndex index = eventTree->indexAt(pPos);
    if (!index.isValid()) {
        return;
    }
    menuRow = QPersistentModelIndex(index.siblingAtColumn(0));
    menuOpen = true;
    eventTree->setCurrentIndex(index);
    contextMenu->popup(eventTree->viewport()->mapToGlobal(pPos));
}

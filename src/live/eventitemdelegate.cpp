/*
 * Edits and paints the rows of an event table, where row n stands for event n of the list. For
 * editing, createEditor builds a line edit or combo box suited to the column and event type,
 * setEditorData fills it and records on the editor what it shows, and setModelData compares with
 * that record and passes a changed copy of the event to ModifyEvent, bypassing the model. For
 * painting, paint sends plain text cells to drawDisplay, which draws from a cache of laid-out
 * texts kept by StaticText, and leaves other cells to the base class.
 */
#include "live/eventitemdelegate.h"

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QPainter>
#include <QStyle>
#include <cmath>
#include <limits>

namespace {
// Times, names, actions and results of the rows on screen and many more.
constexpr int kMaxTexts = 4096;

// The values are the view's column numbers. ActionColumn gets no editor.
enum Column { PeriodColumn = 0, TimeColumn, TeamColumn, PlayerColumn, ActionColumn, ResultColumn };

// What the editor showed when it was opened: the text of a line edit or the
// index of a combo box (-1 when the event's value had no entry). A value
// the operator did not touch is never written back.
const char* const kShownProperty = "quorralShown";

// The result code travels as item data, so findData and itemData work by code whatever the order
// or translation of the entries.
void AddResult(QComboBox* combo, const QString& text, int result) {
    combo->addItem(text, result);
}

} // namespace

EventItemDelegate::EventItemDelegate(QObject* parent, EventInfoList* events, MatchInfo* match,
                                     PlayerStatsInfoList* team1Stats,
                                     PlayerStatsInfoList* team2Stats)
    : QItemDelegate(parent), events(events), match(match), team1Stats(team1Stats),
      team2Stats(team2Stats) {
    // A team that cannot be loaded stays an empty record.
    if (match) {
        TeamInfo::Load(match->GetTeam1Id(), &team1);
        TeamInfo::Load(match->GetTeam2Id(), &team2);
    }
}

QWidget* EventItemDelegate::createEditor(QWidget* parent, const QStyleOptionViewItem& option,
                                         const QModelIndex& index) const {
    Q_UNUSED(option)
    if (!index.isValid() || index.row() >= events->Count()) {
        return nullptr;
    }
    const EventInfo& event = events->At(index.row());
    const int type = event.GetEventType();

    switch (index.column()) {
    case TimeColumn:
        return new QLineEdit(parent);
    case TeamColumn: {
        // The range test leans on the numeric order of the event types; the player column uses a
        // shorter range that ends at FreeThrow.
        if (type < EventInfo::Shot || type > EventInfo::ManualScore) {
            return nullptr;
        }
        auto* combo = new QComboBox(parent);
        // An entry for a team that could not be loaded would write teamid -1.
        for (const TeamInfo* team : {&team1, &team2}) {
            if (team->GetTeamId() >= 0) {
                combo->addItem(team->GetTeamName(), team->GetTeamId());
            }
        }
        return combo;
    }
    case PlayerColumn: {
        if (type < EventInfo::Shot || type > EventInfo::FreeThrow) {
            return nullptr;
        }
        auto* combo = new QComboBox(parent);
        // The blank entry stands for no player: -1 is also what setModelData stores when the team
        // changes.
        combo->addItem(QString(), -1);
        PlayerStatsInfoList* stats = nullptr;
        // With no team, or one that is not in this match, the list holds the blank entry alone.
        if (match && event.GetTeamId() >= 0) {
            if (event.GetTeamId() == match->GetTeam1Id()) {
                stats = team1Stats;
            } else if (event.GetTeamId() == match->GetTeam2Id()) {
                stats = team2Stats;
            }
        }
        if (stats) {
            QList<PlayerStatsInfo> sorted;
            stats->GetSortedList(&sorted);
            for (const PlayerStatsInfo& player : sorted) {
                combo->addItem(player.GetPlayerNumber() + QLatin1Char(' ') + player.GetPlayerName(),
                               player.GetPlayerId());
            }
        }
        return combo;
    }
    case ResultColumn: {
        QComboBox* combo = nullptr;
        switch (type) {
        case EventInfo::Timeout:
            combo = new QComboBox(parent);
            AddResult(combo, tr("Full"), EventInfo::Full);
            AddResult(combo, tr("Partial"), EventInfo::Partial);
            break;
        case EventInfo::Shot:
            combo = new QComboBox(parent);
            AddResult(combo, tr("One Point Miss"), EventInfo::OnePointMiss);
            AddResult(combo, tr("One Point Made"), EventInfo::OnePointMade);
            AddResult(combo, tr("One Point Blocked"), EventInfo::OnePointBlocked);
            AddResult(combo, tr("Two Point Miss"), EventInfo::TwoPointMiss);
            AddResult(combo, tr("Two Point Made"), EventInfo::TwoPointMade);
            AddResult(combo, tr("Two Point Blocked"), EventInfo::TwoPointBlocked);
            AddResult(combo, tr("Three Point Miss"), EventInfo::ThreePointMiss);
            AddResult(combo, tr("Three Point Made"), EventInfo::ThreePointMade);
            AddResult(combo, tr("Three Point Blocked"), EventInfo::ThreePointBlocked);
            AddResult(combo, tr("Cancel Point"), EventInfo::CancelPoint);
            break;
        case EventInfo::FastBreak:
            combo = new QComboBox(parent);
            AddResult(combo, tr("Success"), EventInfo::Success);
            AddResult(combo, tr("Failed"), EventInfo::Failed);
            break;
        case EventInfo::FreeThrow:
            combo = new QComboBox(parent);
            AddResult(combo, tr("Free Throw Miss"), EventInfo::FreeThrowMiss);
            AddResult(combo, tr("Free Throw Made"), EventInfo::FreeThrowMade);
            AddResult(combo, tr("Free Throw Violation"), EventInfo::FreeThrowViolation);
            break;
        case EventInfo::ManualScore:
            combo = new QComboBox(parent);
            AddResult(combo, tr("+1"), EventInfo::PlusOne);
            AddResult(combo, tr("+2"), EventInfo::PlusTwo);
            AddResult(combo, tr("+3"), EventInfo::PlusThree);
            AddResult(combo, tr("-1"), EventInfo::MinusOne);
            break;
        // Other event types have no result to choose, so combo stays null and no editor opens.
        default:
            break;
        }
        return combo;
    }
    default:
        return nullptr;
    }
}

void EventItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= events->Count()) {
        return;
    }
    const EventInfo& event = events->At(index.row());
    if (index.column() == TimeColumn) {
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(event.GetPeriodTimeText());
            // Read back from the edit, so that setModelData compares like with like even if the
            // widget altered the text.
            edit->setProperty(kShownProperty, edit->text());
        }
        return;
    }
    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        return;
    }
    int value = 0;
    switch (index.column()) {
    case TeamColumn:
        value = event.GetTeamId();
        break;
    case PlayerColumn:
        value = event.GetPlayerId();
        break;
    case ResultColumn:
        value = event.GetEventResult();
        break;
    default:
        return;
    }
    // No entry for the event's value: show none, so that leaving the editor
    // cannot put the first entry in its place.
    const int shown = combo->findData(value);
    combo->setCurrentIndex(shown);
    combo->setProperty(kShownProperty, shown);
}

void EventItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    Q_UNUSED(model)
    if (!index.isValid() || index.row() >= events->Count()) {
        return;
    }
    const int row = index.row();
    // A copy: the list takes the change only through ModifyEvent, so each early return below
    // leaves the event as it was.
    EventInfo event = events->At(row);

    if (index.column() == TimeColumn) {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || edit->text() == edit->property(kShownProperty).toString()) {
            return;
        }
        const QStringList parts = edit->text().split(QLatin1Char(':'));
        // Exactly one colon is needed; other input is dropped and the old time stays.
        if (parts.size() != 2) {
            return;
        }
        // 12:34 gives 12 * 600 + 34 * 10 = 7540 tenths. The sum is 64 bits wide because 4000000
        // minutes already make 2400000000, more than an int holds; the range test then rejects it.
        const qint64 tenths = qint64(parts.at(0).toInt(nullptr, 10)) * 600 +
                              qint64(parts.at(1).toInt(nullptr, 10)) * 10;
        if (tenths > std::numeric_limits<int>::max() || tenths < std::numeric_limits<int>::min()) {
            return;
        }
        // The same minutes and seconds as shown: keep the stored tenths.
        const int old = event.GetPeriodTime();
        // A stored 7543 rounds down to 7540, so typing 012:34 over 12:34 does not cost the 3
        // tenths.
        if (tenths == old - old % 10) {
            return;
        }
        event.SetPeriodTime(int(tenths));
        events->ModifyEvent(row, event);
        return;
    }

    auto* combo = qobject_cast<QComboBox*>(editor);
    if (!combo) {
        return;
    }
    const int chosen = combo->currentIndex();
    // If no entry was shown, the record is -1 and picking any entry, even the first, counts as a
    // change.
    if (chosen < 0 || chosen == combo->property(kShownProperty).toInt()) {
        return;
    }
    const int value = combo->itemData(chosen).toInt();
    switch (index.column()) {
    case TeamColumn:
        // Two entries may carry the same id, so a different index need not mean a different value.
        if (value == event.GetTeamId()) {
            return;
        }
        event.SetTeamId(value);
        // The player was picked from the former team's list, so the choice is cleared along with
        // the team.
        event.SetPlayerId(-1);
        break;
    case PlayerColumn:
        if (value == event.GetPlayerId()) {
            return;
        }
        event.SetPlayerId(value);
        break;
    case ResultColumn:
        if (value == event.GetEventResult()) {
            return;
        }
        event.SetEventResult(value);
        break;
    default:
        return;
    }
    events->ModifyEvent(row, event);
}

void EventItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

// Returns the laid-out text from the cache, adding it when absent. The key is the text alone, so a
// new font empties the cache; so does a count above kMaxTexts. The reference points into the
// cache, which a later call may clear or rearrange: use it before asking for another text.
const QStaticText& EventItemDelegate::StaticText(const QString& text, const QFont& font) const {
    if (font != textsFont || texts.size() > kMaxTexts) {
        texts.clear();
        textsFont = font;
    }
    auto found = texts.find(text);
    if (found == texts.end()) {
        QStaticText laidOut(text);
        // By default QStaticText guesses the format, and a name that looks like HTML would lose
        // its tags.
        laidOut.setTextFormat(Qt::PlainText);
        // prepare must get the font that drawDisplay sets on the painter; with another one the
        // text would be laid out again when drawn.
        laidOut.prepare(QTransform(), font);
        found = texts.insert(text, laidOut);
    }
    return *found;
}

void EventItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    const QStyleOptionViewItem opt = setOptions(index, option);
    const QVariant value = index.data(Qt::DisplayRole);
    const QString text = value.toString();
    // Without a check box or an icon the base class gives the text the whole
    // cell; it lays the text out only to find that out.
    if (!opt.showDecorationSelected || text.isEmpty() || value.userType() != QMetaType::QString ||
        index.data(Qt::DecorationRole).isValid() || index.data(Qt::CheckStateRole).isValid()) {
        // The base class applies the index's roles itself, so it gets the option as it came.
        QItemDelegate::paint(painter, option, index);
        return;
    }
    painter->save();
    if (hasClipping()) {
        painter->setClipRect(opt.rect);
    }
    // The order matters: the background would cover the text, and the focus frame belongs on top.
    drawBackground(painter, opt, index);
    drawDisplay(painter, opt, opt.rect, text);
    drawFocus(painter, opt, opt.rect);
    painter->restore();
}

void EventItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QRect& rect, const QString& text) const {
    // Only a single left-to-right line is drawn from the cache; wrapping, an open editor,
    // right-to-left layout or line breaks go to the base class.
    if ((option.features & QStyleOptionViewItem::WrapText) ||
        (option.state & QStyle::State_Editing) || option.direction != Qt::LeftToRight ||
        text.contains(QLatin1Char('\n')) || text.contains(QChar::LineSeparator)) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    // The base class's colours, margins and vertical centring.
    QPalette::ColorGroup group =
        option.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(option.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    const bool selected = option.state & QStyle::State_Selected;
    if (selected) {
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
    }
    painter->setPen(
        option.palette.color(group, selected ? QPalette::HighlightedText : QPalette::Text));
    if (text.isEmpty()) {
        return;
    }
    const QWidget* widget = option.widget;
    const QStyle* style = widget ? widget->style() : QApplication::style();
    const int margin = style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, widget) + 1;
    const QRect textRect = rect.adjusted(margin, 0, -margin, 0);
    const QFontMetricsF metrics(option.font);
    // The height of the base class's line, rounded up as a text line is.
    const int height = int(std::ceil(metrics.ascent() + metrics.descent()));
    // The whole text is looked up first, as its laid-out width helps decide whether to elide; the
    // shortened text then becomes a cache entry of its own.
    const QStaticText* shown = &StaticText(text, option.font);
    if (shown->size().width() > textRect.width() || height > textRect.height()) {
        shown =
            &StaticText(option.fontMetrics.elidedText(text, option.textElideMode, textRect.width()),
                        option.font);
    }
    // In a cell 30 px high, a line of 16 px centred vertically starts 30 / 2 - 16 / 2 = 7 px down.
    const QRect layoutRect = QStyle::alignedRect(option.direction, option.displayAlignment,
                                                 QSize(textRect.width(), height), textRect);
    // With clipping on, paint has already set the cell as the clip. Otherwise a clip is set only
    // when the text still overflows, which spares the other cells a save and restore.
    const bool clip =
        !hasClipping() && (shown->size().width() > textRect.width() || height > textRect.height());
    if (clip) {
        painter->save();
        painter->setClipRect(layoutRect);
    }
    painter->setFont(option.font);
    // A static text puts the font's leading above its line; the base class's
    // line has none.
    const qreal leading = qMax(qreal(0), metrics.leading());
    // With a leading of 2 and a line top of 7, drawing starts at 5 and the line itself lands at 7.
    painter->drawStaticText(QPointF(layoutRect.left(), layoutRect.top() - leading), *shown);
    if (clip) {
        painter->restore();
    }
}

/*
 * Edits and paints the cells of an event table whose row numbers are indices into an
 * EventInfoList. For editing, createEditor builds a widget suited to column and event type,
 * setEditorData fills it and notes what it showed, and setModelData writes a real change to the
 * list, bypassing the model. For painting, paint tries a kept picture of the cell through
 * PaintKept and otherwise draws background, text and focus frame itself. Both ways go through
 * drawDisplay, and LayoutFor supplies the kept text layouts that they share.
 */
#include "live/eventitemdelegate.h"

#include "core/eventinfo.h"
#include "core/eventinfolist.h"
#include "core/matchinfo.h"
#include "core/playerstatsinfo.h"
#include "core/playerstatsinfolist.h"
#include "live/layerformat.h"

#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QList>
#include <QPainter>
#include <QStyle>
#include <QTextLayout>
#include <QTextOption>
#include <QTransform>
#include <QTreeView>
#include <cmath>
#include <limits>

namespace {
// Compared with index.column(), so the order must be that of the table's columns. Period and
// action have no case in createEditor and cannot be edited.
enum Column { PeriodColumn = 0, TimeColumn, TeamColumn, PlayerColumn, ActionColumn, ResultColumn };

// What the editor showed when it was opened: the text of a line edit or the
// index of a combo box (-1 when the event's value had no entry). A value
// the operator did not touch is never written back.
const char* const kShownProperty = "quorralShown";

// The result code travels as the item's data: setEditorData finds the entry by it and setModelData
// reads it back, so the translated text carries no meaning.
void AddResult(QComboBox* combo, const QString& text, int result) {
    combo->addItem(text, result);
}

// A cell whose text is one line, which is drawn from a kept layout; the
// others are drawn by the base class.
bool OneLine(const QStyleOptionViewItem& pOption, const QString& pText) {
    // PaintKept and drawDisplay both ask this, so a text that wraps or contains a line break ends
    // up with the base class by either path.
    return !(pOption.features & QStyleOptionViewItem::WrapText) &&
           !pText.contains(QLatin1Char('\n')) && !pText.contains(QChar::LineSeparator);
}

// The palette group a cell is drawn with, as the base class picks it.
QPalette::ColorGroup GroupOf(const QStyleOptionViewItem& pOption) {
    // Disabled takes precedence: a disabled cell in an inactive window is still drawn as disabled.
    QPalette::ColorGroup group =
        pOption.state & QStyle::State_Enabled ? QPalette::Normal : QPalette::Disabled;
    if (group == QPalette::Normal && !(pOption.state & QStyle::State_Active)) {
        group = QPalette::Inactive;
    }
    return group;
}

// The colour of a cell's text.
QColor TextColour(const QStyleOptionViewItem& pOption) {
    return pOption.palette.color(GroupOf(pOption), pOption.state & QStyle::State_Selected
                                                       ? QPalette::HighlightedText
                                                       : QPalette::Text);
}

// The room of a cell's text: the cell without the margins of a focus frame.
QRect TextRoom(const QStyleOptionViewItem& pOption, const QRect& pRect) {
    // PaintKept and drawDisplay must take the room from here alike, since its size is part of the
    // key under which LayoutFor keeps a layout. With a style margin of 2, a cell 100 pixels wide
    // leaves 100 - 2 * 3 = 94 for the text.
    const QStyle* style = pOption.widget ? pOption.widget->style() : QApplication::style();
    const int margin =
        style->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, pOption.widget) + 1;
    return pRect.adjusted(margin, 0, -margin, 0);
}

} // namespace

// `events` must not be null, as the editing methods use it unchecked. `match` may be null; both
// team records then stay empty.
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

// Returning null tells the view that the cell cannot be edited, which is how rows beyond the list,
// other columns and unsuitable event types are refused.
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
        // This and the player column's test rely on the numeric order of the event types: a type
        // given a number within the range becomes editable here.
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
        // The empty entry carries -1, the value setModelData also stores when the team changes, so
        // an event without a player finds its entry and the operator can clear a wrong one.
        combo->addItem(QString(), -1);
        PlayerStatsInfoList* stats = nullptr;
        // An event without a team must not match a match record whose team id is negative as well.
        // Without a match or a fitting team the combo offers just the empty entry.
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
        // Stays null for event types without a choice of results, and the cell then gets no
        // editor.
        QComboBox* combo = nullptr;
        // The entries are limited to results that belong to the event's type, so a free throw
        // cannot be given the result of a timeout.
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
        default:
            break;
        }
        return combo;
    }
    default:
        return nullptr;
    }
}

// Sets the value and the note of what was shown together. A view may call this again while the
// editor is open, when the data changes, and the two must still agree then.
void EventItemDelegate::setEditorData(QWidget* editor, const QModelIndex& index) const {
    if (!index.isValid() || index.row() >= events->Count()) {
        return;
    }
    const EventInfo& event = events->At(index.row());
    if (index.column() == TimeColumn) {
        if (auto* edit = qobject_cast<QLineEdit*>(editor)) {
            edit->setText(event.GetPeriodTimeText());
            // Read back from the editor instead of from the event, so that setModelData compares
            // two texts that went through the same widget.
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
    // For a value without an entry this notes -1, and setModelData ignores a negative index, so
    // the event keeps its value.
    combo->setProperty(kShownProperty, shown);
}

// Changes a copy of the event and hands it to ModifyEvent as the last step, so an early return
// leaves the list untouched. Each column returns early if the value is the one already stored,
// which spares the list a modification without content.
void EventItemDelegate::setModelData(QWidget* editor, QAbstractItemModel* model,
                                     const QModelIndex& index) const {
    Q_UNUSED(model)
    if (!index.isValid() || index.row() >= events->Count()) {
        return;
    }
    const int row = index.row();
    EventInfo event = events->At(row);

    if (index.column() == TimeColumn) {
        auto* edit = qobject_cast<QLineEdit*>(editor);
        if (!edit || edit->text() == edit->property(kShownProperty).toString()) {
            return;
        }
        const QStringList parts = edit->text().split(QLatin1Char(':'));
        // Exactly one colon is required: "935" and "0:09:35" are both dropped without a change.
        if (parts.size() != 2) {
            return;
        }
        // Times are stored in tenths of a second: "9:35" becomes 9 * 600 + 35 * 10 = 5750. The sum
        // is made in 64 bits because a large number of minutes times 600 would overflow an int
        // before the range check.
        const qint64 tenths = qint64(parts.at(0).toInt(nullptr, 10)) * 600 +
                              qint64(parts.at(1).toInt(nullptr, 10)) * 10;
        if (tenths > std::numeric_limits<int>::max() || tenths < std::numeric_limits<int>::min()) {
            return;
        }
        // The same minutes and seconds as shown: keep the stored tenths.
        const int old = event.GetPeriodTime();
        // The text shows no tenths. With 5757 stored, old - old % 10 is 5750; typing "09:35" over
        // "9:35" gives the same 5750, and the 7 tenths are kept.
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
    // A negative index means that no entry is selected. The entry shown at the start means that
    // the operator left the choice alone.
    if (chosen < 0 || chosen == combo->property(kShownProperty).toInt()) {
        return;
    }
    const int value = combo->itemData(chosen).toInt();
    switch (index.column()) {
    case TeamColumn:
        if (value == event.GetTeamId()) {
            return;
        }
        event.SetTeamId(value);
        // The player belonged to the former team, so the event must not keep that id under the new
        // one.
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
    // Reached only with a value that differs from the stored one.
    events->ModifyEvent(row, event);
}

// Gives the editor the whole cell and not merely the area of the text.
void EventItemDelegate::updateEditorGeometry(QWidget* editor, const QStyleOptionViewItem& option,
                                             const QModelIndex& index) const {
    Q_UNUSED(index)
    editor->setGeometry(option.rect);
}

void EventItemDelegate::paint(QPainter* painter, const QStyleOptionViewItem& option,
                              const QModelIndex& index) const {
    // setOptions works the index's own font, alignment and text colour into the copy. The base
    // class gets the original `option` below because it does this step itself.
    QStyleOptionViewItem opt = setOptions(index, option);
    // A check box, an icon or a text that is not the whole cell is laid out
    // by the base class.
    if (!opt.showDecorationSelected || index.data(Qt::DecorationRole).isValid() ||
        index.data(Qt::CheckStateRole).isValid()) {
        QItemDelegate::paint(painter, option, index);
        return;
    }
    const QVariant value = index.data(Qt::DisplayRole);
    // An invalid or null value is drawn as an empty text, so the cell still gets its background or
    // highlight.
    const QString text = value.isValid() && !value.isNull() ? value.toString() : QString();
    // A false result comes before anything has been painted, so drawing the cell in full
    // afterwards starts from an untouched painter.
    if (PaintKept(painter, opt, index, text)) {
        return;
    }
    painter->save();
    if (hasClipping()) {
        painter->setClipRect(opt.rect);
    }
    // Background, text, focus frame: each may cover part of the one before.
    drawBackground(painter, opt, index);
    drawDisplay(painter, opt, opt.rect, text);
    drawFocus(painter, opt, opt.rect);
    painter->restore();
}

// Copies a picture of the whole cell, drawn once per look. It returns false, with nothing painted,
// wherever a copy might differ from direct drawing; a new feature of the cell must therefore
// either enter the key or be refused here.
bool EventItemDelegate::PaintKept(QPainter* painter, const QStyleOptionViewItem& option,
                                  const QModelIndex& index, const QString& text) const {
    // Only where the copy equals drawing there: on whole pixels, inside the
    // cell, over a background known to be one colour.
    const QRect& rect = option.rect;
    // The focus frame and the editing frame are refused because the key holds no such state.
    // Clipping is demanded because a picture cuts its content at the cell's edge, which equals
    // direct drawing only if that is clipped too.
    if (!hasClipping() || rect.isEmpty() ||
        (option.state & (QStyle::State_HasFocus | QStyle::State_Editing)) ||
        !OneLine(option, text) || !painter->paintEngine() ||
        painter->paintEngine()->type() != QPaintEngine::Raster || painter->opacity() != 1.0 ||
        painter->compositionMode() != QPainter::CompositionMode_SourceOver || !painter->device() ||
        painter->device()->devicePixelRatio() != 1) {
        return false;
    }
    const QTransform transform = painter->deviceTransform();
    // A shift by part of a pixel would smooth the text differently. Scaling and rotation have a
    // higher transform type and are ruled out by the first test.
    if (transform.type() > QTransform::TxTranslate ||
        transform.dx() != std::round(transform.dx()) ||
        transform.dy() != std::round(transform.dy())) {
        return false;
    }
    const QPalette::ColorGroup group = GroupOf(option);
    const bool selected = option.state & QStyle::State_Selected;
    // One opaque colour is needed because the smoothed edges of the glyphs are blended with it
    // inside the picture. A gradient, a texture or a translucent brush would vary with the cell's
    // place or with what lies beneath.
    auto solid = [](const QBrush& pBrush) {
        return pBrush.style() == Qt::SolidPattern && pBrush.color().alpha() == 255;
    };
    QColor under;
    if (selected) {
        // The cell fills itself with the highlight first.
        const QBrush& fill = option.palette.brush(group, QPalette::Highlight);
        if (!solid(fill)) {
            return false;
        }
        under = fill.color();
    } else {
        // Under a plain row of a flat list lies the list's own background,
        // which Qt fills in before the rows are drawn.
        const auto* view = qobject_cast<const QTreeView*>(option.widget);
        // Any of these could put something other than the viewport's plain colour under the text:
        // striped rows, branch decorations, a background of the item's own, or a style with its
        // own way of painting rows. The style is known by class name, so one wrapped in another
        // class fails the test and the cell is drawn directly.
        if (!view || view->alternatingRowColors() || view->rootIsDecorated() ||
            (option.features & QStyleOptionViewItem::Alternate) ||
            index.data(Qt::BackgroundRole).isValid() ||
            qstrcmp(view->style()->metaObject()->className(), "QFusionStyle") != 0 ||
            !view->viewport()->autoFillBackground()) {
            return false;
        }
        const QWidget* port = view->viewport();
        const QBrush& fill = port->palette().brush(port->backgroundRole());
        if (!solid(fill)) {
            return false;
        }
        // In a plain row neither drawBackground nor drawDisplay fills the cell, so this colour
        // reaches the picture through the key alone.
        under = fill.color();
    }
    // Stays null for an empty text, so empty cells of the same size and colours share one picture.
    const KeptTextLayouts::LaidOutText* laidOut = nullptr;
    if (!text.isEmpty()) {
        laidOut = LayoutFor(option, text, TextRoom(option, rect).size());
    }
    const QColor pen = TextColour(option);
    // The layout's address, with the generation of the layouts, stands for text, font, room and
    // alignment. The cell's position is left out on purpose: equal cells in different rows use the
    // same picture.
    const KeptCellPictures::Key key{layouts.Generation(),
                                    laidOut,
                                    rect.size(),
                                    under.rgba(),
                                    pen.rgba(),
                                    int(LayerFormat(*painter)),
                                    int(painter->renderHints())};
    const QImage& picture = pictures.Get(key, [&](QImage& pPicture) {
        QPainter cell(&pPicture);
        // The hints are also part of the key, since the same text looks different with and without
        // smoothing.
        cell.setRenderHints(painter->renderHints());
        // Moves the cell to the picture's origin: a cell at (40, 120) is drawn at (0, 0), while
        // the drawing methods go on using its real rectangle.
        cell.translate(-rect.topLeft());
        drawBackground(&cell, option, index);
        drawDisplay(&cell, option, rect, text);
    });
    painter->drawImage(rect.topLeft(), picture);
    return true;
}

// Also called by the base class's paint, for cells with an icon or a check box; `rect` is then
// just the text's part of the cell. That is why the room is taken from `rect` and not from
// option.rect.
void EventItemDelegate::drawDisplay(QPainter* painter, const QStyleOptionViewItem& option,
                                    const QRect& rect, const QString& text) const {
    if (!OneLine(option, text)) {
        QItemDelegate::drawDisplay(painter, option, rect, text);
        return;
    }
    const QPalette::ColorGroup group = GroupOf(option);
    // Done before the test for an empty text, so that a selected empty cell is highlighted too.
    if (option.state & QStyle::State_Selected) {
        painter->fillRect(rect, option.palette.brush(group, QPalette::Highlight));
    }
    painter->setPen(TextColour(option));
    if (text.isEmpty()) {
        return;
    }
    if (option.state & QStyle::State_Editing) {
        painter->save();
        painter->setPen(option.palette.color(group, QPalette::Text));
        // A one-pixel outline falls on the right and bottom edge beyond the given size, hence one
        // pixel less each way.
        painter->drawRect(rect.adjusted(0, 0, -1, -1));
        painter->restore();
    }
    const QRect textRect = TextRoom(option, rect);
    const KeptTextLayouts::LaidOutText* laidOut = LayoutFor(option, text, textRect.size());
    // As wide as the room, because the layout has already aligned the line within that width;
    // alignedRect thus decides the height alone. In a room 24 pixels high, a text of 16 centred
    // vertically starts 4 pixels down.
    const QSize layoutSize(textRect.width(), int(laidOut->size.height()));
    const QRect layoutRect =
        QStyle::alignedRect(option.direction, option.displayAlignment, layoutSize, textRect);
    const bool overflows =
        textRect.width() < laidOut->size.width() || textRect.height() < laidOut->size.height();
    // With clipping on, paint has already limited the painter to the cell, so a second clip is
    // needed only when the delegate's clipping is off and the text is larger than its room.
    const bool clip = !hasClipping() && overflows;
    if (clip) {
        painter->save();
        painter->setClipRect(layoutRect);
    }
    for (const QGlyphRun& run : laidOut->runs) {
        painter->drawGlyphRun(layoutRect.topLeft(), run);
    }
    if (clip) {
        painter->restore();
    }
}

QSize EventItemDelegate::sizeHint(const QStyleOptionViewItem& option,
                                  const QModelIndex& index) const {
    // The base class's measuring is handed over as a function, so that it need not run for a size
    // already kept.
    return sizes.Get(option, index, [&] { return QItemDelegate::sizeHint(option, index); });
}

// Lays the text out whole, and elided if that does not fit. What the layout depends on must be in
// the arguments of Get, or a cell could receive the layout of another.
const KeptTextLayouts::LaidOutText* EventItemDelegate::LayoutFor(const QStyleOptionViewItem& option,
                                                                 const QString& text,
                                                                 const QSize& room) const {
    const int width = room.width();
    // Turns the alignment into a visual one: in a right-to-left cell a leading alignment becomes a
    // right one.
    const Qt::Alignment alignment =
        QStyle::visualAlignment(option.direction, option.displayAlignment);
    // Packs three values into separate bits: alignment below bit 16, direction from 16, elide mode
    // from 20. Left, vertically centred, left to right and elided on the right gives 0x100081.
    const qint64 flags =
        int(alignment) | int(option.direction) << 16 | int(option.textElideMode) << 20;
    return layouts.Get(text, option.font, room, flags, [&](KeptTextLayouts::LaidOutText* pOut) {
        QTextOption textOption;
        // Breaks lines only at explicit separators, of which OneLine has found none, so a long
        // text stays one line and shows its true width to the test below.
        textOption.setWrapMode(QTextOption::ManualWrap);
        textOption.setTextDirection(option.direction);
        textOption.setAlignment(alignment);
        QTextLayout layout;
        layout.setTextOption(textOption);
        layout.setFont(option.font);
        layout.setText(text);
        pOut->size = KeptTextLayouts::LayOutLines(layout, width);
        // The size is taken again after eliding, since drawDisplay places the text by it and
        // decides by it whether to clip.
        if (width < pOut->size.width() || room.height() < pOut->size.height()) {
            layout.setText(option.fontMetrics.elidedText(text, option.textElideMode, width));
            pOut->size = KeptTextLayouts::LayOutLines(layout, width);
        }
        // The runs are kept in place of the layout, which ends with this function.
        pOut->runs = layout.glyphRuns();
    });
}

/*
 * Records paint calls instead of drawing them. Each draw call becomes a PaintItem that carries the
 * page, pen and font size in force at that moment, with its geometry both as given and mapped
 * through the current transform. Save, Restore, Translate and Rotate steer that transform, and the
 * queries at the end search the recorded items by their page coordinates.
 */
#ifndef QUORRAL_TESTS_RECORDINGCANVAS_H
#define QUORRAL_TESTS_RECORDINGCANVAS_H

// A canvas that keeps what a report paints, in page coordinates, so tests
// can look for a text and its rectangle, a rule or a marker.

#include "print/printcanvas.h"

#include <QList>
#include <QPoint>
#include <QTransform>

// Only the fields of its kind are filled: a line has its ends and a null rect, an arc has start
// and span. Pages count from 0.
struct PaintItem {
    enum Kind { Text, Line, Rect, Arc, Ellipse };
    Kind kind = Text;
    int page = 0;
    QString text;
    int flags = 0;
    int fontSize = 0;
    QColor color;
    int penWidth = 0;
    QRect raw;         // as the report gave it
    QRect rect;        // on the page
    QPointF centre;    // of the rectangle, on the page
    QPoint p1, p2;     // line ends on the page
    QPoint raw1, raw2; // line ends as given
    int start = 0, span = 0;
};

class RecordingCanvas : public PrintCanvas {
public:
    QList<PaintItem> items;
    int page = 0;
    int pagesAllowed = -1; // NewPage fails once this many pages exist
    // Back at 0 when every Save had its Restore.
    int saveDepth = 0;

    void SetFontSize(int pPointSize) override { fontSize = pPointSize; }
    void SetPen(const QColor& pColor, int pWidth) override {
        color = pColor;
        penWidth = pWidth;
    }
    void DrawText(const QRect& pRect, int pFlags, const QString& pText) override {
        PaintItem item = Make(PaintItem::Text, pRect);
        item.flags = pFlags;
        item.text = pText;
        items.append(item);
    }
    void DrawLine(int pX1, int pY1, int pX2, int pY2) override {
        PaintItem item = Make(PaintItem::Line, QRect());
        item.raw1 = QPoint(pX1, pY1);
        item.raw2 = QPoint(pX2, pY2);
        item.p1 = transform.map(item.raw1);
        item.p2 = transform.map(item.raw2);
        items.append(item);
    }
    void DrawRect(const QRect& pRect) override { items.append(Make(PaintItem::Rect, pRect)); }
    void DrawArc(const QRect& pRect, int pStart, int pSpan) override {
        PaintItem item = Make(PaintItem::Arc, pRect);
        item.start = pStart;
        item.span = pSpan;
        items.append(item);
    }
    void DrawEllipse(const QRect& pRect) override { items.append(Make(PaintItem::Ellipse, pRect)); }
    // The page number is not part of the saved state, so a Restore after NewPage does not go back
    // a page.
    void Save() override {
        stack.append(State{transform, color, penWidth, fontSize});
        ++saveDepth;
    }
    void Restore() override {
        // A surplus Restore is ignored and leaves saveDepth alone.
        if (stack.isEmpty()) {
            return;
        }
        const State state = stack.takeLast();
        transform = state.transform;
        color = state.color;
        penWidth = state.penWidth;
        fontSize = state.fontSize;
        --saveDepth;
    }
    // Qt applies each step in the current local axes, so order matters: after Rotate(90),
    // Translate(10, 0) moves 10 down the page.
    void Translate(int pDx, int pDy) override { transform.translate(pDx, pDy); }
    void Rotate(double pDegrees) override { transform.rotate(pDegrees); }
    bool NewPage() override {
        // With pagesAllowed 1 the first call fails, since page 0 already exists. A refusal leaves
        // the page number as it was, and later items would still land on that page.
        if (pagesAllowed >= 0 && page + 1 >= pagesAllowed) {
            return false;
        }
        ++page;
        return true;
    }

    // Queries.
    QList<PaintItem> Texts(int pPage = -1) const {
        QList<PaintItem> out;
        for (const PaintItem& item : items) {
            if (item.kind == PaintItem::Text && (pPage < 0 || item.page == pPage)) {
                out.append(item);
            }
        }
        return out;
    }
    // The first text painted exactly so; a null rect when there is none.
    QRect RectOf(const QString& pText, int pPage = -1) const {
        for (const PaintItem& item : Texts(pPage)) {
            if (item.text == pText) {
                return item.rect;
            }
        }
        return QRect();
    }
    // The text whose rectangle starts at this point on this page.
    QString TextAt(int pX, int pY, int pPage = 0) const {
        for (const PaintItem& item : Texts(pPage)) {
            // The corner must match exactly. Where several texts share it, the first painted wins.
            if (item.rect.topLeft() == QPoint(pX, pY)) {
                return item.text;
            }
        }
        // Differs from an empty string, so a cell painted empty can be told from one not painted.
        return QStringLiteral("<none>");
    }
    bool HasText(const QString& pText, int pPage = -1) const {
        // A text painted into a null rectangle counts as absent.
        return !RectOf(pText, pPage).isNull();
    }
    bool HasLine(QPoint pFrom, QPoint pTo, int pPage = 0) const {
        for (const PaintItem& item : items) {
            // Direction counts: a line painted from B to A is not found as A to B.
            if (item.kind == PaintItem::Line && item.page == pPage && item.p1 == pFrom &&
                item.p2 == pTo) {
                return true;
            }
        }
        return false;
    }

private:
    struct State {
        QTransform transform;
        QColor color;
        int penWidth;
        int fontSize;
    };

    PaintItem Make(PaintItem::Kind pKind, const QRect& pRect) const {
        PaintItem item;
        item.kind = pKind;
        item.page = page;
        item.fontSize = fontSize;
        item.color = color;
        item.penWidth = penWidth;
        item.raw = pRect;
        // A null rectangle stays null whatever the transform. Under a rotation mapRect gives the
        // bounding box, while the centre below is mapped in floating point and keeps halves.
        item.rect = pRect.isNull() ? QRect() : transform.mapRect(pRect);
        item.centre = transform.map(QRectF(pRect).center());
        return item;
    }

    QTransform transform;
    QColor color = Qt::black;
    int penWidth = 0;
    int fontSize = 0;
    QList<State> stack;
};

#endif

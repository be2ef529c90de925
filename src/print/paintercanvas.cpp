/*
 * Passes each drawing call on to a QPainter that it borrows and does not own, so the painter must
 * stay active for as long as the canvas is used. Font, pen and transform live in the painter and
 * hold until changed or until Restore brings back what Save stored.
 */
#include "print/paintercanvas.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>
#include <QPen>
#include <QPrinter>

PainterCanvas::PainterCanvas(QPainter* pPainter, QPrinter* pPrinter)
    : painter(pPainter), newPage([pPrinter] { return pPrinter && pPrinter->newPage(); }) {}

PainterCanvas::PainterCanvas(QPainter* pPainter, std::function<bool()> pNewPage)
    : painter(pPainter), newPage(std::move(pNewPage)) {}

void PainterCanvas::SetFontSize(int pPointSize) {
    QFont font(QString(), pPointSize, QFont::Normal, false);
    painter->setFont(font);
}

// The pen colours text as well as lines, so it also affects later DrawText calls.
void PainterCanvas::SetPen(const QColor& pColor, int pWidth) {
    painter->setPen(QPen(pColor, pWidth));
}

void PainterCanvas::DrawText(const QRect& pRect, int pFlags, const QString& pText) {
    // A text wider than its cell ends in an ellipsis there rather than being
    // cut off at the cell's edge.
    painter->drawText(pRect, pFlags,
                      painter->fontMetrics().elidedText(pText, Qt::ElideRight, pRect.width()));
}

void PainterCanvas::DrawLine(int pX1, int pY1, int pX2, int pY2) {
    painter->drawLine(pX1, pY1, pX2, pY2);
}

void PainterCanvas::DrawRect(const QRect& pRect) {
    painter->drawRect(pRect);
}

void PainterCanvas::DrawArc(const QRect& pRect, int pStart, int pSpan) {
    painter->drawArc(pRect, pStart, pSpan);
}

void PainterCanvas::DrawEllipse(const QRect& pRect) {
    painter->drawEllipse(pRect);
}

void PainterCanvas::Save() {
    painter->save();
}

void PainterCanvas::Restore() {
    painter->restore();
}

void PainterCanvas::Translate(int pDx, int pDy) {
    painter->translate(pDx, pDy);
}

void PainterCanvas::Rotate(double pDegrees) {
    painter->rotate(pDegrees);
}

// Both constructors end up here. An empty callback counts as a refused page, since calling an
// empty std::function would throw.
bool PainterCanvas::NewPage() {
    return newPage && newPage();
}

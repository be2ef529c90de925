#ifndef QUORRAL_PAINTERCANVAS_H
#define QUORRAL_PAINTERCANVAS_H

#include "print/printcanvas.h"

#include <functional>

class QPainter;
class QPrinter;

// The canvas of a real run: a painter already active on its device. New pages
// come from the printer, or from a callback when the device is an image.
class PainterCanvas : public PrintCanvas {
public:
    PainterCanvas(QPainter* pPainter, QPrinter* pPrinter);
    PainterCanvas(QPainter* pPainter, std::function<bool()> pNewPage);

    void SetFontSize(int pPointSize) override;
    void SetPen(const QColor& pColor, int pWidth) override;
    void DrawText(const QRect& pRect, int pFlags, const QString& pText) override;
    void DrawLine(int pX1, int pY1, int pX2, int pY2) override;
    void DrawRect(const QRect& pRect) override;
    void DrawArc(const QRect& pRect, int pStart, int pSpan) override;
    void DrawEllipse(const QRect& pRect) override;
    void Save() override;
    void Restore() override;
    void Translate(int pDx, int pDy) override;
    void Rotate(double pDegrees) override;
    bool NewPage() override;

private:
    QPainter* painter;
    std::function<bool()> newPage;
};

#endif

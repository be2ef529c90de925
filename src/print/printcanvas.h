#ifndef QUORRAL_PRINTCANVAS_H
#define QUORRAL_PRINTCANVAS_H

#include <QColor>
#include <QRect>
#include <QString>

// What the report painters need of a page: a thin layer over QPainter and the
// printer, so that tests can record what a report paints where.
class PrintCanvas {
public:
    virtual ~PrintCanvas() = default;

    // The default family at this size, normal weight, not italic.
    virtual void SetFontSize(int pPointSize) = 0;
    virtual void SetPen(const QColor& pColor, int pWidth) = 0;
    virtual void DrawText(const QRect& pRect, int pFlags, const QString& pText) = 0;
    virtual void DrawLine(int pX1, int pY1, int pX2, int pY2) = 0;
    virtual void DrawRect(const QRect& pRect) = 0;
    // Angles in sixteenths of a degree, as QPainter takes them.
    virtual void DrawArc(const QRect& pRect, int pStart, int pSpan) = 0;
    virtual void DrawEllipse(const QRect& pRect) = 0;
    virtual void Save() = 0;
    virtual void Restore() = 0;
    virtual void Translate(int pDx, int pDy) = 0;
    virtual void Rotate(double pDegrees) = 0;
    // Starts the next page; false when the device refuses.
    virtual bool NewPage() = 0;
};

#endif

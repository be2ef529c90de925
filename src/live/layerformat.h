#ifndef QUORRAL_LAYERFORMAT_H
#define QUORRAL_LAYERFORMAT_H

#include <QImage>
#include <QPaintDevice>
#include <QPaintEngine>
#include <QPainter>
#include <QPixmap>

// The format of a kept picture that is copied into what the painter paints
// on: antialiased pixels blend a little differently into an opaque and into
// a transparent target, so the picture takes the target's format and the
// copy equals drawing there directly.
inline QImage::Format LayerFormat(QPainter& pPainter) {
    const QPaintDevice* target =
        pPainter.paintEngine() ? pPainter.paintEngine()->paintDevice() : nullptr;
    if (target && target->devType() == QInternal::Image) {
        return static_cast<const QImage*>(target)->format();
    }
    if (target && target->devType() == QInternal::Pixmap &&
        !static_cast<const QPixmap*>(target)->hasAlphaChannel()) {
        return QImage::Format_RGB32;
    }
    return QImage::Format_ARGB32_Premultiplied;
}

#endif

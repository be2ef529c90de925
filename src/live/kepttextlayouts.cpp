/*
 * Stacks the lines of a text layout and measures them, and gives fonts the small numbers that
 * stand for them in the layout keys.
 */
#include "live/kepttextlayouts.h"

#include <QTextLayout>
#include <QTextLine>

QSizeF KeptTextLayouts::LayOutLines(QTextLayout& pLayout, int pLineWidth, int pMaxHeight,
                                    int* pLastVisibleLine) {
    if (pLastVisibleLine) {
        *pLastVisibleLine = -1;
    }
    qreal height = 0;
    qreal widthUsed = 0;
    pLayout.beginLayout();
    int i = 0;
    while (true) {
        QTextLine line = pLayout.createLine();
        if (!line.isValid()) {
            break;
        }
        line.setLineWidth(pLineWidth);
        line.setPosition(QPointF(0, height));
        height += line.height();
        widthUsed = qMax(widthUsed, line.naturalTextWidth());
        // The next line is taken to be as high as this one.
        if (pMaxHeight > 0 && pLastVisibleLine && height + line.height() > pMaxHeight) {
            const QTextLine next = pLayout.createLine();
            *pLastVisibleLine = next.isValid() ? i : -1;
            break;
        }
        ++i;
    }
    pLayout.endLayout();
    return QSizeF(widthUsed, height);
}

int KeptTextLayouts::FontNumber(const QFont& pFont) {
    int font = int(fonts.indexOf(pFont));
    // The 17th font restarts the numbers at 0, so layouts kept under the old 0 must go or they
    // would be found for the wrong font.
    if (font < 0 && fonts.size() >= 16) {
        // A new numbering forgets the old keys.
        fonts.clear();
        layouts.clear();
        ++generation;
    }
    if (font < 0) {
        font = int(fonts.size());
        fonts.append(pFont);
    }
    return font;
}

#ifndef QUORRAL_KEPTTEXTLAYOUTS_H
#define QUORRAL_KEPTTEXTLAYOUTS_H

#include <QFont>
#include <QGlyphRun>
#include <QHash>
#include <QList>
#include <QPointF>
#include <QSize>
#include <QSizeF>
#include <QString>
#include <memory>

class QTextLayout;

// Text laid out once and drawn again from its glyphs: laying out a cell's or
// a button's text is most of what painting it costs, and the same few texts
// are painted all game. Each owner lays its texts out as the part of Qt it
// paints like would; the layouts are kept per text, font, room and the
// owner's flags (alignment, direction, elide mode and the like).
class KeptTextLayouts {
public:
    struct LaidOutText {
        QList<QGlyphRun> runs; // the text as drawn
        QSizeF size;           // the room the lines take
        QPointF offset;        // where the runs go, from the room's top left
    };

    // The layout kept for the key, or the one pLayOut fills in and that is
    // kept from then on.
    template <typename LayOut>
    const LaidOutText* Get(const QString& pText, const QFont& pFont, const QSize& pRoom,
                           qint64 pFlags, const LayOut& pLayOut) {
        const Key key{pText, FontNumber(pFont), pRoom.width(), pRoom.height(), pFlags};
        if (const auto found = layouts.constFind(key); found != layouts.cend()) {
            return found->get();
        }
        if (layouts.size() >= kMaxLayouts) {
            layouts.clear();
            ++generation;
        }
        auto laidOut = std::make_shared<LaidOutText>();
        pLayOut(laidOut.get());
        layouts.insert(key, laidOut);
        return laidOut.get();
    }

    // Forgets every kept layout.
    void Clear() {
        fonts.clear();
        layouts.clear();
        ++generation;
    }

    // Changes whenever kept layouts are forgotten: a layout's address names
    // it only within one generation.
    quint64 Generation() const { return generation; }

    // Lays out pLayout's lines at pLineWidth, one below the other, as Qt's
    // item views do; with pMaxHeight above zero it stops at the line after
    // which the next would not fit, and *pLastVisibleLine tells that line
    // (or -1 when every line fitted).
    static QSizeF LayOutLines(QTextLayout& pLayout, int pLineWidth, int pMaxHeight = -1,
                              int* pLastVisibleLine = nullptr);

private:
    // Enough for every name, action, result and figure of a match and a
    // good share of its times; the layouts start again beyond it.
    static constexpr int kMaxLayouts = 4096;

    struct Key {
        QString text;
        int font;
        int width;
        int height;
        qint64 flags;
        bool operator==(const Key& pOther) const {
            return text == pOther.text && font == pOther.font && width == pOther.width &&
                   height == pOther.height && flags == pOther.flags;
        }
    };
    friend size_t qHash(const Key& pKey, size_t pSeed) {
        return qHashMulti(pSeed, pKey.text, pKey.font, pKey.width, pKey.height, pKey.flags);
    }
    // The number of a font in the keys: comparing a number is cheaper than
    // comparing a font.
    int FontNumber(const QFont& pFont);

    QList<QFont> fonts; // the fonts the keys number
    QHash<Key, std::shared_ptr<LaidOutText>> layouts;
    quint64 generation = 0;
};

#endif

#ifndef QUORRAL_KEPTCELLPICTURES_H
#define QUORRAL_KEPTCELLPICTURES_H

#include <QColor>
#include <QHash>
#include <QImage>
#include <QSize>

// Pictures of table cells, kept per what a cell's pixels follow from: a
// cell drawn again (a new row, the current row moved on) is copied from
// its picture instead of having its text drawn glyph by glyph, which was
// most of what painting a row cost. The same few cells come back all game.
class KeptCellPictures {
public:
    struct Key {
        quint64 generation = 0;     // of the layouts the text's layout belongs to
        const void* text = nullptr; // the text's kept layout (text, font, room, flags)
        QSize size;
        QRgb under = 0; // the cell's background
        QRgb pen = 0;   // the text's colour
        int format = 0; // of the target, which the picture takes
        int hints = 0;  // the painter's render hints
        bool operator==(const Key& pOther) const {
            return generation == pOther.generation && text == pOther.text && size == pOther.size &&
                   under == pOther.under && pen == pOther.pen && format == pOther.format &&
                   hints == pOther.hints;
        }
    };

    // The picture kept for the key, or the one pDraw paints on a picture of
    // the key's size and format filled with its background.
    template <typename Draw> const QImage& Get(const Key& pKey, const Draw& pDraw) {
        if (const auto found = pictures.constFind(pKey); found != pictures.cend()) {
            return *found;
        }
        QImage picture(pKey.size, QImage::Format(pKey.format));
        picture.fill(QColor::fromRgba(pKey.under));
        pDraw(picture);
        if (bytes + picture.sizeInBytes() > kMaxBytes) {
            Clear();
        }
        bytes += picture.sizeInBytes();
        return *pictures.insert(pKey, picture);
    }

    void Clear();

private:
    // Enough for the cells of a few hundred rows.
    static constexpr qsizetype kMaxBytes = 8 * 1024 * 1024;

    friend size_t qHash(const Key& pKey, size_t pSeed) {
        return qHashMulti(pSeed, pKey.generation, pKey.text, pKey.size.width(), pKey.size.height(),
                          pKey.under, pKey.pen, pKey.format, pKey.hints);
    }

    QHash<Key, QImage> pictures;
    qsizetype bytes = 0;
};

#endif

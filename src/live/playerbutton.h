#ifndef QUORRAL_PLAYERBUTTON_H
#define QUORRAL_PLAYERBUTTON_H

#include <QFont>
#include <QHash>
#include <QPushButton>
#include <QSize>
#include <QString>

// A push button that stands for one player.
class PlayerButton : public QPushButton {
    Q_OBJECT
public:
    explicit PlayerButton(QWidget* parent = nullptr);

    void Clear();

    // The push button's size, with the text measured once per text and
    // font: a lineup change gives the buttons new texts, a new colour makes
    // the push button measure its text again, and the same few texts come
    // back all game.
    QSize sizeHint() const override;

    // Read and written directly by the owners; -1 for none.
    int playerId;

private:
    struct TextKey {
        QString text;
        QFont font;
        qreal dpi = 0;
        bool operator==(const TextKey& pOther) const {
            return text == pOther.text && font == pOther.font && dpi == pOther.dpi;
        }
    };
    friend size_t qHash(const TextKey& pKey, size_t pSeed) {
        return qHashMulti(pSeed, pKey.text, pKey.font, pKey.dpi);
    }
    static QHash<TextKey, QSize> textSizes;
};

#endif

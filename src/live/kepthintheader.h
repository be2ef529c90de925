#ifndef QUORRAL_KEPTHINTHEADER_H
#define QUORRAL_KEPTHINTHEADER_H

#include <QHeaderView>
#include <QList>
#include <QSize>
#include <QVariant>

// A tree's header that measures its sections again only when something they
// are measured by changed: the tree asks for the header's size at every
// update of its geometry, and measuring a section lays out its text.
class KeptHintHeader : public QHeaderView {
public:
    // Takes the settings of the header it replaces.
    KeptHintHeader(QHeaderView* pLike, QWidget* pParent);

    QSize sizeHint() const override;

private:
    // What Qt measures the sections with; empty when it cannot be compared.
    QList<QVariant> HintKey() const;

    mutable QList<QVariant> keptKey;
    mutable QSize keptHint;
};

#endif

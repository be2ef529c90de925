#ifndef QUORRAL_KEPTHINTHEADER_H
#define QUORRAL_KEPTHINTHEADER_H

#include <QHeaderView>
#include <QList>
#include <QMetaObject>
#include <QSize>
#include <QVariant>

class QAbstractItemModel;

// A tree's header that measures its sections again only when something they
// are measured by changed: the tree asks for the header's size at every
// update of its geometry, and measuring a section lays out its text.
class KeptHintHeader : public QHeaderView {
public:
    // Takes the settings of the header it replaces.
    KeptHintHeader(QHeaderView* pLike, QWidget* pParent);

    QSize sizeHint() const override;
    void setModel(QAbstractItemModel* pModel) override;

private:
    // What Qt measures the sections with; empty when it cannot be compared.
    QList<QVariant> HintKey() const;
    // The model's part of it: what each section shows. Read again only after
    // the model said its header or its columns changed; reading it was most
    // of the key, and the tree asks for the size at every new row.
    const QList<QVariant>& SectionsKey() const;
    void ForgetSections();

    mutable QList<QVariant> keptKey;
    mutable QSize keptHint;
    mutable QList<QVariant> sectionsKey;
    mutable bool sectionsRead = false;
    mutable bool sectionsComparable = true;
    QList<QMetaObject::Connection> modelConnections;
};

#endif

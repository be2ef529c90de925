/*
 * Answers size requests with the last measured size for as long as a key of what the measuring
 * depends on stays equal. Each sizeHint call builds that key from the header's own settings and
 * from the model's header values. The model's values are read once and reused until a model
 * signal, or setModel, calls ForgetSections. An empty key stands for a header that cannot be
 * compared, which is measured at every call.
 */
#include "live/kepthintheader.h"

#include <QAbstractItemModel>
#include <QFont>
#include <QStyle>

KeptHintHeader::KeptHintHeader(QHeaderView* pLike, QWidget* pParent)
    : QHeaderView(pLike->orientation(), pParent) {
    setSectionsMovable(pLike->sectionsMovable());
    setSectionsClickable(pLike->sectionsClickable());
    setStretchLastSection(pLike->stretchLastSection());
    setDefaultAlignment(pLike->defaultAlignment());
    setHighlightSections(pLike->highlightSections());
    setSortIndicatorShown(pLike->isSortIndicatorShown());
    setCascadingSectionResizes(pLike->cascadingSectionResizes());
}

void KeptHintHeader::setModel(QAbstractItemModel* pModel) {
    // Without this a former model would go on discarding the values read from the new one, and
    // setting the same model twice would connect it twice.
    for (const QMetaObject::Connection& connection : std::as_const(modelConnections)) {
        disconnect(connection);
    }
    modelConnections.clear();
    if (pModel) {
        // Every way a model may change what its header shows. Connected
        // before the header's own handlers, so that a size asked for while
        // they run is measured with the model as it is now.
        auto forget = [this] { ForgetSections(); };
        modelConnections = {connect(pModel, &QAbstractItemModel::headerDataChanged, this, forget),
                            connect(pModel, &QAbstractItemModel::modelReset, this, forget),
                            connect(pModel, &QAbstractItemModel::layoutChanged, this, forget),
                            connect(pModel, &QObject::destroyed, this, forget)};
        // The sections of a horizontal header are columns, so added rows do not make it read the
        // model again.
        if (orientation() == Qt::Horizontal) {
            modelConnections << connect(pModel, &QAbstractItemModel::columnsInserted, this, forget)
                             << connect(pModel, &QAbstractItemModel::columnsRemoved, this, forget)
                             << connect(pModel, &QAbstractItemModel::columnsMoved, this, forget);
        } else {
            modelConnections << connect(pModel, &QAbstractItemModel::rowsInserted, this, forget)
                             << connect(pModel, &QAbstractItemModel::rowsRemoved, this, forget)
                             << connect(pModel, &QAbstractItemModel::rowsMoved, this, forget);
        }
    }
    QHeaderView::setModel(pModel);
    // After the switch: a size asked for while it ran may have read either.
    ForgetSections();
}

// The kept size and its key stay: if the values read next equal the old ones, the size is still
// used without measuring.
void KeptHintHeader::ForgetSections() {
    sectionsRead = false;
    sectionsKey.clear();
}

const QList<QVariant>& KeptHintHeader::SectionsKey() const {
    if (sectionsRead) {
        return sectionsKey;
    }
    // Set before the loop so that giving up halfway counts as read too: later calls return the
    // empty list at once, and sectionsComparable tells it from a header without sections.
    sectionsRead = true;
    sectionsComparable = true;
    sectionsKey.clear();
    const QAbstractItemModel* m = model();
    static constexpr int kRoles[] = {Qt::DisplayRole,       Qt::FontRole,     Qt::DecorationRole,
                                     Qt::TextAlignmentRole, Qt::SizeHintRole, Qt::CheckStateRole};
    for (int section = 0; section < count(); ++section) {
        for (const int role : kRoles) {
            const QVariant value = m->headerData(section, orientation(), role);
            // A value that does not compare with itself (an icon) is never
            // found again: the header is measured.
            if (value.isValid() && !(value == value)) {
                sectionsComparable = false;
                sectionsKey.clear();
                return sectionsKey;
            }
            sectionsKey << value;
        }
    }
    return sectionsKey;
}

QList<QVariant> KeptHintHeader::HintKey() const {
    const QAbstractItemModel* m = model();
    // Qt measures at most the first and the last hundred sections.
    constexpr int kMeasured = 200;
    // Up to 200 sections, the first and last hundred cover them all; with 201 the key would no
    // longer match what is measured, so none is made.
    if (!m || count() > kMeasured) {
        return {};
    }
    const QList<QVariant>& sections = SectionsKey();
    if (!sectionsComparable) {
        return {};
    }
    QList<QVariant> key{count(),
                        int(orientation()),
                        font(),
                        qulonglong(reinterpret_cast<quintptr>(style())),
                        logicalDpiY(),
                        iconSize(),
                        isSortIndicatorShown(),
                        sortIndicatorSection(),
                        int(sortIndicatorOrder()),
                        int(defaultAlignment()),
                        int(textElideMode())};
    for (int section = 0; section < count(); ++section) {
        key << isSectionHidden(section);
    }
    // Appends the values one by one, not as a nested list. Three sections give 11 settings, 3
    // hidden flags and 3 times 6 role values, 32 entries in all.
    key << sections;
    return key;
}

QSize KeptHintHeader::sizeHint() const {
    const QList<QVariant> key = HintKey();
    // The test for empty is needed because an empty key is stored as well: two in a row would
    // compare equal and return an outdated size.
    if (key.isEmpty() || key != keptKey) {
        keptHint = QHeaderView::sizeHint();
        keptKey = key;
    }
    return keptHint;
}

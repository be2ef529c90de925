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

QList<QVariant> KeptHintHeader::HintKey() const {
    const QAbstractItemModel* m = model();
    // Qt measures at most the first and the last hundred sections.
    constexpr int kMeasured = 200;
    if (!m || count() > kMeasured) {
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
    static constexpr int kRoles[] = {Qt::DisplayRole,       Qt::FontRole,     Qt::DecorationRole,
                                     Qt::TextAlignmentRole, Qt::SizeHintRole, Qt::CheckStateRole};
    for (int section = 0; section < count(); ++section) {
        key << isSectionHidden(section);
        for (const int role : kRoles) {
            const QVariant value = m->headerData(section, orientation(), role);
            // A value that does not compare with itself (an icon) is never
            // found again: the header is measured.
            if (value.isValid() && !(value == value)) {
                return {};
            }
            key << value;
        }
    }
    return key;
}

QSize KeptHintHeader::sizeHint() const {
    const QList<QVariant> key = HintKey();
    if (key.isEmpty() || key != keptKey) {
        keptHint = QHeaderView::sizeHint();
        keptKey = key;
    }
    return keptHint;
}

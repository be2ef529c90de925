#ifndef QUORRAL_CUTTEXTTIPS_H
#define QUORRAL_CUTTEXTTIPS_H

#include <QObject>

class QAbstractItemView;

// Shows a table cell's whole text as its tool tip where the column is too
// narrow for it and the text is cut.
class CutTextTips : public QObject {
    Q_OBJECT
public:
    static void Install(QAbstractItemView* pView);

protected:
    bool eventFilter(QObject* pWatched, QEvent* pEvent) override;

private:
    explicit CutTextTips(QAbstractItemView* pView);
    QAbstractItemView* view;
};

#endif

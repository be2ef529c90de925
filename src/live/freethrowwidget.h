#ifndef QUORRAL_FREETHROWWIDGET_H
#define QUORRAL_FREETHROWWIDGET_H

#include "core/eventinfo.h"
#include "ui_freethrowwidget.h"

#include <QWidget>

// The panel laid over a court drawing on which the outcome of up to three
// free throws of one shooter is recorded. Each row reports once; the main
// window appends the events.
class FreeThrowWidget : public QWidget, public Ui_FreeThrowWidget {
    Q_OBJECT
public:
    explicit FreeThrowWidget(QWidget* parent = nullptr);

    void Reset();
    void SetPlayer(int playerId, int teamId, int side);
    int GetSide() const { return side; }

signals:
    void OnAppendFreeThrowEvent(int pTeamId, int pPlayerId, EventInfo::EventResult pEventResult);

public slots:
    void DoMade();
    void DoMissed();
    void DoViolation();
    void DoDone();

protected:
    void resizeEvent(QResizeEvent* pEvent) override;

private:
    // The name as wide as the panel, elided, the whole name as tool tip.
    void ShowName(const QString& pName);
    // Disables the row of the sending button (one of the three given) and
    // reports the result.
    void Record(QPushButton* row1, QPushButton* row2, QPushButton* row3,
                EventInfo::EventResult result);
    void DisableRow(int row);

    int side;
    int teamId;
    int playerId;
    QString name;
};

#endif

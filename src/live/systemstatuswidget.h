#ifndef QUORRAL_SYSTEMSTATUSWIDGET_H
#define QUORRAL_SYSTEMSTATUSWIDGET_H

#include <QWidget>

class QLabel;

// The status line of the live screen: whether the score link is connected.
class SystemStatusWidget : public QWidget {
    Q_OBJECT
public:
    explicit SystemStatusWidget(QWidget* parent = nullptr);

public slots:
    void DoScoreLinkConnectionStateChanged(bool pState);

private:
    QLabel* captionLabel;
    QLabel* stateLabel;
};

#endif

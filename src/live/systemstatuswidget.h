#ifndef QUORRAL_SYSTEMSTATUSWIDGET_H
#define QUORRAL_SYSTEMSTATUSWIDGET_H

#include <QWidget>

class QLabel;

// The status line of the live screen: whether the score link is connected,
// and under it why the last input was not recorded, if it was not.
class SystemStatusWidget : public QWidget {
    Q_OBJECT
public:
    explicit SystemStatusWidget(QWidget* parent = nullptr);

public slots:
    void DoScoreLinkConnectionStateChanged(bool pState);
    void DoShowMessage(const QString& pText);
    void DoClearMessage();

private:
    QLabel* captionLabel;
    QLabel* stateLabel;
    QLabel* messageLabel;
};

#endif

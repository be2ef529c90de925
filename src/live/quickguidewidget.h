#ifndef QUORRAL_QUICKGUIDEWIDGET_H
#define QUORRAL_QUICKGUIDEWIDGET_H

#include <QPoint>
#include <QString>
#include <QWidget>

class MainWindow;
class QPainter;

// A translucent layer over the match screen with balloons that say how to
// use its main controls. Any click hides it.
class QuickGuideWidget : public QWidget {
    Q_OBJECT
public:
    explicit QuickGuideWidget(MainWindow* mainWindow);

    void DrawCallout(QPainter& painter, const QPoint& anchor, const QPoint& boxPosition, int width,
                     const QString& text);

protected:
    void mousePressEvent(QMouseEvent* event) override;
    void paintEvent(QPaintEvent* event) override;

private:
    MainWindow* mainWindow;
};

#endif

#ifndef QUORRAL_ACTIONBUTTONWIDGET_H
#define QUORRAL_ACTIONBUTTONWIDGET_H

#include "ui_actionbuttonwidget.h"

#include <QWidget>

// The panel of action buttons. A click only announces the action; the main
// window then asks for the player who did it.
class ActionButtonWidget : public QWidget, public Ui_ActionButtonWidget {
    Q_OBJECT
public:
    explicit ActionButtonWidget(QWidget* parent = nullptr);

signals:
    void OnBlock();
    void OnTurnover();
    void OnSteal();
    void OnAssist();
    void OnDefensiveFoul();
    void OnOffensiveFoul();
    void OnTechnicalFoul();
    void OnFoulsDrawn();
    void OnDefensiveRebound();
    void OnOffensiveRebound();
    void OnFastBreakSuccess();
    void OnFastBreakFailed();
    void OnFreeThrow();
};

#endif

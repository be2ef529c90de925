/*
 * Passes clicks on the panel's buttons on as the widget's own signals. The buttons come from the
 * generated form, and each clicked signal is connected straight to a signal of the widget, with no
 * slot in between. At the end every push button gets its text fitted to its size.
 */
#include "live/actionbuttonwidget.h"

#include "live/buttontextfit.h"

ActionButtonWidget::ActionButtonWidget(QWidget* parent) : QWidget(parent) {
    // Creates the buttons, so it has to run before the connects and before findChildren looks for
    // them.
    setupUi(this);
    // The keys in the texts are bound by the main window, not here.
    connect(btnBlock, &QPushButton::clicked, this, &ActionButtonWidget::OnBlock);
    // The checked flag that clicked carries is dropped, as the target signal takes no argument.
    connect(btnTurnover, &QPushButton::clicked, this, &ActionButtonWidget::OnTurnover);
    connect(btnSteal, &QPushButton::clicked, this, &ActionButtonWidget::OnSteal);
    connect(btnAssist, &QPushButton::clicked, this, &ActionButtonWidget::OnAssist);
    connect(btnDefensiveFoul, &QPushButton::clicked, this, &ActionButtonWidget::OnDefensiveFoul);
    connect(btnOffensiveFoul, &QPushButton::clicked, this, &ActionButtonWidget::OnOffensiveFoul);
    connect(btnTechnicalFoul, &QPushButton::clicked, this, &ActionButtonWidget::OnTechnicalFoul);
    connect(btnFoulsDrawn, &QPushButton::clicked, this, &ActionButtonWidget::OnFoulsDrawn);
    connect(btnDefensiveRebound, &QPushButton::clicked, this,
            &ActionButtonWidget::OnDefensiveRebound);
    connect(btnOffensiveRebound, &QPushButton::clicked, this,
            &ActionButtonWidget::OnOffensiveRebound);
    connect(btnFastBreakSuccess, &QPushButton::clicked, this,
            &ActionButtonWidget::OnFastBreakSuccess);
    connect(btnFastBreakFailed, &QPushButton::clicked, this,
            &ActionButtonWidget::OnFastBreakFailed);
    connect(btnFreeThrow, &QPushButton::clicked, this, &ActionButtonWidget::OnFreeThrow);
    // The panel gets what room the screen leaves: the texts adapt.
    for (QPushButton* button : findChildren<QPushButton*>()) {
        // Install takes the button's present font as the full size, so the form's fonts must be
        // set by now.
        ButtonTextFit::Install(button);
    }
}

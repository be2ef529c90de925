/*
 * Puts a caption and a state label side by side; the state reads as a dash until the slot is first
 * called, and each later call replaces it.
 */
#include "live/systemstatuswidget.h"

#include "core/appcontext.h"

#include <QHBoxLayout>
#include <QLabel>

SystemStatusWidget::SystemStatusWidget(QWidget* parent) : QWidget(parent) {
    // The maker record is fetched for the line but none of it is shown.
    if (AppContext* app = AppContext::Instance()) {
        (void)app->GetAboutInfo();
    }

    captionLabel = new QLabel(this);
    captionLabel->setObjectName(QStringLiteral("captionLabel"));
    captionLabel->setAlignment(Qt::AlignRight);
    captionLabel->setText(tr("Score Link:"));

    stateLabel = new QLabel(this);
    stateLabel->setObjectName(QStringLiteral("stateLabel"));
    stateLabel->setAlignment(Qt::AlignLeft);
    stateLabel->setText(tr("-"));

    auto* layout = new QHBoxLayout(this);
    layout->addWidget(captionLabel);
    layout->addWidget(stateLabel);
    setLayout(layout);
}

// Both branches set colour and text together, so nothing of the previous state lingers: true gives
// blue "Connected", false gives red "Disconnected". A repeated state just sets the same values
// again.
void SystemStatusWidget::DoScoreLinkConnectionStateChanged(bool pState) {
    if (pState) {
        stateLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        stateLabel->setText(tr("Connected"));
    } else {
        stateLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        stateLabel->setText(tr("Disconnected"));
    }
}

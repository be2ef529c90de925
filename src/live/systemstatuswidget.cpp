/*
 * Builds the status line once in the constructor and afterwards changes it through slots. The link
 * state and the message are independent: one slot restyles the state label, while showing and
 * clearing a message share one path, in which an empty text hides the message label.
 */
#include "live/systemstatuswidget.h"

#include "core/appcontext.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QVBoxLayout>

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
    // The dash stands until the first connection report, so the line claims neither state before
    // one arrives.
    stateLabel->setText(tr("-"));

    messageLabel = new QLabel(this);
    messageLabel->setObjectName(QStringLiteral("messageLabel"));
    messageLabel->setWordWrap(true);
    messageLabel->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    messageLabel->setStyleSheet(QStringLiteral("color: rgb(176, 64, 0);"));
    // However long the text, the status line keeps its place.
    messageLabel->setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
    messageLabel->hide();

    auto* link = new QHBoxLayout;
    link->addWidget(captionLabel);
    link->addWidget(stateLabel);
    auto* layout = new QVBoxLayout(this);
    layout->addLayout(link);
    layout->addWidget(messageLabel, 1);
    setLayout(layout);
}

// The label's size policy ignores its text, so a long message may not fit; the tool tip carries it
// in full. Each call replaces the message before it, and an empty text hides the label until the
// next one.
void SystemStatusWidget::DoShowMessage(const QString& pText) {
    messageLabel->setText(pText);
    messageLabel->setToolTip(pText);
    messageLabel->setVisible(!pText.isEmpty());
}

void SystemStatusWidget::DoClearMessage() {
    DoShowMessage(QString());
}

void SystemStatusWidget::DoScoreLinkConnectionStateChanged(bool pState) {
    if (pState) {
        stateLabel->setStyleSheet(QStringLiteral("color: rgb(0, 0, 255);"));
        stateLabel->setText(tr("Connected"));
    } else {
        stateLabel->setStyleSheet(QStringLiteral("color: rgb(255, 0, 0);"));
        stateLabel->setText(tr("Disconnected"));
    }
}

/*
 * Decides in Show how a message is answered: by its default button while suppressed, else by the
 * hook if one is set, else by a real modal box. The other functions only choose the buttons and
 * pass through Show.
 */
#include "core/msgbox.h"

namespace {
// A static inside a function is built on first use, so a hook can be set even during static
// initialisation.
MsgBox::Hook& CurrentHook() {
    static MsgBox::Hook hook;
    return hook;
}

bool g_Suppressed = false;
} // namespace

QMessageBox::StandardButton MsgBox::Show(Kind kind, QWidget* parent, const QString& text,
                                         QMessageBox::StandardButtons buttons,
                                         QMessageBox::StandardButton defaultButton) {
    // Tested before the hook, which therefore sees nothing while suppressed. Confirm then answers
    // No and returns false.
    if (g_Suppressed) {
        if (defaultButton != QMessageBox::NoButton) {
            return defaultButton;
        }
        // Without a default, Ok is the answer if offered; a plain Yes/No question gives NoButton.
        return (buttons & QMessageBox::Ok) ? QMessageBox::Ok : QMessageBox::NoButton;
    }
    if (CurrentHook()) {
        return CurrentHook()(kind, text, buttons, defaultButton);
    }
    switch (kind) {
    case Critical:
        return QMessageBox::critical(parent, Title(), text, buttons, defaultButton);
    case Warning:
        return QMessageBox::warning(parent, Title(), text, buttons, defaultButton);
    case Information:
        return QMessageBox::information(parent, Title(), text, buttons, defaultButton);
    case Question:
        return QMessageBox::question(parent, Title(), text, buttons, defaultButton);
    }
    return QMessageBox::NoButton;
}

void MsgBox::ShowCritical(QWidget* parent, const QString& text) {
    Show(Critical, parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MsgBox::ShowWarning(QWidget* parent, const QString& text) {
    Show(Warning, parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

void MsgBox::ShowInformation(QWidget* parent, const QString& text) {
    Show(Information, parent, text, QMessageBox::Ok, QMessageBox::Ok);
}

bool MsgBox::Confirm(Kind kind, QWidget* parent, const QString& text) {
    return Show(kind, parent, text, QMessageBox::Yes | QMessageBox::No, QMessageBox::No) ==
           QMessageBox::Yes;
}

// An empty hook brings the real boxes back.
void MsgBox::SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

void MsgBox::SetSuppressed(bool pSuppressed) {
    g_Suppressed = pSuppressed;
}

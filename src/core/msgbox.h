#ifndef QUORRAL_MSGBOX_H
#define QUORRAL_MSGBOX_H

#include <QMessageBox>
#include <QString>
#include <functional>

// Every message box of the program goes through here, so that tests can see
// what would have been shown and answer it without a modal loop.
class MsgBox {
public:
    enum Kind { Critical, Warning, Information, Question };

    // Receives what would be shown; returns the button "pressed".
    using Hook = std::function<QMessageBox::StandardButton(
        Kind kind, const QString& text, QMessageBox::StandardButtons buttons,
        QMessageBox::StandardButton defaultButton)>;

    static QMessageBox::StandardButton
    Show(Kind kind, QWidget* parent, const QString& text,
         QMessageBox::StandardButtons buttons = QMessageBox::Ok,
         QMessageBox::StandardButton defaultButton = QMessageBox::NoButton);

    static void ShowCritical(QWidget* parent, const QString& text);
    static void ShowWarning(QWidget* parent, const QString& text);
    static void ShowInformation(QWidget* parent, const QString& text);

    // A Yes/No confirmation with No as the default; true when Yes was chosen.
    static bool Confirm(Kind kind, QWidget* parent, const QString& text);

    static void SetHook(Hook hook);

    // While set, no box is shown: each answers its default button at once
    // (the program is ending and nobody will answer).
    static void SetSuppressed(bool pSuppressed);

    static QString Title() { return QStringLiteral("QUORRAL"); }
};

#endif

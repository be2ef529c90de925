#ifndef QUORRAL_MODALHELPER_H
#define QUORRAL_MODALHELPER_H

// Drives a dialog that the code under test runs with exec(): the action runs
// inside that dialog's own event loop as soon as the dialog is shown.

#include <QApplication>
#include <QDialog>
#include <QDialogButtonBox>
#include <QPushButton>
#include <QTimer>
#include <functional>

template <typename T> void OnModal(std::function<void(T*)> pAction) {
    auto* timer = new QTimer;
    auto* tries = new int(0);
    timer->setInterval(5);
    QObject::connect(timer, &QTimer::timeout, [timer, tries, pAction] {
        for (QWidget* widget : QApplication::topLevelWidgets()) {
            T* dialog = qobject_cast<T*>(widget);
            if (dialog && dialog->isVisible()) {
                timer->stop();
                timer->deleteLater();
                delete tries;
                pAction(dialog);
                return;
            }
        }
        // Never shown: give up rather than poll for ever.
        if (++*tries > 1000) {
            timer->stop();
            timer->deleteLater();
            delete tries;
        }
    });
    timer->start();
}

inline void PressButton(QDialogButtonBox* box, QDialogButtonBox::StandardButton which) {
    box->button(which)->click();
}

#endif

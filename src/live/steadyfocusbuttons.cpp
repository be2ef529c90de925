#include "live/steadyfocusbuttons.h"

#include <QApplication>
#include <QEvent>
#include <QPushButton>
#include <QStyle>

SteadyFocusButtons::SteadyFocusButtons(QObject* pParent) : QObject(pParent) {}

void SteadyFocusButtons::WatchAll(QWidget* pRoot) {
    if (auto* button = qobject_cast<QPushButton*>(pRoot)) {
        Watch(button);
    }
    for (QPushButton* button : pRoot->findChildren<QPushButton*>()) {
        Watch(button);
    }
}

void SteadyFocusButtons::Watch(QPushButton* pButton) {
    // Installing again moves the filter to the front; nothing else changes.
    pButton->installEventFilter(this);
    connect(pButton, &QObject::destroyed, this, &SteadyFocusButtons::DoButtonDestroyed,
            Qt::UniqueConnection);
}

void SteadyFocusButtons::DoButtonDestroyed(QObject* pButton) {
    focusShown.remove(pButton);
}

bool SteadyFocusButtons::DrawnByFusion(const QPushButton* pButton) {
    auto isFusion = [](const QStyle* pStyle) {
        return pStyle && qstrcmp(pStyle->metaObject()->className(), "QFusionStyle") == 0;
    };
    const QStyle* style = pButton->style();
    if (isFusion(style)) {
        return true;
    }
    if (!style || qstrcmp(style->metaObject()->className(), "QStyleSheetStyle") != 0 ||
        !isFusion(QApplication::style()) || !qApp->styleSheet().isEmpty()) {
        return false;
    }
    const QString sheet = pButton->styleSheet();
    if (!sheet.startsWith(QLatin1String("background-color:")) || sheet.contains(QLatin1Char(';')) ||
        sheet.contains(QLatin1Char('{'))) {
        return false;
    }
    for (const QWidget* w = pButton->parentWidget(); w; w = w->parentWidget()) {
        if (!w->styleSheet().isEmpty()) {
            return false;
        }
    }
    return true;
}

bool SteadyFocusButtons::LooksTheSame(const QPushButton* pButton) const {
    // Fusion shows the focus (a frame, a lit outline) only once the window
    // has seen a focus change from the keyboard; a default button is drawn
    // as such; a button held down comes up when it loses the focus.
    return !pButton->window()->testAttribute(Qt::WA_KeyboardFocusChange) &&
           !focusShown.contains(pButton) && pButton->updatesEnabled() && !pButton->isDown() &&
           !pButton->isCheckable() && !pButton->autoDefault() && !pButton->isDefault() &&
           !pButton->menu() && DrawnByFusion(pButton);
}

bool SteadyFocusButtons::eventFilter(QObject* pObject, QEvent* pEvent) {
    const QEvent::Type type = pEvent->type();
    if (type != QEvent::Paint && type != QEvent::FocusIn && type != QEvent::FocusOut) {
        return false;
    }
    auto* button = qobject_cast<QPushButton*>(pObject);
    if (!button) {
        return false;
    }
    if (type == QEvent::Paint) {
        if (button->hasFocus() && button->window()->testAttribute(Qt::WA_KeyboardFocusChange)) {
            focusShown.insert(button);
        } else {
            focusShown.remove(button);
        }
        return false;
    }
    if (!LooksTheSame(button)) {
        return false;
    }
    // The button handles the event as ever; only the repaint it asks for
    // is left out.
    button->setAttribute(Qt::WA_UpdatesDisabled, true);
    static_cast<QObject*>(button)->event(pEvent);
    button->setAttribute(Qt::WA_UpdatesDisabled, false);
    return true;
}

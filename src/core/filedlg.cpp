/*
 * Chooses between the real Qt file dialogs and an installed hook, which is asked first and whose
 * answer is returned as it is.
 */
#include "core/filedlg.h"

#include <QFileDialog>

namespace {
// Built on first use; an empty hook tests false, so setting one brings the dialogs back.
FileDlg::Hook& CurrentHook() {
    static FileDlg::Hook hook;
    return hook;
}
} // namespace

QString FileDlg::GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter) {
    if (CurrentHook()) {
        return CurrentHook()(Open, caption, dir, filter);
    }
    return QFileDialog::getOpenFileName(parent, caption, dir, filter);
}

QString FileDlg::GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                 const QString& filter, const QString& defaultSuffix) {
    if (CurrentHook()) {
        // The hook is not given the default suffix, so its name must be complete.
        return CurrentHook()(Save, caption, dir, filter);
    }
    QFileDialog dialog(parent, caption, dir, filter);
    dialog.setAcceptMode(QFileDialog::AcceptSave);
    dialog.setFileMode(QFileDialog::AnyFile);
    dialog.setDefaultSuffix(defaultSuffix);
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return QString();
    }
    return dialog.selectedFiles().constFirst();
}

void FileDlg::SetHook(Hook hook) {
    CurrentHook() = std::move(hook);
}

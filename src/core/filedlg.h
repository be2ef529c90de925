#ifndef QUORRAL_FILEDLG_H
#define QUORRAL_FILEDLG_H

#include <QString>
#include <functional>

class QWidget;

// Every file dialog of the program goes through here; tests install a hook
// that returns a scripted name instead of opening a dialog.
class FileDlg {
public:
    enum Mode { Open, Save };

    using Hook = std::function<QString(Mode mode, const QString& caption, const QString& dir,
                                       const QString& filter)>;

    static QString GetOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter);
    // The suffix is added when the operator typed a name without one.
    static QString GetSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                                   const QString& filter, const QString& defaultSuffix);

    static void SetHook(Hook hook);
};

#endif

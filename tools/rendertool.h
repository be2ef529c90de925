#ifndef QUORRAL_RENDERTOOL_H
#define QUORRAL_RENDERTOOL_H

// What every render tool does alike: the look of the tests and writing a
// widget's picture.

#include <QApplication>
#include <QFont>
#include <QStyleFactory>
#include <QWidget>
#include <cstdio>

namespace RenderTool {

// Fusion and the font the widget tests use, so the pictures match them.
inline void SetLook() {
    QApplication::setStyle(QStyleFactory::create(QStringLiteral("Fusion")));
    QApplication::setFont(QFont(QStringLiteral("DejaVu Sans"), 9));
}

// Writes the widget as it is drawn now and prints the path.
inline bool Save(QWidget* pWidget, const QString& pPath) {
    if (!pWidget->grab().save(pPath)) {
        std::fprintf(stderr, "%s: cannot write %s\n",
                     qPrintable(QCoreApplication::applicationName()), qPrintable(pPath));
        return false;
    }
    std::printf("%s\n", qPrintable(pPath));
    return true;
}

} // namespace RenderTool

#endif

#ifndef QUORRAL_SAVEREPORT_H
#define QUORRAL_SAVEREPORT_H

// Saving a report as the operator does in the style dialog, and reading the
// PDF back with another library than the one that wrote it.

#include "../setup/modalhelper.h"
#include "quorraltest.h"

#include "print/printstyleselectdialog.h"

#include <QPdfDocument>
#include <QPdfSelection>
#include <QString>

namespace SaveReport {

// Saves the chosen row's style from the dialog once it is up, then closes it.
inline void SaveFromDialog(int pRow, const QString& pFileName, bool* pDone) {
    OnModal<PrintStyleSelectDialog>([=](PrintStyleSelectDialog* pDialog) {
        const QRect rect =
            pDialog->lsvStyle->visualRect(pDialog->lsvStyle->model()->index(pRow, 0));
        QTest::mouseClick(pDialog->lsvStyle->viewport(), Qt::LeftButton, {}, rect.center());
        FileDialogs::Answer(pFileName);
        QTest::mouseClick(pDialog->btnSave, Qt::LeftButton);
        QTest::mouseClick(pDialog->btnClose, Qt::LeftButton);
        *pDone = true;
    });
}

// Every page's text, one page a line at least.
inline QString PdfText(const QString& pFileName, int* pPages = nullptr) {
    QPdfDocument doc;
    doc.load(pFileName);
    if (pPages) {
        *pPages = doc.pageCount();
    }
    QString text;
    for (int i = 0; i < doc.pageCount(); ++i) {
        text += doc.getAllText(i).text() + QLatin1Char('\n');
    }
    return text;
}

} // namespace SaveReport

#endif

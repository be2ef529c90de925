#ifndef QUORRAL_QEXCEL_H
#define QUORRAL_QEXCEL_H

#include <QByteArray>
#include <QDomDocument>
#include <QDomElement>
#include <QHash>
#include <QMap>
#include <QObject>
#include <QString>
#include <QStringList>

// A spreadsheet workbook (.xlsx) held in memory, with the few operations the
// spreadsheet export needs: open a workbook, select its first sheet, set a
// cell's text and save. Every other part of the package is written back as it
// was read, so the template's styles, merged ranges and page set-up survive.
class QExcel : public QObject {
public:
    // Reads the whole package; IsOpen() tells whether that worked.
    explicit QExcel(const QString& workbookPath, QObject* parent = nullptr);
    ~QExcel() override;

    bool IsOpen() const { return opened; }
    bool SelectFirstSheet();
    bool HasSheet() const { return !sheetData.isNull(); }
    // The cell becomes an inline string (never a formula); its style stays.
    // Rows and cells are created in ascending order, as readers expect.
    bool SetCellValue(int row, int column, const QString& text);
    // Writes the package to fileName through a save file: on any failure the
    // file is left as it was and false is returned.
    bool Save(const QString& fileName);
    void Close();

    // "A1" style reference, column 1 = A.
    static QString CellReference(int row, int column);
    // The text without the characters XML 1.0 does not allow.
    static QString XmlText(const QString& text);

    static const int MaxRow = 1048576;
    static const int MaxColumn = 16384;

private:
    bool ReadPackage(const QString& path);
    QString FirstSheetPart() const;
    QDomElement RowElement(int row);
    QDomElement CellElement(QDomElement& rowElement, int row, int column);

    bool opened = false;
    QStringList partNames; // package order
    QHash<QString, QByteArray> parts;
    QString sheetPart;
    QDomDocument sheet;
    QDomElement sheetData;
    QMap<int, QDomElement> rows;
    // Per row number, its cells by column, filled when the row is first written.
    QHash<int, QMap<int, QDomElement>> cells;
};

#endif

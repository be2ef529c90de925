/*
 * Loads an .xlsx package into memory part by part, lets cells of its first worksheet be
 * overwritten with text, and packs the parts into a new zip. The constructor reads the package,
 * SelectFirstSheet must then succeed before SetCellValue accepts a cell, and Save writes the
 * result. Edits live only in the sheet's DOM document until Save turns it back into the part's
 * bytes. The row and cell maps hold handles into that same document, so document and maps must be
 * filled and dropped together.
 */
#include "print/qexcel.h"

#include <QBuffer>
#include <QDebug>
#include <QRegularExpression>
#include <QSaveFile>
#include <quazip.h>
#include <quazipfile.h>
#include <quazipnewinfo.h>

namespace {
const QString WorkbookPart = QStringLiteral("xl/workbook.xml");
const QString WorkbookRelsPart = QStringLiteral("xl/_rels/workbook.xml.rels");

// Column number of the letters of a reference such as "AB12"; 0 without any.
int ColumnOf(const QString& reference) {
    int column = 0;
    for (const QChar ch : reference) {
        if (ch < QLatin1Char('A') || ch > QLatin1Char('Z')) {
            break;
        }
        // Base 26 with digits 1 to 26 and no zero: for "AB12", A gives 1, B gives 1 * 26 + 2 = 28,
        // and the digit 1 ends the loop.
        column = column * 26 + (ch.unicode() - 'A' + 1);
        // Checked after each letter, so a long run of letters cannot overflow the int. The 0 makes
        // CellElement treat the cell as one without a reference.
        if (column > QExcel::MaxColumn) {
            return 0;
        }
    }
    return column;
}

bool ParseXml(const QByteArray& data, QDomDocument* doc, const QString& part) {
    QString error;
    int line = 0;
    // Namespace processing is off, so names keep their prefix as written; FirstSheetPart relies on
    // that when it looks for an attribute ending in ":id".
    if (!doc->setContent(data, false, &error, &line)) {
        qDebug() << "xlsx: cannot parse" << part << "line" << line << error;
        return false;
    }
    return true;
}
} // namespace

QExcel::QExcel(const QString& workbookPath, QObject* parent) : QObject(parent) {
    // A constructor cannot return failure, so the result is kept here. A read that fails halfway
    // may leave some parts in memory, which is why the other methods go by this flag and not by
    // the parts.
    opened = ReadPackage(workbookPath);
}

QExcel::~QExcel() {
    Close();
}

bool QExcel::ReadPackage(const QString& path) {
    QuaZip zip(path);
    if (!zip.open(QuaZip::mdUnzip)) {
        qDebug() << "xlsx: cannot open" << path << zip.getZipError();
        return false;
    }
    for (bool more = zip.goToFirstFile(); more; more = zip.goToNextFile()) {
        const QString name = zip.getCurrentFileName();
        // Names ending in a slash are directory entries. They carry no data and are not written
        // back by Save.
        if (name.isEmpty() || name.endsWith(QLatin1Char('/'))) {
            continue;
        }
        QuaZipFile file(&zip);
        if (!file.open(QIODevice::ReadOnly)) {
            qDebug() << "xlsx: cannot read" << name << file.getZipError();
            return false;
        }
        const QByteArray data = file.readAll();
        file.close();
        // The checksum is compared when the entry is closed, so the error has to be read after
        // close() to notice damaged data.
        if (file.getZipError() != UNZ_OK) {
            qDebug() << "xlsx: damaged part" << name << file.getZipError();
            return false;
        }
        // A name that occurs twice is listed once, so Save writes one entry for it; the data read
        // last wins.
        if (!parts.contains(name)) {
            partNames.append(name);
        }
        parts.insert(name, data);
    }
    // The loop ends in the same way after the last entry and on an error; only the zip error tells
    // the two apart.
    if (zip.getZipError() != UNZ_OK) {
        qDebug() << "xlsx: damaged package" << path << zip.getZipError();
        return false;
    }
    return parts.contains(WorkbookPart);
}

// Follows the package's own links: the first sheet element of the workbook names a relationship
// id, and the relationships part maps that id to a target path. Returns an empty string when a
// step fails; a missing part yields empty bytes, which do not parse.
QString QExcel::FirstSheetPart() const {
    QDomDocument workbook;
    QDomDocument rels;
    if (!ParseXml(parts.value(WorkbookPart), &workbook, WorkbookPart) ||
        !ParseXml(parts.value(WorkbookRelsPart), &rels, WorkbookRelsPart)) {
        return QString();
    }
    const QDomElement first = workbook.documentElement()
                                  .firstChildElement(QStringLiteral("sheets"))
                                  .firstChildElement(QStringLiteral("sheet"));
    // The relationship id, under whatever prefix the workbook gave its namespace.
    QString id;
    const QDomNamedNodeMap attributes = first.attributes();
    for (int i = 0; i < attributes.count(); ++i) {
        const QDomAttr attr = attributes.item(i).toAttr();
        if (attr.name().endsWith(QLatin1String(":id"))) {
            id = attr.value();
        }
    }
    if (id.isEmpty()) {
        return QString();
    }
    for (QDomElement rel = rels.documentElement().firstChildElement(); !rel.isNull();
         rel = rel.nextSiblingElement()) {
        if (rel.attribute(QStringLiteral("Id")) != id) {
            continue;
        }
        // A target with a leading slash counts from the package root, others from the workbook's
        // folder: "/xl/worksheets/sheet1.xml" and "worksheets/sheet1.xml" both give
        // "xl/worksheets/sheet1.xml", the form used as key in parts.
        QString target = rel.attribute(QStringLiteral("Target"));
        if (target.startsWith(QLatin1Char('/'))) {
            return target.mid(1);
        }
        return QStringLiteral("xl/") + target;
    }
    return QString();
}

bool QExcel::SelectFirstSheet() {
    // Reset before the first check, so that HasSheet() is false after any failure below and no
    // handle to an earlier sheet stays in use. Selecting again starts from the stored bytes,
    // without edits that were not saved.
    sheetData = QDomElement();
    rows.clear();
    cells.clear();
    if (!opened) {
        return false;
    }
    const QString part = FirstSheetPart();
    if (part.isEmpty() || !parts.contains(part)) {
        qDebug() << "xlsx: no first worksheet";
        return false;
    }
    QDomDocument doc;
    if (!ParseXml(parts.value(part), &doc, part)) {
        return false;
    }
    const QDomElement data = doc.documentElement().firstChildElement(QStringLiteral("sheetData"));
    if (data.isNull()) {
        return false;
    }
    sheet = doc;
    sheetPart = part;
    sheetData = data;
    // Rows without a number follow the one before them.
    int last = 0;
    for (QDomElement row = sheetData.firstChildElement(QStringLiteral("row")); !row.isNull();
         row = row.nextSiblingElement(QStringLiteral("row"))) {
        bool ok = false;
        int r = row.attribute(QStringLiteral("r")).toInt(&ok);
        // Keeps the numbers strictly ascending in document order, which RowElement needs to find
        // the place for a new row. Rows numbered 3, none, 3 become 3, 4, 5, and the new numbers
        // are also written to the elements.
        if (!ok || r <= last) {
            r = last + 1;
            row.setAttribute(QStringLiteral("r"), r);
        }
        rows.insert(r, row);
        last = r;
    }
    return true;
}

// Returns the existing row or creates it in place. With rows 1 and 5 present, row 3 goes before
// row 5, the first one with a higher number; without a higher one it is appended.
QDomElement QExcel::RowElement(int row) {
    const auto found = rows.constFind(row);
    if (found != rows.constEnd()) {
        return found.value();
    }
    QDomElement element = sheet.createElement(QStringLiteral("row"));
    element.setAttribute(QStringLiteral("r"), row);
    const auto next = rows.upperBound(row);
    if (next == rows.end()) {
        sheetData.appendChild(element);
    } else {
        sheetData.insertBefore(element, next.value());
    }
    rows.insert(row, element);
    return element;
}

QDomElement QExcel::CellElement(QDomElement& rowElement, int row, int column) {
    // The index of a row's cells is built once, on the first write to that row, so rows that are
    // not written cost no scan.
    auto indexed = cells.find(row);
    if (indexed == cells.end()) {
        // Cells without a reference follow the one before them.
        QMap<int, QDomElement> columns;
        int last = 0;
        for (QDomElement cell = rowElement.firstChildElement(QStringLiteral("c")); !cell.isNull();
             cell = cell.nextSiblingElement(QStringLiteral("c"))) {
            int c = ColumnOf(cell.attribute(QStringLiteral("r")));
            // Catches a missing or unusable reference, for which ColumnOf gives 0, as well as one
            // out of order. In row 4 the cells "A4", none and "F4" get columns 1, 2 and 6.
            if (c <= last) {
                c = last + 1;
                cell.setAttribute(QStringLiteral("r"), CellReference(row, c));
            }
            columns.insert(c, cell);
            last = c;
        }
        indexed = cells.insert(row, columns);
    }
    QMap<int, QDomElement>& columns = indexed.value();
    const auto found = columns.constFind(column);
    if (found != columns.constEnd()) {
        return found.value();
    }
    QDomElement element = sheet.createElement(QStringLiteral("c"));
    element.setAttribute(QStringLiteral("r"), CellReference(row, column));
    // Same placing as for rows: a new cell C4 between B4 and F4 goes before F4.
    const auto next = columns.upperBound(column);
    if (next == columns.end()) {
        rowElement.appendChild(element);
    } else {
        rowElement.insertBefore(element, next.value());
    }
    columns.insert(column, element);
    // The row's span hint may no longer cover its cells.
    rowElement.removeAttribute(QStringLiteral("spans"));
    return element;
}

bool QExcel::SetCellValue(int row, int column, const QString& text) {
    // Tested before RowElement is called, so a refused position leaves no empty row behind in the
    // sheet.
    if (!HasSheet() || row < 1 || row > MaxRow || column < 1 || column > MaxColumn) {
        return false;
    }
    QDomElement rowElement = RowElement(row);
    QDomElement cell = CellElement(rowElement, row, column);
    // An old value or formula is a child element and has to go, or it would stand beside the new
    // text under the new cell type.
    while (cell.hasChildNodes()) {
        cell.removeChild(cell.firstChild());
    }
    // The text is stored in the cell itself, so the shared strings part needs no new entry and
    // stays as it was read.
    cell.setAttribute(QStringLiteral("t"), QStringLiteral("inlineStr"));

    QString value = XmlText(text);
    // Readers turn "_xHHHH_" into a character; escape its underscore so the
    // text reads as it was written.
    if (value.contains(QLatin1String("_x"))) {
        static const QRegularExpression escapeLike(QStringLiteral("_(x[0-9A-Fa-f]{4}_)"));
        value.replace(escapeLike, QStringLiteral("_x005F_\\1"));
    }

    QDomElement is = sheet.createElement(QStringLiteral("is"));
    QDomElement t = sheet.createElement(QStringLiteral("t"));
    // Without this attribute a reader may trim white space at the ends of the text.
    if (!value.isEmpty() && (value.front().isSpace() || value.back().isSpace())) {
        t.setAttribute(QStringLiteral("xml:space"), QStringLiteral("preserve"));
    }
    t.appendChild(sheet.createTextNode(value));
    is.appendChild(t);
    cell.appendChild(is);
    return true;
}

bool QExcel::Save(const QString& fileName) {
    if (!opened) {
        return false;
    }
    if (HasSheet()) {
        // The indent of -1 adds no white space between elements. The part is already listed in
        // partNames, so only its bytes change.
        parts.insert(sheetPart, sheet.toByteArray(-1));
    }

    QBuffer buffer;
    {
        // The archive is built in memory first, so a packing error returns before the target file
        // is touched. The inner scope destroys the zip object before the buffer's bytes are used.
        QuaZip zip(&buffer);
        if (!zip.open(QuaZip::mdCreate)) {
            qDebug() << "xlsx: cannot create package" << zip.getZipError();
            return false;
        }
        for (const QString& name : qAsConst(partNames)) {
            const QByteArray& data = parts[name];
            QuaZipFile file(&zip);
            if (!file.open(QIODevice::WriteOnly, QuaZipNewInfo(name))) {
                qDebug() << "xlsx: cannot add" << name << file.getZipError();
                return false;
            }
            const bool written = file.write(data) == data.size();
            // Closing finishes the entry and can fail itself, so its error is checked together
            // with the result of write().
            file.close();
            if (!written || file.getZipError() != ZIP_OK) {
                qDebug() << "xlsx: cannot write" << name << file.getZipError();
                return false;
            }
        }
        // Closing writes the zip's central directory, without which the archive cannot be opened.
        zip.close();
        if (zip.getZipError() != ZIP_OK) {
            qDebug() << "xlsx: cannot finish package" << zip.getZipError();
            return false;
        }
    }

    const QByteArray& bytes = buffer.data();
    QSaveFile out(fileName);
    // Unbuffered, so that write() itself reports a short write: a buffered
    // one is flushed inside commit(), which then still reports success.
    if (!out.open(QIODevice::WriteOnly | QIODevice::Unbuffered)) {
        qDebug() << "xlsx: cannot open" << fileName << out.errorString();
        return false;
    }
    // A short write (full disk, size limit) must not be committed.
    if (out.write(bytes) != bytes.size()) {
        qDebug() << "xlsx: cannot write" << fileName << out.errorString();
        out.cancelWriting();
        return false;
    }
    if (!out.commit()) {
        qDebug() << "xlsx: cannot save" << fileName << out.errorString();
        return false;
    }
    return true;
}

void QExcel::Close() {
    // Afterwards IsOpen() and HasSheet() are both false, so SelectFirstSheet, SetCellValue and
    // Save return false. A second call changes nothing.
    sheetData = QDomElement();
    rows.clear();
    cells.clear();
    sheet = QDomDocument();
    sheetPart.clear();
    parts.clear();
    partNames.clear();
    opened = false;
}

QString QExcel::CellReference(int row, int column) {
    QString letters;
    // The inverse of ColumnOf. Subtracting 1 makes up for the missing zero digit: 28 gives B from
    // 27 % 26 = 1, then 27 / 26 = 1 gives A, so "AB"; 26 gives "Z" and stops.
    for (int n = column; n > 0; n = (n - 1) / 26) {
        letters.prepend(QChar('A' + (n - 1) % 26));
    }
    return letters + QString::number(row);
}

QString QExcel::XmlText(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (int i = 0; i < text.size(); ++i) {
        const QChar ch = text.at(i);
        const char16_t u = ch.unicode();
        // A character above U+FFFF takes two units. Both are copied here, and the extra step of i
        // keeps the low half from being seen again as a lone one.
        if (ch.isHighSurrogate() && i + 1 < text.size() && text.at(i + 1).isLowSurrogate()) {
            out.append(ch);
            out.append(text.at(++i));
            continue;
        }
        // Half a pair is not a character. It must be dropped before the range test below, which
        // would let it through.
        if (ch.isSurrogate()) {
            continue;
        }
        if (u == 0x9 || u == 0xA || u == 0xD || (u >= 0x20 && u <= 0xFFFD)) {
            out.append(ch);
        }
    }
    return out;
}

#ifndef QUORRAL_XLSXREADER_H
#define QUORRAL_XLSXREADER_H

// Reads a workbook back with another program than ours: Python's openpyxl for
// cells, types, merged ranges and page set-up, plus the sheet's raw XML read
// with Python's own zip and XML modules (cells that merged ranges hide, and
// whether any formula is there).

#include <QFileInfo>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QString>

namespace XlsxReader {

inline const char* Script() {
    return R"PY(
import json, re, sys, zipfile
import xml.etree.ElementTree as ET
import openpyxl

path = sys.argv[1]
wb = openpyxl.load_workbook(path)
ws = wb.worksheets[0]
cells, types = {}, {}
for row in ws.iter_rows():
    for c in row:
        if c.value is not None:
            cells[c.coordinate] = c.value
            types[c.coordinate] = c.data_type
ns = {"m": "http://schemas.openxmlformats.org/spreadsheetml/2006/main"}
with zipfile.ZipFile(path) as z:
    sheet = z.read("xl/worksheets/sheet1.xml")
    names = z.namelist()
root = ET.fromstring(sheet)
raw, last_row = {}, 0
rows_in_order = cells_in_order = True
for row in root.find("m:sheetData", ns).findall("m:row", ns):
    r = int(row.get("r"))
    rows_in_order &= r > last_row
    last_row, last_col = r, 0
    for c in row.findall("m:c", ns):
        ref = c.get("r")
        col = 0
        for ch in re.match("[A-Z]+", ref).group(0):
            col = col * 26 + ord(ch) - 64
        cells_in_order &= col > last_col
        last_col = col
        t = c.find("m:is/m:t", ns)
        if t is not None:
            raw[ref] = t.text or ""
ps = ws.page_setup
print(json.dumps({
    "title": ws.title,
    "cells": cells,
    "types": types,
    "raw": raw,
    "formulas": len(root.findall(".//m:f", ns)),
    "rowsInOrder": rows_in_order,
    "cellsInOrder": cells_in_order,
    "merged": sorted(str(m) for m in ws.merged_cells.ranges),
    "orientation": ps.orientation,
    "paperSize": int(ps.paperSize or 0),
    "scale": int(ps.scale or 0),
    "fitToPage": bool(ws.sheet_properties.pageSetUpPr and
                      ws.sheet_properties.pageSetUpPr.fitToPage),
    "margins": [ws.page_margins.left, ws.page_margins.right, ws.page_margins.top,
                ws.page_margins.bottom, ws.page_margins.header, ws.page_margins.footer],
    "rowBreaks": [b.id for b in ws.row_breaks.brk],
    "widthA": ws.column_dimensions["A"].width,
    "widthAE": ws.column_dimensions["AE"].width,
    "height7": ws.row_dimensions[7].height,
    "fontA6": [ws["A6"].font.name, ws["A6"].font.sz],
    "fontH1": [ws["H1"].font.name, ws["H1"].font.sz],
    "borderB6": ws["B6"].border.left.style,
    "parts": names,
}))
)PY";
}

// A python3 that has openpyxl, or an empty string.
inline QString Python() {
    QStringList candidates;
    candidates << QStringLiteral("/usr/bin/python3")
               << QStandardPaths::findExecutable(QStringLiteral("python3"));
    for (const QString& python : candidates) {
        if (python.isEmpty() || !QFileInfo(python).isExecutable()) {
            continue;
        }
        QProcess probe;
        probe.start(python, {QStringLiteral("-c"), QStringLiteral("import openpyxl")});
        if (probe.waitForFinished(30000) && probe.exitStatus() == QProcess::NormalExit &&
            probe.exitCode() == 0) {
            return python;
        }
    }
    return QString();
}

// The reader's view of the workbook, or an empty object when it failed
// (error then says why).
inline QJsonObject Read(const QString& python, const QString& path, QString* error) {
    QProcess process;
    process.start(python, {QStringLiteral("-c"), QString::fromUtf8(Script()), path});
    if (!process.waitForFinished(60000) || process.exitCode() != 0) {
        *error = QString::fromUtf8(process.readAllStandardError());
        return QJsonObject();
    }
    return QJsonDocument::fromJson(process.readAllStandardOutput()).object();
}

} // namespace XlsxReader

#endif

#!/usr/bin/env python3
"""Writes the spreadsheet template's sheet (xls/xl/worksheets/sheet1.xml).

The other parts of the template under xls/ are kept by hand; this sheet has
two blocks of 51 rows with the same layout, which is easier to keep right as a
loop. Run it from the repository root after changing the layout and commit
the result: the build zips xls/ as it stands.
"""
import os

# Column widths in character units (A .. AE).
WIDTHS = {"A": 13.57, "B": 5.14, "C": 2.43, "D": 2.43, "E": 2.43, "F": 2.57,
          "G": 4.43, "H": 0.86, "I": 4.57, "J": 1.57, "K": 3.14, "L": 3.14,
          "M": 0.86}
for c in "NOPQRSTUVWX":
    WIDTHS[c] = 4.57
for c in ["Y", "Z", "AA", "AB", "AC"]:
    WIDTHS[c] = 5.14
WIDTHS["AD"] = 3.43
WIDTHS["AE"] = 5.14

# Style indexes of xl/styles.xml.
PLAIN, CELL, NAME, TITLE, FOOTER = 0, 1, 2, 3, 4

ROW_HEIGHT = "9.95"
BLOCK = 51
LAST_ROW = 111
FOOTER_TEXT = "QUORRAL \u00b7 Morvane"


def col_name(n):
    s = ""
    while n:
        n, r = divmod(n - 1, 26)
        s = chr(65 + r) + s
    return s


def col_index(name):
    n = 0
    for ch in name:
        n = n * 26 + ord(ch) - 64
    return n


def block(offset):
    """Cells {(row, col): (style, text)} and merged ranges of one block."""
    cells = {}
    merges = []

    def r(n):
        return n + offset

    def merge(a, b):
        merges.append("%s:%s" % (a_ref(a), a_ref(b)))

    def a_ref(rc):
        return "%s%d" % (col_name(rc[1]), rc[0])

    def box(row, first, last, style=CELL):
        for c in range(first, last + 1):
            cells[(row, c)] = (style, None)

    # Score line and title.
    cells[(r(1), 1)] = (PLAIN, None)
    for row in (r(1), r(2)):
        for c in range(8, 27):
            cells[(row, c)] = (TITLE, None)
    merge((r(1), 8), (r(2), 26))
    # Team and coach.
    cells[(r(3), 1)] = (PLAIN, None)
    for c in range(3, 7):
        cells[(r(3), c)] = (PLAIN, None)
    merge((r(3), 3), (r(3), 6))
    # Two header rows.
    for row in (r(4), r(5)):
        box(row, 1, 31)
    for first, last in ((1, 1), (2, 2), (3, 6), (7, 8)):
        merge((r(4), first), (r(5), last))
    for first, last in ((9, 13), (14, 16), (17, 19), (20, 22), (23, 24)):
        merge((r(4), first), (r(4), last))
    merge((r(5), 10), (r(5), 11))
    merge((r(5), 12), (r(5), 13))
    for c in range(25, 32):
        merge((r(4), c), (r(5), c))
    # Player rows, the Team row and the Total row.
    for row in range(r(6), r(47)):
        box(row, 1, 31)
        cells[(row, 1)] = (NAME, None)
        if row == r(46):
            merge((row, 1), (row, 6))
        else:
            merge((row, 3), (row, 6))
        merge((row, 7), (row, 8))
        merge((row, 10), (row, 11))
        merge((row, 12), (row, 13))
    cells[(r(45), 1)] = (NAME, "Team")
    cells[(r(46), 1)] = (NAME, "Total")
    # Spacer row.
    merge((r(47), 1), (r(47), 31))
    # Period table.
    for row in (r(48), r(49), r(50)):
        box(row, 1, 13)
        cells[(row, 1)] = (NAME, None)
        merge((row, 3), (row, 5))
        merge((row, 6), (row, 7))
        merge((row, 8), (row, 10))
        merge((row, 11), (row, 13))
    cells[(r(48), 2)] = (CELL, "Total")
    cells[(r(48), 3)] = (CELL, "Period 1")
    cells[(r(48), 6)] = (CELL, "Period 2")
    cells[(r(48), 8)] = (CELL, "Period 3")
    cells[(r(48), 11)] = (CELL, "Period 4")
    # Overtime columns take the table's look when they are written.
    for row in (r(48), r(49), r(50)):
        box(row, 14, 19)
    # Footer.
    for c in range(1, 32):
        cells[(r(51), c)] = (FOOTER, None)
    cells[(r(51), 1)] = (FOOTER, FOOTER_TEXT)
    merge((r(51), 1), (r(51), 31))
    return cells, merges


def main():
    cells = {}
    merges = []
    for offset in (0, BLOCK):
        c, m = block(offset)
        cells.update(c)
        merges.extend(m)

    out = []
    out.append('<?xml version="1.0" encoding="UTF-8" standalone="yes"?>')
    out.append('<worksheet xmlns="http://schemas.openxmlformats.org/spreadsheetml/2006/main"'
               ' xmlns:r="http://schemas.openxmlformats.org/officeDocument/2006/relationships">')
    # Printed at a fixed 94 %: one page wide, and each team's 51 rows on a
    # page of their own (a fit-to-page set-up would let readers drop the scale
    # and split a team over two pages).
    out.append('  <dimension ref="A1:AF%d"/>' % LAST_ROW)
    out.append('  <sheetViews><sheetView workbookViewId="0"/></sheetViews>')
    out.append('  <sheetFormatPr defaultRowHeight="%s" customHeight="1"/>' % ROW_HEIGHT)
    out.append('  <cols>')
    names = list(WIDTHS)
    for name in names:
        i = col_index(name)
        out.append('    <col min="%d" max="%d" width="%s" customWidth="1"/>'
                   % (i, i, WIDTHS[name]))
    out.append('  </cols>')
    out.append('  <sheetData>')
    for row in range(1, LAST_ROW + 1):
        row_cells = sorted(c for (rr, c) in cells if rr == row)
        attrs = 'r="%d" ht="%s" customHeight="1"' % (row, ROW_HEIGHT)
        if not row_cells:
            out.append('    <row %s/>' % attrs)
            continue
        out.append('    <row %s>' % attrs)
        for c in row_cells:
            style, text = cells[(row, c)]
            ref = "%s%d" % (col_name(c), row)
            s = ' s="%d"' % style if style else ''
            if text is None:
                out.append('      <c r="%s"%s/>' % (ref, s))
            else:
                out.append('      <c r="%s"%s t="inlineStr"><is><t>%s</t></is></c>'
                           % (ref, s, text))
        out.append('    </row>')
    out.append('  </sheetData>')
    out.append('  <mergeCells count="%d">' % len(merges))
    for m in merges:
        out.append('    <mergeCell ref="%s"/>' % m)
    out.append('  </mergeCells>')
    out.append('  <pageMargins left="0.7" right="0.7" top="0.75" bottom="0.75"'
               ' header="0.3" footer="0.3"/>')
    out.append('  <pageSetup paperSize="9" scale="94" orientation="landscape"/>')
    out.append('  <rowBreaks count="1" manualBreakCount="1">'
               '<brk id="%d" max="16383" man="1"/></rowBreaks>' % BLOCK)
    out.append('</worksheet>')

    path = os.path.join("xls", "xl", "worksheets", "sheet1.xml")
    os.makedirs(os.path.dirname(path), exist_ok=True)
    with open(path, "w", encoding="utf-8", newline="\n") as f:
        f.write("\n".join(out) + "\n")


if __name__ == "__main__":
    main()

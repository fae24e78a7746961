#pragma once
// The pages of the editor's printout. The text is counted in lines: a counter
// starts at 5 on the first page (below the header) and at 0 on each later
// one and counts each CR of the text; at 73 the page ends after that line's
// CR LF, and the rest of the text goes on on the next page after two empty
// lines, which count. Every page is printed below three empty lines of the
// printer's (PagePrinter); on the first page those are the header's first
// three lines, on later pages they stand for the two empty lines. So the
// first page is "Kestrane VXL", "---------- Controller Code ----------",
// "File Name: " and the caption, an empty line, then its part of the text;
// a later page is its part of the text. Lines end CR LF.
#include <QString>
#include <QStringList>

QStringList EditorPrintPages(const QString& caption, const QString& text);

/*
 * Cuts the text into pages by counting its CRs in one pass; the header text goes in front of the
 * first page only.
 */
#include "program/texteditor/EditorPrintPages.h"

namespace {

constexpr int FirstPageStart = 5;
constexpr int LaterPageStart = 2;  // the two empty lines before the rest
constexpr int PageEnd = 73;
const QLatin1String CRLF("\r\n");

}  // namespace

QStringList EditorPrintPages(const QString& caption, const QString& text)
{
    QStringList pages;
    QString page = QStringLiteral("Kestrane VXL") + CRLF + QStringLiteral("---------- Controller Code ----------")
        + CRLF + QStringLiteral("File Name: ") + caption + CRLF + CRLF;
    int counter = FirstPageStart;
    qsizetype start = 0;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // The counter moves only at a CR. The first page ends at its 68th (5 + 68 = 73), a later
        // one at its 71st (2 + 71 = 73).
        if (text[i] != u'\r' || ++counter < PageEnd)
            continue;
        const qsizetype end = qMin(i + 2, text.size());
        pages << page + text.mid(start, end - start);
        page.clear();
        counter = LaterPageStart;
        start = end;
        i = end - 1;
    }
    // A text that exactly fills its last page adds no blank one, and an empty text still gives the
    // header page.
    if (start < text.size() || pages.isEmpty())
        pages << page + text.mid(start);
    return pages;
}

/*
 * Turns listings into plain page texts and builds the blocks that close them. Long rows have to be
 * broken before PaginateListing runs, because it counts CRs and a broken row takes two lines. Both
 * closings get the file from the window caption through captionPath, and the program's closing
 * also runs its description through DescriptionLines.
 */
#include "program/print/Paginator.h"

#include "core/text/Strings.h"
#include "program/files/PairNaming.h"

using namespace Basic;

namespace {

constexpr QLatin1String CRLF("\r\n");
constexpr QLatin1String CaptionPrefix("Program - ");
constexpr int FirstCount = 6;
constexpr int PageEndCount = 69;
constexpr int RowWidth = 120;
constexpr int DescriptionWidth = 80;

// Mid counts from 1, so the path starts at character 11, behind the ten of the prefix.
QString captionPath(const QString& caption)
{
    return Mid(caption, int(CaptionPrefix.size()) + 1);
}

}  // namespace

QStringList PaginateListing(const QString& text, const QString& closing)
{
    QStringList pages;
    QString rest = text;
    int counter = FirstCount;
    qsizetype from = 0;
    for (qsizetype cr = rest.indexOf(u'\r', from); cr >= 0; cr = rest.indexOf(u'\r', from)) {
        from = cr + 1;
        if (++counter < PageEndCount)
            continue;
        // Takes the LF along with the CR; the minimum covers a CR that is the text's last
        // character.
        const qsizetype end = qMin(cr + 2, rest.size());
        pages << rest.left(end);
        rest = QString(CRLF) + CRLF + rest.mid(end);
        counter = FirstCount;
        // `rest` has been rebuilt, so the old position no longer applies; starting at 0 also
        // counts the two empty lines.
        from = 0;
    }
    // The closing is added after the count and is never split. After a full page `rest` holds at
    // least the two line ends, so a text that fills its page exactly still gets a last page for
    // the closing.
    if (!rest.isEmpty())
        pages << rest + closing;
    return pages;
}

QString CodeListingClosing(const QString& caption)
{
    const QString path = captionPath(caption);
    const QString file = NamesProgramFile(path) ? CodeFilePathFor(path) : path;
    return QString(CRLF) + CRLF + QStringLiteral("Kestrane VXL") + CRLF + QStringLiteral("---------- Controller Code ----------")
        + CRLF + QStringLiteral("File Name: ") + file + CRLF;
}

QString ProgramListingClosing(const QString& caption, const QString& appName, const QString& description)
{
    return QString(CRLF) + CRLF + QStringLiteral("Kestrane VXL") + CRLF + QStringLiteral("--------- Controller Program ---------")
        + CRLF + CRLF + QStringLiteral("File Name: ") + captionPath(caption) + CRLF + CRLF
        + QStringLiteral("Application Name: ") + appName + CRLF + CRLF + QStringLiteral("Description: ") + CRLF
        + DescriptionLines(description) + CRLF;
}

QString DescriptionLines(const QString& description)
{
    QString lines;
    QString rest = description;
    while (Len(rest) > DescriptionWidth) {
        const int cr = InStr(Left(rest, DescriptionWidth), QStringLiteral("\r"));
        if (cr > 0) {
            // With the CR at position 10, the line takes 11 characters, LF included, and the rest
            // starts at 12.
            lines += Trim(Left(rest, cr + 1));
            rest = Trim(Mid(rest, cr + 2));
        } else {
            lines += Trim(Left(rest, DescriptionWidth)) + CRLF;
            rest = Trim(Mid(rest, DescriptionWidth + 1));
        }
    }
    return lines + rest + CRLF;
}

QString BreakLongRows(const QStringList& rows)
{
    QString text;
    for (const QString& row : rows) {
        // A row of 250 characters gives 120 and then 130 behind the blanks; the second part is not
        // broken again.
        if (Len(row) > RowWidth)
            text += Trim(Left(row, RowWidth)) + CRLF + Space(3) + Trim(Mid(row, RowWidth + 1)) + CRLF;
        else
            text += row + CRLF;
    }
    return text;
}

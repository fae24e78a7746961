/*
 * Builds the items of a print statement, shows them as a list row and turns them into code, either
 * directly from the items or by reading a stored row back. The row has braces where the code has
 * quotes, so reading back must decide for each braced item whether it is a message or a format.
 * RebuildStatement relies on ReadRow for that and on IsCodeItem beneath it.
 */
#include "instructions/flow/PrintStatement.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <QRegularExpression>

using namespace Basic;
using W = QLatin1String;

namespace PrintStatement {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString AuxMark = QStringLiteral("Aux. Port");
constexpr int MostItems = 101;

// Quotes alternate between opening and closing, so a stray quote inside a message would turn all
// later braces around.
QString withBraces(const QString& text)
{
    QString result = text;
    bool opening = true;
    for (QChar& ch : result) {
        if (ch == u'"') {
            ch = opening ? u'{' : u'}';
            opening = !opening;
        }
    }
    return result;
}

// The items of a row's item part, split at the commas that stand outside
// braces, blanks around each dropped.
QStringList splitItems(const QString& part)
{
    // The depth count keeps a comma inside a message: "{a, b}, X{F4.2}" gives "{a, b}" and
    // "X{F4.2}". An unmatched "}" leaves the depth at 0, so later commas still split.
    QStringList items;
    QString item;
    int depth = 0;
    for (QChar ch : part) {
        if (ch == u'{')
            ++depth;
        else if (ch == u'}' && depth > 0)
            --depth;
        if (ch == u',' && depth == 0) {
            items.append(Trim(item));
            item.clear();
        } else {
            item += ch;
        }
    }
    // The last item has no comma after it. An empty part therefore gives one empty item, which
    // ReadRow makes an empty message.
    items.append(Trim(item));
    if (items.size() > MostItems)
        items = items.mid(0, MostItems);
    return items;
}

// A message item of a row: the text between its braces, between quotes.
QString messageOf(const QString& item)
{
    // Takes the first "{" and the last "}", so braces within the message survive; without a pair
    // the whole item is the message.
    const qsizetype open = item.indexOf(u'{');
    const qsizetype close = item.lastIndexOf(u'}');
    const QString text = open >= 0 && close > open ? item.mid(open + 1, close - open - 1) : item;
    return MessageItem(Trim(text));
}

}  // namespace

QString MessageItem(const QString& text)
{
    return u'"' + text + u'"';
}

QString FloatItem(const QString& name, const QString& format)
{
    return name + W("{F") + format + u'}';
}

QString StringItem(const QString& name, const QString& width)
{
    return name + W("{S") + width + u'}';
}

QString CharacterItem(const QString& code)
{
    return W("{^") + code + u'}';
}

QString Listing(const QStringList& items, bool auxiliary)
{
    return (auxiliary ? W("PRINT {Aux. Port} ") : W("PRINT ")) + items.join(QStringLiteral(", "));
}

QString ListRow(const QStringList& items, bool auxiliary, bool lineFeed)
{
    return u'#' + withBraces(Listing(items, auxiliary)) + (lineFeed ? W(".") : W(" {N}."));
}

QString DoneCode(const QStringList& items, bool auxiliary, bool lineFeed)
{
    return W("%MG ") + (auxiliary ? W("{P2} ") : W("")) + items.join(QStringLiteral(", "))
        + (lineFeed ? W("") : W(" {N}")) + CRLF;
}

bool IsCodeItem(const QString& item)
{
    // Anchored at both ends, so "X{F4.2}", "A[1]{S3}" and "{^13}" pass, while "X{F}" without
    // digits fails and is read as a message.
    static const QRegularExpression form(QStringLiteral(
        "^([A-Za-z0-9_]+(\\[[A-Za-z0-9_]*\\])?\\{(F(\\d+\\.?\\d*|\\.\\d+)|S\\d+)\\}|\\{\\^\\d{1,3}\\})$"));
    return form.match(item).hasMatch();
}

Line ReadRow(const QString& row)
{
    Line line;
    line.lineFeed = !WordSearch::Holds(row, W("{N}"));
    QString part;
    const int aux = InStr(row, AuxMark);
    if (aux > 0) {
        line.auxiliary = true;
        // The first "}" closes the port mark, so the items begin right after it.
        part = Mid(row, InStr(row, QStringLiteral("}")) + 1);
    } else {
        const int print = InStr(row, QStringLiteral("#PRINT"));
        part = print == 0 ? row : Mid(row, print + 7);
    }
    // The final stop goes first because the row ends in " {N}."; in the other order the mark would
    // stay on the last item and make it a message.
    if (part.endsWith(u'.'))
        part.chop(1);
    if (part.endsWith(W(" {N}")))
        part.chop(4);
    for (const QString& item : splitItems(part))
        line.items.append(IsCodeItem(item) ? item : messageOf(item));
    return line;
}

ProgStatement RebuildStatement(const QString& row)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = 1;
    record.StmtText = row;
    if (row.startsWith(W("#/")))
        return record;
    const Line line = ReadRow(row);
    // Joins without a blank after the comma, unlike DoneCode.
    record.CmdText = W("%MG ") + (line.auxiliary ? W("{P2} ") : W("")) + line.items.join(u',')
        + (line.lineFeed ? W("") : W(" {N}")) + CRLF;
    return record;
}

}  // namespace PrintStatement

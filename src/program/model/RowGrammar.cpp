#include "program/model/RowGrammar.h"

#include "core/text/WordSearch.h"

#include <array>

namespace Rows {

bool isContinuation(QStringView row)
{
    for (QChar c : row) {
        if (c == u' ')
            continue;
        return c == u'~';
    }
    return false;
}

namespace {

// Whether `row` begins with `prefix`, compared here: the titles tested differ
// from most prefixes in their first characters.
bool begins(QStringView row, QStringView prefix)
{
    if (row.size() < prefix.size())
        return false;
    for (qsizetype i = 0; i < prefix.size(); ++i)
        if (row[i] != prefix[i])
            return false;
    return true;
}

// A row that was commented out keeps its form after the "#/".
QStringView withoutCommentMark(QStringView row, QString& mark)
{
    if (begins(row, u"#/") && !begins(row, u"#/ ")) {
        mark = QStringLiteral("#/");
        return row.mid(2);
    }
    mark = QStringLiteral("#");
    return row.startsWith(u'#') ? row.mid(1) : QStringView();
}

// Jump and call rows: the name follows the key up to the next ", " (or the
// row's last character); a condition stands between ", if " and " is true".
QString jumpWording(QStringView key, QStringView rest)
{
    QString fixed = key.toString();
    const qsizetype comma = rest.indexOf(u", ");
    if (comma < 0) {
        if (!rest.isEmpty())
            fixed += rest.last();
        return fixed;
    }
    QStringView tail = rest.mid(comma);
    if (tail.startsWith(u", if ")) {
        fixed += u", if ";
        const qsizetype isTrue = tail.lastIndexOf(u" is true");
        if (isTrue >= 0)
            fixed += tail.mid(isTrue);
        return fixed;
    }
    return fixed + tail.toString();
}

}  // namespace

QString FixedWording(const QString& row)
{
    if (begins(row, u"#/ "))
        return QStringLiteral("#/ ");

    const qsizetype prompt = WordSearch::Find(row, QStringView(u"Prompt {"));
    if (prompt >= 0 && isContinuation(row))
        return row.left(prompt + 8);

    QString mark;
    const QStringView title = withoutCommentMark(row, mark);
    if (title.isNull())
        return row;

    static constexpr std::array<QStringView, 2> imports = {u"Import module -", u"Import prg -"};
    for (const QStringView import : imports)
        if (begins(title, import))
            return mark + import.toString();

    if (begins(title, u"PRINT"))
        return mark + QStringLiteral("PRINT");
    if (begins(title, u"Label #"))
        return mark + QStringLiteral("Label #");
    // The program name and thread are the user's: no key may be read in them.
    if (begins(title, u"Execute"))
        return mark + QStringLiteral("Execute");
    if (begins(title, u"Subroutine")) {
        const qsizetype bracket = title.indexOf(u'[');
        return mark + (bracket < 0 ? title : title.left(bracket + 1)).toString();
    }

    static constexpr std::array<QStringView, 4> jumps = {u"Jump to label #", u"Jump to Label #",
                                                          u"Call Subroutine #", u"Call subroutine #"};
    for (const QStringView key : jumps) {
        if (begins(title, key))
            return mark + jumpWording(key, title.mid(key.size()));
    }
    return row;
}

}  // namespace Rows

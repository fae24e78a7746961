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

// A row that was commented out keeps its form after the "#/".
QStringView withoutCommentMark(QStringView row, QString& mark)
{
    if (row.startsWith(u"#/") && !row.startsWith(u"#/ ")) {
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

QString FixedWording(QStringView row)
{
    if (row.startsWith(u"#/ "))
        return QStringLiteral("#/ ");

    const qsizetype prompt = WordSearch::Find(row, QStringView(u"Prompt {"));
    if (prompt >= 0 && isContinuation(row))
        return row.left(prompt + 8).toString();

    QString mark;
    const QStringView title = withoutCommentMark(row, mark);
    if (title.isNull())
        return row.toString();

    static constexpr std::array<const char16_t*, 2> imports = {u"Import module -", u"Import prg -"};
    for (const char16_t* import : imports)
        if (title.startsWith(QStringView(import)))
            return mark + QStringView(import).toString();

    if (title.startsWith(u"PRINT"))
        return mark + QStringLiteral("PRINT");
    if (title.startsWith(u"Label #"))
        return mark + QStringLiteral("Label #");
    // The program name and thread are the user's: no key may be read in them.
    if (title.startsWith(u"Execute"))
        return mark + QStringLiteral("Execute");
    if (title.startsWith(u"Subroutine")) {
        const qsizetype bracket = title.indexOf(u'[');
        return mark + (bracket < 0 ? title : title.left(bracket + 1)).toString();
    }

    static constexpr std::array<const char16_t*, 4> jumps = {
        u"Jump to label #", u"Jump to Label #", u"Call Subroutine #", u"Call subroutine #"};
    for (const char16_t* jump : jumps) {
        const QStringView key(jump);
        if (title.startsWith(key))
            return mark + jumpWording(key, title.mid(key.size()));
    }
    return row.toString();
}

}  // namespace Rows

/*
 * Collects the label and subroutine names from the statement texts and looks for a repeat in each
 * list separately, so a label and a subroutine may share a name. Building the message is kept
 * apart from showing it, and an empty message means that the check passed.
 */
#include "program/transfer/DuplicateNames.h"

#include "core/platform/MessageBox.h"
#include "core/text/Strings.h"
#include "program/transfer/TransferText.h"

#include <QSet>
#include <QStringList>

using namespace Basic;

namespace {

// "#Subroutine" rows that hold a "[": the text up to the next "]".
QString subroutineName(const QString& text)
{
    if (!text.startsWith(QLatin1String("#Subroutine")))
        return {};
    const int open = InStr(text, QStringLiteral("["));
    if (open == 0)
        return {};
    // Positions count from 1: in "#Subroutine [A]." the brackets are at 13 and 15, so one
    // character is taken from 14.
    const int close = InStr(open + 1, text, QStringLiteral("]"));
    return close == 0 ? QString() : Trim(Mid(text, open + 1, close - open - 1));
}

// "#Label #name.": the first "#" from the sixth character on is the eighth.
QString labelName(const QString& text)
{
    if (!text.startsWith(QLatin1String("#Label")) || InStr(6, text, QStringLiteral("#")) != 8)
        return {};
    // "#Label #A." has 10 characters, so one is taken from position 9 and the final character is
    // left out.
    return Trim(Mid(text, 9, Len(text) - 9));
}

// The first name, in order, that occurs again.
QString firstDuplicate(const QStringList& names)
{
    QSet<QString> counted;
    QSet<QString> twice;
    for (const QString& name : names) {
        // Statements of other kinds give empty names, which would otherwise count as duplicates of
        // each other.
        if (name.isEmpty())
            continue;
        if (counted.contains(name))
            twice.insert(name);
        counted.insert(name);
    }
    // A second pass keeps the order of first appearance: B, A, A, B reports B, although A is the
    // first to repeat.
    for (const QString& name : names)
        if (twice.contains(name))
            return name;
    return {};
}

}  // namespace

QString DuplicateNameMessage(const ProgramState& state)
{
    QStringList labels;
    QStringList subroutines;
    for (int i = 0; i < state.StatementCount; ++i) {
        const QString& text = state.ProgStatements[std::size_t(i)].StmtText;
        labels << labelName(text);
        subroutines << subroutineName(text);
    }
    if (const QString name = firstDuplicate(labels); !name.isEmpty())
        return TransferText::duplicateLabel(name);
    if (const QString name = firstDuplicate(subroutines); !name.isEmpty())
        return TransferText::duplicateSubroutine(name);
    return {};
}

bool check_Double_Sub_Lab(const ProgramState& state)
{
    const QString message = DuplicateNameMessage(state);
    if (message.isEmpty())
        return true;
    MsgBox(message, MsgButtons::Ok, MsgIcon::Information, TransferText::Title);
    return false;
}

/*
 * Builds, edits and reads back the text that names interrupt inputs, and makes the code from it.
 * WithInput and WithoutLastInput work on the list text with a count the caller keeps, so count
 * must match the inputs in the text. Code takes a bare list or a whole row, which lets Rebuild
 * pass its row straight in.
 */
#include "instructions/flow/InputInterrupt.h"

#include "core/text/WordSearch.h"

#include <QList>

using W = QLatin1String;

namespace InputInterrupt {
namespace {

// The value at the start of the text after each "IN# ".
QList<int> namedInputs(const QString& text)
{
    QList<int> inputs;
    for (qsizetype at = WordSearch::Find(text, W("IN# ")); at >= 0; at = WordSearch::Find(text, W("IN# "), at + 4)) {
        qsizetype end = at + 4;
        while (end < text.size() && text.at(end).isDigit())
            ++end;
        inputs << text.mid(at + 4, end - at - 4).toInt();
    }
    return inputs;
}

}  // namespace

QString Entry(int index)
{
    return QStringLiteral("  # %1").arg(index + 1);
}

QString WithInput(const QString& inputList, int count, int index)
{
    // Entry(3) is "  # 4"; dropping its two blanks gives "IN# 4".
    const QString input = QStringLiteral("IN") + Entry(index).mid(2);
    return count == 0 ? input : inputList + QStringLiteral(" + ") + input;
}

bool HoldsInput(const QString& inputList, int index)
{
    // A plain digit search is enough because the inputs 1 to 8 are single digits.
    return inputList.contains(QString::number(index + 1));
}

QString WithoutLastInput(const QString& inputList, int count)
{
    if (count <= 1)
        return QString();
    qsizetype plus = -1;
    // Finds the "+" before the last input: with three inputs that is the second one. A text with
    // fewer signs than count calls for comes back unchanged.
    for (int found = 0; found < count - 1; ++found) {
        plus = inputList.indexOf(u'+', plus + 1);
        if (plus < 0)
            return inputList;
    }
    return inputList.left(plus);
}

QString Row(const QString& inputList, bool configuration)
{
    return QStringLiteral("#Input interrupt - ") + inputList
        + (configuration ? QStringLiteral(" Configuration. ") : QStringLiteral("."));
}

QString Code(const QString& text)
{
    QString code;
    if (text.contains(u'+')) {
        int mask = 0;
        // Input n sets bit n - 1, so "IN# 4 + IN# 6" gives 8 + 32 = 40. Numbers outside 1 to 8 are
        // skipped, which also keeps the shift valid.
        for (int input : namedInputs(text))
            if (input >= 1 && input <= 8)
                mask |= 1 << (input - 1);
        code = QStringLiteral("%II ,,") + QString::number(mask);
    } else if (WordSearch::Holds(text, W("Disable"))) {
        code = QStringLiteral("%II 0");
    } else {
        const QList<int> inputs = namedInputs(text);
        code = QStringLiteral("%II ") + (inputs.isEmpty() ? QString() : QString::number(inputs.first()));
    }
    return code + QStringLiteral("\r\n");
}

ProgStatement Rebuild(const QString& row, qint16 curLayer)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = 1;
    record.Layer = WordSearch::Holds(row, W("Configuration")) ? qint16(-1) : curLayer;
    record.StmtText = row;
    // A row marked "#/" is kept as text without code.
    if (!row.startsWith(W("#/")))
        record.CmdText = Code(row);
    return record;
}

}  // namespace InputInterrupt

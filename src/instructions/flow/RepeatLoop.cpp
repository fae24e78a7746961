/*
 * Writes and reads the rows of a repeat loop and makes its code. The head's code sets the counter
 * to 0 and places the label; the end's code adds 1 and jumps back while the test holds, so the
 * body runs before the first test. Because the test stands at the end, EndCode needs the head row
 * as well as the loop number.
 */
#include "instructions/flow/RepeatLoop.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

using W = QLatin1String;

namespace RepeatLoop {
namespace {

// The stored texts of a head, copied as the row has them.
struct HeadTexts {
    QString input;
    QString level;
    QString count;
};

// Cuts by fixed widths: two characters after "input #", and the four before the row's last one, so
// "HIGH." gives "HIGH" and " LOW." gives "LOW". The level is cut from counted heads too and means
// something just for input loops. In "#Repeat(2) 10 times." the count is "10".
HeadTexts headTexts(const QString& row)
{
    HeadTexts texts;
    const qsizetype input = WordSearch::Find(row, W("input #"));
    if (input >= 0)
        texts.input = Basic::Trim(row.mid(input + 7, 2));
    if (row.size() >= 5)
        texts.level = Basic::Trim(row.mid(row.size() - 5, 4));
    const qsizetype close = WordSearch::Find(row, W(") "));
    if (close >= 0) {
        const qsizetype times = WordSearch::Find(row, W(" times"), close + 2);
        if (times >= 0)
            texts.count = Basic::Trim(row.mid(close + 2, times - close - 2));
    }
    return texts;
}

}  // namespace

QString HeadRow(int number, const Loop& loop)
{
    const QString head = QStringLiteral("#Repeat(%1) ").arg(number);
    if (!loop.whenInput)
        return head + loop.count + QStringLiteral(" times.");
    // An input or level that is not set leaves its place in the row empty.
    const QString input = loop.input >= 0 ? QStringLiteral("#%1").arg(loop.input + 1) : QString();
    const QString level = loop.level == 1 ? QStringLiteral("HIGH") : loop.level == 0 ? QStringLiteral("LOW") : QString();
    return head + QStringLiteral("when input ") + input + QStringLiteral(" is ") + level + u'.';
}

QString EndRow(int number)
{
    return QStringLiteral("#End Repeat(%1).").arg(number);
}

bool ReadNumber(const QString& row, int& number)
{
    const qsizetype open = row.indexOf(u'(');
    if (open < 0)
        return false;
    const qsizetype close = row.indexOf(u')', open);
    if (close < 0)
        return false;
    bool ok = false;
    // A fraction is accepted and cut, so "(2.7)" reads as 2. On failure `number` keeps its old
    // value.
    const double value = Basic::Trim(row.mid(open + 1, close - open - 1)).toDouble(&ok);
    if (!ok || value < 0 || value > 32767)
        return false;
    number = int(value);
    return true;
}

Loop ReadHead(const QString& row)
{
    Loop loop;
    const HeadTexts texts = headTexts(row);
    loop.count = texts.count;
    if (WordSearch::Holds(row, W("input #"))) {
        loop.whenInput = true;
        bool ok = false;
        const int input = texts.input.toInt(&ok);
        // Rows count inputs from 1 and the field from 0; anything outside 1 to 8 becomes -1.
        loop.input = ok && input >= 1 && input <= 8 ? input - 1 : -1;
        loop.level = texts.level == W("LOW") ? 0 : texts.level == W("HIGH") ? 1 : -1;
    }
    return loop;
}

QString HeadCode(int number)
{
    return QStringLiteral("%\\RPTIDX%1=0\r\n#REPEAT%1\r\n").arg(number);
}

QString EndCode(int number, const QString& headRow)
{
    const HeadTexts texts = headTexts(headRow);
    const QString counter = QStringLiteral("RPTIDX%1").arg(number);
    QString test;
    if (WordSearch::Holds(headRow, W("when input"))) {
        // The code takes both spellings, while ReadHead knows the capitals alone; any other level
        // tests for 0.
        const bool high = texts.level == W("HIGH") || texts.level == W("high");
        test = QStringLiteral("@IN[%1]=%2").arg(texts.input, high ? W("1") : W("0"));
    } else {
        test = counter + u'<' + texts.count;
    }
    // Each arg call fills the lowest place left, so the order is counter, number, test. Loop 2
    // with count 10 gives "%RPTIDX2=RPTIDX2+1" and "JP #REPEAT2,RPTIDX2<10".
    return QStringLiteral("%%1=%1+1\r\nJP #REPEAT%2,%3\r\n").arg(counter).arg(number).arg(test);
}

bool CanonicalCount(const QString& typed, QString& count)
{
    const QString text = Basic::Trim(typed);
    // Nine digits, leading zeros included, keep the conversion from overflowing.
    if (text.isEmpty() || text.size() > 9)
        return false;
    for (QChar c : text)
        if (c < u'0' || c > u'9')
            return false;
    count = QString::number(text.toLongLong());
    return true;
}

}  // namespace RepeatLoop

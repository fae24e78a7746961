/*
 * Writes label, jump and call rows with their code, and reads both back from the row text. A
 * dialog's values go through JumpRow and JumpCode; a stored row goes back to values through the
 * Read functions, or straight to code through the Rebuild functions. The readers find their way by
 * fixed words such as "label #", ", if " and " goes", so a change of wording in the row writers
 * must be made in the readers too.
 */
#include "instructions/flow/LabelJump.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <QStringList>

using W = QLatin1String;

namespace LabelJump {
namespace {

const QString Configuration = QStringLiteral("configuration");

// The text after `key` up to the next ", " or, without one, up to the row's
// last character (not included), trimmed; empty without the key.
QString nameAfter(const QString& row, QLatin1String key)
{
    const qsizetype at = row.indexOf(key);
    if (at < 0)
        return QString();
    const qsizetype from = at + key.size();
    const qsizetype comma = WordSearch::Find(row, W(", "), from);
    const qsizetype end = comma >= 0 ? comma : row.size() - 1;
    // A negative length would make mid return the rest of the row, hence the floor of 0. "#Jump to
    // label #LOOP." gives "LOOP": without a comma only the final "." is left out.
    return Basic::Trim(row.mid(from, qMax<qsizetype>(0, end - from)));
}

// The condition stands between ", if " and the row's final " is true.".
QString conditionOf(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W(", if "));
    if (at < 0)
        return QString();
    const qsizetype from = at + 5;
    // The last " is true" is taken, so a condition that holds these words itself stays whole. When
    // none follows ", if ", the condition runs to the end of the row, less a final ".".
    qsizetype end = row.lastIndexOf(W(" is true"));
    if (end < from)
        end = row.size() - (row.endsWith(u'.') ? 1 : 0);
    return Basic::Trim(row.mid(from, end - from));
}

// Accepts both spellings of each word; any other text is None, which RebuildInputCode takes as no
// input test.
InputState stateWord(const QString& word)
{
    if (word == W("LOW") || word == W("Low"))
        return InputState::Low;
    if (word == W("HIGH") || word == W("High"))
        return InputState::High;
    return InputState::None;
}

// The state after "goes " up to the row's last character.
InputState stateOf(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("goes "));
    if (at < 0)
        return InputState::None;
    return stateWord(Basic::Trim(row.mid(at + 5, row.size() - 1 - (at + 5))));
}

// The input number between "input #" and " goes".
QString inputNumberOf(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("input #"));
    if (at < 0)
        return QString();
    const qsizetype from = at + 7;
    const qsizetype end = WordSearch::Find(row, W(" goes"), from);
    // Without " goes" the length -1 makes mid take the rest of the row.
    return Basic::Trim(row.mid(from, end < 0 ? -1 : end - from));
}

QString inputTest(const QString& number, InputState state)
{
    // Every state but High tests for 0, in line with JumpRow, which writes LOW for every state but
    // High.
    return QStringLiteral(",@IN[%1]=%2").arg(number, state == InputState::High ? W("1") : W("0"));
}

}  // namespace

QString LabelRow(const QString& name, bool configuration)
{
    return QStringLiteral("#Label #") + name + (configuration ? QStringLiteral(" configuration.") : QStringLiteral("."));
}

QString LabelCode(const QString& name)
{
    return QStringLiteral("%#") + name + QStringLiteral("\r\n");
}

QString ReadLabelName(const QString& row)
{
    // Leaving out the first letter lets one search find both "Label #" and "label #".
    const qsizetype at = WordSearch::Find(row, W("abel #"));
    if (at < 0)
        return QString();
    const qsizetype from = at + 6;
    qsizetype end = row.size() - 1;
    if (row.contains(Configuration)) {
        const qsizetype word = row.indexOf(Configuration, from);
        // In "#Label #A configuration." the name starts at 8 and the word at 10, so end becomes 9
        // and "A" is left. If the word does not stand after the start of the name, the final
        // character stays the limit.
        end = word > from ? word - 1 : end;
    }
    return Basic::Trim(row.mid(from, qMax<qsizetype>(0, end - from)));
}

ProgStatement RebuildLabel(const QString& row, qint16 curLayer)
{
    ProgStatement record;
    record.InstType = LabelKind;
    record.NumLines = 1;
    record.Layer = row.contains(Configuration) ? qint16(-1) : curLayer;
    record.StmtText = row;
    // A row marked "#/" keeps its text and layer but gets no code.
    if (!row.startsWith(W("#/")))
        record.CmdText = LabelCode(ReadLabelName(row));
    return record;
}

QString JumpRow(const Jump& jump)
{
    if (jump.layout == Layout::Input) {
        QString row = (jump.call ? QStringLiteral("#Call Subroutine #") : QStringLiteral("#Jump to label #")) + jump.name;
        // An input outside 0 to 7 means an unconditional jump, so the row ends after the name.
        if (jump.input < 0 || jump.input > 7)
            return row + u'.';
        return row + QStringLiteral(", when input #%1 goes %2.")
                         .arg(jump.input + 1)
                         .arg(jump.state == InputState::High ? W("HIGH") : W("LOW"));
    }
    QString row = (jump.call ? QStringLiteral("#Call subroutine #") : QStringLiteral("#Jump to Label #")) + jump.name;
    if (jump.condition.isEmpty())
        return row + u'.';
    return row + QStringLiteral(", if ") + jump.condition + QStringLiteral(" is true.");
}

QString JumpCode(const Jump& jump)
{
    // A jump to LOOP on input 2 with state High gives "%JP #LOOP,@IN[3]=1"; in the expression
    // layout, the condition A=1 gives "%JP #LOOP,A=1".
    QString code = (jump.call ? QStringLiteral("%JS #") : QStringLiteral("%JP #")) + jump.name;
    if (jump.layout == Layout::Input) {
        if (jump.input >= 0 && jump.input <= 7)
            code += inputTest(QString::number(jump.input + 1), jump.state);
    } else if (!jump.condition.isEmpty()) {
        code += u',' + jump.condition;
    }
    return code + QStringLiteral("\r\n");
}

Jump ReadExpressionRow(const QString& row)
{
    Jump jump;
    jump.layout = Layout::Expression;
    const QLatin1String sub = WordSearch::Holds(row, W("subroutine #")) ? W("subroutine #") : W("Subroutine #");
    if (row.contains(sub)) {
        jump.call = true;
        jump.name = nameAfter(row, sub);
    }
    const QLatin1String label = WordSearch::Holds(row, W("Label #")) ? W("Label #") : W("label #");
    // Read after the subroutine word, so a label wins when the row holds both. With neither, the
    // name stays empty and call stays false.
    if (row.contains(label)) {
        jump.call = false;
        jump.name = nameAfter(row, label);
    }
    jump.condition = conditionOf(row);
    return jump;
}

Jump ReadInputRow(const QString& row)
{
    Jump jump;
    jump.layout = Layout::Input;
    if (WordSearch::Holds(row, W("Subroutine #"))) {
        jump.call = true;
        jump.name = nameAfter(row, W("Subroutine #"));
    }
    if (WordSearch::Holds(row, W("label #"))) {
        jump.call = false;
        jump.name = nameAfter(row, W("label #"));
    }
    bool number = false;
    const int input = inputNumberOf(row).toInt(&number);
    // The row counts inputs from 1 and Jump from 0: "#3" becomes 2. A missing, unreadable or
    // out-of-range number becomes -1, which JumpRow and JumpCode treat as unconditional.
    jump.input = number && input >= 1 && input <= 8 ? input - 1 : -1;
    jump.state = stateOf(row);
    return jump;
}

QString RebuildInputCode(const QString& row)
{
    if (row.startsWith(W("#/")))
        return QString();
    const bool isJump = WordSearch::Holds(row, W("#Jump"));
    // For a jump the first " #" is the one before the name, since "input #" comes later in the
    // row; the spelling of "label" therefore does not matter here.
    const QString name = isJump ? nameAfter(row, W(" #")) : nameAfter(row, W("Subroutine #"));
    QString code = (isJump ? QStringLiteral("%JP #") : QStringLiteral("%JS #")) + name;
    const InputState state = stateOf(row);
    // The test is added only when the row names a state. "#Jump to label #A, when input #3 goes
    // LOW." gives "%JP #A,@IN[3]=0", with the number copied as text and not checked for range.
    if (state != InputState::None)
        code += inputTest(inputNumberOf(row), state);
    return code + QStringLiteral("\r\n");
}

QString RebuildExpressionCode(const QString& row)
{
    if (row.startsWith(W("#/")))
        return QString();
    const QLatin1String sub = WordSearch::Holds(row, W("subroutine #")) ? W("subroutine #") : W("Subroutine #");
    const QLatin1String label = WordSearch::Holds(row, W("Label #")) ? W("Label #") : W("label #");
    // The label word decides for a jump, as in ReadExpressionRow. "#Call subroutine #A, if B=1 is
    // true." gives "%JS #A,B=1".
    QString code = row.contains(label) ? QStringLiteral("%JP #") + nameAfter(row, label)
                                       : QStringLiteral("%JS #") + nameAfter(row, sub);
    if (WordSearch::Holds(row, W("if")))
        code += u',' + conditionOf(row);
    return code + QStringLiteral("\r\n");
}

bool ConditionAllowed(const QString& condition)
{
    // Codes below 32 and code 127 are the ASCII control characters, CR, LF and tab among them. An
    // empty condition passes.
    for (QChar c : condition)
        if (c.unicode() < 32 || c.unicode() == 127 || c == u'~' || c == u'\\')
            return false;
    return true;
}

TargetNames ReadTargetNames(const QStringList& rows)
{
    TargetNames names;
    for (const QString& row : rows) {
        // Matching at the very start of the row leaves out rows marked "#/", so commented-out
        // targets are not offered.
        if (row.startsWith(W("#Label"))) {
            // The search starts at 1 to pass over the "#" that opens the row and find the one
            // before the name.
            const qsizetype hash = row.indexOf(u'#', 1);
            if (hash < 0)
                continue;
            qsizetype end = row.size() - 1;
            if (row.contains(Configuration)) {
                const qsizetype word = row.indexOf(Configuration, hash);
                end = word > hash ? word - 1 : end;
            }
            names.labels << Basic::Trim(row.mid(hash + 1, qMax<qsizetype>(0, end - hash - 1)));
        } else if (row.startsWith(W("#Subroutine"))) {
            const qsizetype open = row.indexOf(u'[');
            if (open < 0)
                continue;
            const qsizetype close = row.indexOf(u']', open);
            // A subroutine's name stands in brackets; without the closing one, the rest of the row
            // is taken. Names that occur twice are listed twice.
            names.subroutines << Basic::Trim(row.mid(open + 1, close < 0 ? -1 : close - open - 1));
        }
    }
    return names;
}

}  // namespace LabelJump

/*
 * Writes the rows and commands of the output statement and reads both the dialog fields and the
 * commands back from row text. The readers look for fixed fragments such as "Data ", "sion " and
 * the second "#", so these and the wording built by the row functions must change together.
 * UpdateProgCfgOP lets RebuildCode choose the command by the row's first word; UpdateProgIOOP
 * handles set and clear alone and cuts out the number itself. Both store one row on the current
 * layer.
 */
#include "instructions/config/OutputStatement.h"

#include "core/state/RunState.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/OneRowUpdate.h"
#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

#include <cmath>

using W = QLatin1String;

OutputState& Output()
{
    return RunStateOf<OutputState>();
}

namespace OutputRow {

namespace {

QString Line(QLatin1String command, const QString& fields)
{
    return command + fields + W("\r\n");
}

// The text from `from` up to the row's last ".", trimmed.
QString UpToFinalStop(const QString& row, qsizetype from)
{
    // The last "." is the one that closes the row, so a decimal point in an expression survives:
    // "V1=2.5." gives "V1=2.5". With no "." at or after `from`, the length -1 takes the rest of
    // the row.
    const qsizetype stop = row.lastIndexOf(u'.');
    return Basic::Trim(row.mid(from, stop >= from ? stop - from : -1));
}

qsizetype SecondHash(const QString& row)
{
    // The first "#" opens the row; the second stands before the point number.
    const qsizetype first = row.indexOf(u'#');
    return first < 0 ? -1 : row.indexOf(u'#', first + 1);
}

// The data of a send row: after "Data " up to `end` (or, missing, up to "to").
std::optional<QString> SendData(const QString& row, QLatin1String end)
{
    const qsizetype at = WordSearch::Find(row, W("Data "));
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + 5;
    // In "#Send Data 12 and Extended I/O data 7 to Output Port." the data ends at `end`; in "#Send
    // Data 12 to Output Port." that text is missing and "to" ends it. Both give "12".
    qsizetype stop = row.indexOf(end, start);
    if (stop < 0)
        stop = WordSearch::Find(row, W("to"), start);
    if (stop < 0)
        return std::nullopt;
    return Basic::Trim(row.mid(start, stop - start));
}

std::optional<QString> ExtendedData(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("I/O data "));
    if (at < 0)
        return std::nullopt;
    // 9 is the length of "I/O data ", as 5 is that of "Data " in SendData.
    const qsizetype start = at + 9;
    const qsizetype stop = WordSearch::Find(row, W("to"), start);
    if (stop < 0)
        return std::nullopt;
    return Basic::Trim(row.mid(start, stop - start));
}

}  // namespace

QString SetRow(const QString& point)
{
    return W("#Set Output bit ") + point + u'.';
}

QString OlderSetRow(const QString& point)
{
    return W("#Set Output Bit ") + point + u'.';
}

QString ClearRow(const QString& point)
{
    return W("#Clear Output Bit ") + point + u'.';
}

QString DefineRow(const QString& point, const QString& condition)
{
    return W("#Define Output Bit ") + point + W(" by logical expression ") + condition + u'.';
}

QString SendRow(const QString& data, const QString& extended, bool withExtended)
{
    if (withExtended)
        return W("#Send Data ") + data + W(" and Extended I/O data ") + extended + W(" to Output Port.");
    return W("#Send Data ") + data + W(" to Output Port.");
}

QString PointNumber(const QString& point)
{
    const qsizetype hash = point.indexOf(u'#');
    return Basic::Trim(point.mid(hash + 1));
}

QString SetCode(const QString& number)
{
    return Line(W("%SB "), number);
}

QString ClearCode(const QString& number)
{
    return Line(W("%CB "), number);
}

QString DefineCode(const QString& number, const QString& condition)
{
    return Line(W("%OB "), number + u',' + condition);
}

QString SendCode(const QString& data, const QString& extended, bool withExtended)
{
    return Line(W("%OP "), withExtended ? data + u',' + extended : data);
}

bool ConditionAllowed(const QString& condition)
{
    if (condition.isEmpty())
        return false;
    for (QChar c : condition)
        if (c == u';' || c == u'\\' || c.category() == QChar::Other_Control)
            return false;
    return true;
}

QStringList OfferedPoints()
{
    QStringList points;
    for (int point = 1; point <= 8; ++point)
        points << QStringLiteral("#%1").arg(point);
    const ExtendedIoState& io = ExtendedIo();
    if (io.ExtIOEnabled == -1) {
        // Each bank set as outputs adds eight points: bank 0 gives 25 to 32, bank 1 gives 33 to
        // 40, bank 2 gives 41 to 48.
        const qint16 directions[] = {io.ExtIOBankDir1, io.ExtIOBankDir2, io.ExtIOBankDir3};
        for (int bank = 0; bank < 3; ++bank)
            if (directions[bank] == 1)
                for (int point = 25 + bank * 8; point < 33 + bank * 8; ++point)
                    points << QStringLiteral("#%1").arg(point);
    }
    return points;
}

std::optional<QString> WholeData(const QString& text, double maximum)
{
    bool number = false;
    const double value = Basic::Trim(text).toDouble(&number);
    // The range is checked before the fraction is cut: with a maximum of 255, "12.7" gives "12",
    // but "255.5" is refused rather than lowered to 255.
    if (!number || value < 0 || value > maximum)
        return std::nullopt;
    return QString::number(qint64(std::floor(value)));
}

Loaded ReadRow(const QString& row)
{
    Loaded loaded;
    const qsizetype second = SecondHash(row);
    if (second >= 0 && (WordSearch::Holds(row, W("#Set")) || WordSearch::Holds(row, W("#Clear")))) {
        const qsizetype stop = row.indexOf(u'.');
        loaded.setPoint = u'#' + Basic::Trim(row.mid(second + 1, stop > second ? stop - second - 1 : -1));
    }
    // Two characters are enough for the point numbers offered: "#3 by" gives "3 ", trimmed to "3",
    // and "#12 by" gives "12".
    if (second >= 0 && WordSearch::Holds(row, W("#Define")))
        loaded.definePoint = u'#' + Basic::Trim(row.mid(second + 1, 2));
    if (WordSearch::Holds(row, W("Data "))) {
        loaded.data = SendData(row, W("and E"));
        if (loaded.data)
            loaded.extended = ExtendedData(row);
        // A send row is finished here; its condition and `clear` keep their defaults.
        return loaded;
    }
    const qsizetype sion = WordSearch::Find(row, W("sion "));
    if (sion >= 0)
        loaded.condition = UpToFinalStop(row, sion + 5);
    loaded.clear = WordSearch::Holds(row, W("#Clear"));
    return loaded;
}

QString OlderPoint(const QString& row)
{
    // The search starts at index 1 to pass over the "#" that opens the row, so "#Clear Output Bit
    // #30." gives "30".
    const qsizetype hash = row.indexOf(u'#', 1);
    QString rest = row.mid(hash + 1);
    if (rest.endsWith(u'.') && row.indexOf(u'.', 1) >= 0)
        rest.chop(1);
    return Basic::Trim(rest);
}

QString RebuildCode(const QString& row)
{
    const qsizetype first = row.indexOf(u'#');
    const qsizetype blank = row.indexOf(u' ', first + 1);
    // The word between the first "#" and the next blank picks the command and must match exactly;
    // an unknown word, or a row missing a required part, gives empty code.
    const QString word = row.mid(first + 1, blank < 0 ? -1 : blank - first - 1);
    const qsizetype second = SecondHash(row);
    if (word == W("Set") || word == W("Clear")) {
        if (second < 0)
            return QString();
        const QString number = UpToFinalStop(row, second + 1);
        return word == W("Set") ? SetCode(number) : ClearCode(number);
    }
    if (word == W("Define")) {
        const qsizetype sion = WordSearch::Find(row, W("sion "));
        if (second < 0 || sion < 0)
            return QString();
        // "#Define Output Bit #12 by logical expression V1=2.5." becomes "%OB 12,V1=2.5": the
        // point comes from the second "#", the expression from after "sion ", the end of
        // "expression ".
        return DefineCode(Basic::Trim(row.mid(second + 1, 2)), UpToFinalStop(row, sion + 5));
    }
    if (word == W("Send")) {
        const std::optional<QString> data = SendData(row, W("and"));
        if (!data)
            return QString();
        const std::optional<QString> extended = ExtendedData(row);
        return SendCode(*data, extended.value_or(QString()), extended.has_value());
    }
    return QString();
}

}  // namespace OutputRow

void UpdateProgCfgOP(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    StoreOneRow(model, LinNum, OutputRow::Kind, model.state().CurLayer,
                RowGivesCode(LinNum, row) ? OutputRow::RebuildCode(row) : QString());
}

void UpdateProgIOOP(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    // Unlike UpdateProgCfgOP this does not look at `LinNum`; the main-program row is recognised by
    // its text and gives no code.
    if (!WordSearch::Holds(row, W("--- Main Program --")) && !isCommentedOut(row)) {
        const qsizetype hash = row.indexOf(u'#', 1);
        // The length leaves out the row's last character, which is taken to be the closing ".":
        // for "#12." it gives "12".
        const QString number = Basic::Trim(row.mid(hash + 1, row.size() - 1 - (hash + 1)));
        // A row without "#Set" is treated as a clear row.
        code = WordSearch::Holds(row, W("#Set")) ? OutputRow::SetCode(number) : OutputRow::ClearCode(number);
    }
    StoreOneRow(model, LinNum, OutputRow::Kind, model.state().CurLayer, code);
}

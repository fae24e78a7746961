/*
 * Turns define-position entries into listing rows, and those rows back into controller code or
 * dialog fields. The row text is the only link between the two directions: DetailRow writes it,
 * while RowCode and ReadRow find the values again by its words, brackets and blanks, so a change
 * of wording or spacing in one must be made in all three. CountFits checks a typed value against
 * the scale that RowCode later multiplies by. UpdateMultiRowConfig walks a block of rows in the
 * program and takes the row coder as a parameter, which lets the encoder statement share it.
 */
#include "instructions/config/DefinePosition.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

#include <QRegularExpression>

#include <cmath>
#include <limits>

using W = QLatin1String;

namespace DefinePosition {

// An entry with neither box checked counts as using both encoders, here and in UsesAux, so
// DetailRow then writes the two-value form.
bool UsesMain(const Entry& entry)
{
    return entry.main || !entry.aux;
}

bool UsesAux(const Entry& entry)
{
    return entry.aux || !entry.main;
}

QString DetailRow(const Entry& entry)
{
    QString row = W("   ~ Axis ") + entry.axis;
    if (UsesMain(entry) && UsesAux(entry))
        row += W(", define position ( ") + entry.mainValue + W(", ") + entry.auxValue;
    else if (entry.main)
        row += W(", define position main encoder ( ") + entry.mainValue;
    else
        row += W(", define position aux encoder ( ") + entry.auxValue;
    return row + (entry.configuration ? W(" ) Configuration.") : W(" )."));
}

bool CountFits(const QString& box, float scale)
{
    // Digits with at most one point and an optional leading minus pass; a plus sign, an exponent
    // or an empty box does not.
    static const QRegularExpression number(QStringLiteral("^-?([0-9]+\\.?[0-9]*|\\.[0-9]+)$"));
    const QString value = QString(box).remove(u' ');
    if (!number.match(value).hasMatch())
        return false;
    // The product is formed in double so that a count beyond 32 bits can be compared before
    // anything is narrowed: 2200000 at scale 1000 gives 2200000000, above 2147483647, and is
    // refused.
    const double count = Basic::Val(value) * double(scale);
    return count >= double(std::numeric_limits<qint32>::min()) && count <= double(std::numeric_limits<qint32>::max());
}

QChar AxisOfRow(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("Axis"));
    // The offset 5 is the four letters of "Axis" and one blank. A row that ends before that place
    // yields a null character, for which AxisIndex gives -1.
    if (at < 0 || at + 5 >= row.size())
        return QChar();
    return row.at(at + 5);
}

int AxisIndex(QChar letter)
{
    return int(QStringLiteral("XYZW").indexOf(letter));
}

QString DoubleCount(const QString& value, float scale)
{
    return Basic::DoubleText(Basic::Val(value) * double(scale));
}

QString RowCode(const QString& row, const AxisSetupTable& setup)
{
    const QChar letter = AxisOfRow(row);
    const int axis = AxisIndex(letter);
    // The index is -1 for a letter outside XYZW and must not reach the array, so such a row is
    // scaled by 0.
    const float scale = axis >= 0 ? setup.CntlrScale[axis] : 0.0f;
    const qsizetype open = row.indexOf(u'(');
    if (open < 0)
        return QString();
    const qsizetype close = row.indexOf(u')', open + 1);
    const QString inside = row.mid(open + 1, close < 0 ? -1 : close - open - 1);
    // The comma is looked for inside the brackets only, because the row has an earlier one after
    // the axis letter. With scale 1000, "( 2, 3 )" gives DP with 2000 and DE with 3000; a single
    // value becomes DE if the row says "aux encoder", otherwise DP.
    const qsizetype comma = inside.indexOf(u',');
    if (comma < 0) {
        const QString command = WordSearch::Holds(row, W("aux encoder")) ? QStringLiteral("DE") : QStringLiteral("DP");
        return u'\\' + command + letter + u'=' + DoubleCount(inside, scale) + W("\r\n");
    }
    return W("\\DP") + letter + u'=' + DoubleCount(inside.left(comma), scale) + W("\r\nDE") + letter + u'='
        + DoubleCount(inside.mid(comma + 1), scale) + W("\r\n");
}

Loaded ReadRow(const QString& row)
{
    Loaded loaded;
    loaded.configuration = row.contains(ConfigSection::Word);
    const qsizetype at = WordSearch::Find(row, W("Axis"));
    if (at >= 0) {
        const qsizetype comma = row.indexOf(u',', at + 5);
        const QString letter = Basic::Trim(row.mid(at + 5, comma < 0 ? -1 : comma - at - 5));
        // Anything but a single letter of XYZW leaves the axis unset, so the caller can tell "not
        // found" from a real axis.
        if (letter.size() == 1 && AxisIndex(letter.at(0)) >= 0)
            loaded.axis = letter.at(0);
    }
    const qsizetype open = row.indexOf(u'(');
    if (open < 0)
        return loaded;
    const qsizetype close = row.indexOf(u')', open + 1);
    const qsizetype comma = row.indexOf(u',', open + 1);
    // Each value stands between "( " or ", " and " )".
    const auto span = [&row](qsizetype from, qsizetype to) {
        // A negative end means the rest of the row. The length is held at 0 or more because mid()
        // takes a negative length as "to the end", which would pull the closing text into the
        // value of an empty "( )".
        return to < 0 ? row.mid(from) : row.mid(from, qMax<qsizetype>(0, to - from));
    };
    // A comma after the closing bracket does not separate values, so it must not select the
    // two-value form.
    if (comma >= 0 && (close < 0 || comma < close)) {
        loaded.mainValue = span(open + 2, comma);
        loaded.auxValue = span(comma + 2, close < 0 ? -1 : close - 1);
        loaded.mainChecked = loaded.auxChecked = true;
    } else if (WordSearch::Holds(row, W("aux encoder"))) {
        loaded.auxValue = span(open + 2, close < 0 ? -1 : close - 1);
        loaded.auxChecked = true;
    } else {
        loaded.mainValue = span(open + 2, close < 0 ? -1 : close - 1);
        loaded.mainChecked = true;
    }
    return loaded;
}

QString StatementCode(const QStringList& listing, const AxisSetupTable& setup,
                      QString (*rowCode)(const QString&, const AxisSetupTable&))
{
    QString code = QStringLiteral("%");
    // Row 0 is the title, whose whole contribution is the "%" above.
    for (qsizetype i = 1; i < listing.size(); ++i)
        code += rowCode(listing.at(i), setup);
    return code;
}

}  // namespace DefinePosition

void UpdateMultiRowConfig(ProgramModel& model, qint16 LinNum, qint16 kind,
                          QString (*rowCode)(const QString&, const AxisSetupTable&))
{
    ProgramState& s = model.state();
    const ProgramList& list = model.list();
    const QString title = list.text(LinNum);
    const bool commented = isCommentedOut(title);
    ProgStatement record;
    record.InstType = kind;
    record.Layer = s.CurLayer;
    int last = LinNum;
    for (int r = LinNum + 1; r < list.count(); ++r) {
        const QString row = list.text(r);
        // The block ends before the next empty row or "#" title; a title with no detail rows
        // leaves `last` at LinNum.
        if (row.isEmpty() || row.startsWith(u'#'))
            break;
        last = r;
    }
    for (int r = LinNum; r <= last; ++r) {
        const QString row = list.text(r);
        record.StmtText += row;
        ++record.NumLines;
        // The first detail row decides the layer for the whole statement; without one the current
        // layer stays.
        if (r == LinNum + 1)
            record.Layer = ConfigSection::LayerOf(row, s.CurLayer);
        // A commented-out title silences the whole block, yet its rows are still counted and their
        // text kept, so the record covers the same lines.
        if (commented)
            continue;
        if (r == LinNum)
            record.CmdText = QStringLiteral("%");
        else if (LinNum != 0)
            record.CmdText += rowCode(row, AxisSetup());
    }
    s.CurLinNum = qint16(last + 1);
    StoreStatement(s, record, LinNum, last);
}

void UpdateProgCfgDp(ProgramModel& model, qint16 LinNum)
{
    UpdateMultiRowConfig(model, LinNum, DefinePosition::Kind, &DefinePosition::RowCode);
}

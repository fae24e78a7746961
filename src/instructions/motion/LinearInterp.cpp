/*
 * Writes and reads the rows of an interpolated move and turns them into controller code in two
 * ways. DoneRecord works from the listing together with the dialog's state, while RebuildStatement
 * takes letters, rates and continuation from the row texts alone, so any wording changed in
 * MoveRow must still match the keys searched for here. In both, a mode line comes first, then per
 * move row a backslash, the rates that changed and a position command, and a sequence end where no
 * further move continues it. Values read from one row carry over to the next, so rows must be
 * handled in order.
 */
#include "instructions/motion/LinearInterp.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/TextWriter.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/MotionText.h"
#include "program/files/AxisValues.h"
#include "program/model/UpdaterSupport.h"

#include <QStringBuilder>
#include <algorithm>
#include <array>
#include <cmath>
#include <optional>

using namespace Basic;
using namespace MotionText;
using W = QLatin1String;

namespace LinearInterp {

namespace {

// Removes at most `count` commas from the end of `fields`.
template <typename Text>
void dropTrailingCommas(Text& fields, int count)
{
    // The count is a ceiling, not a target: removal stops at the first character that is not a
    // comma. It works on a plain string and on the writer that RebuildStatement fills.
    for (int i = 0; i < count && fields.endsWith(u','); ++i)
        fields.chop(1);
}

// The text from p + 5 to the first blank from p + 6 on, p being the 1-based
// place of a key (the rebuild's and the loader's reading), -1 without it: ""
// without the key, nothing when no blank follows the value.
std::optional<QStringView> valueAt(QStringView row, qsizetype p)
{
    if (p < 0)
        return QStringView();
    // The keys "speed", "accel" and "decel" all have five letters, so p + 5 is the blank after the
    // key and p + 6 the first character of the value. In "speed 10 in" with p = 0 the next blank
    // is at 8, and the piece " 10 " is trimmed to "10". A key of another length would need other
    // offsets.
    const qsizetype from = p + 6;
    const qsizetype b = WordSearch::Find(row, u' ', from);
    if (b < 0)
        return std::nullopt;
    return Trim(row.mid(p + 5, b - (p + 5) + 1));
}

// The same for the first `key` of the row.
std::optional<QStringView> valueToBlank(QStringView row, QLatin1String key)
{
    return valueAt(row, WordSearch::Find(row, key));
}

// The letters of the "Axis" entries of a row, at most four, in row order.
QString axisLettersOf(const QString& row)
{
    QString letters;
    // InStr and Mid count from 1. For "Axis X 1.5" p is 1, and the two characters from place 6 are
    // "X ", trimmed to "X".
    int p = InStr(row, QStringLiteral("Axis"));
    for (int entries = 0; p > 0 && entries < 4; ++entries) {
        letters += Trim(Mid(row, p + 5, 2));
        p = InStr(p + 5, row, QStringLiteral("Axis"));
    }
    return letters;
}

QString sequenceEnd(bool twoAxes)
{
    // VE closes a sequence opened with VM, LE one opened with LM, so this choice must agree with
    // the mode line and with VP or LI in the rows.
    return twoAxes ? QStringLiteral("VE;BGS;AMS") : QStringLiteral("LE;BGS;AMS");
}

// The axis fields that DONE reads back from its move rows, one per letter.
class DoneAxisFields {
public:
    // The setup is held by reference and must outlive this object.
    DoneAxisFields(const AxisSetupTable& setup, bool twoAxes) : setup_(setup), twoAxes_(twoAxes) {}

    // Reads the field after "Axis " + letter up to the blank before its unit.
    void readAxisDisp(const QString& row, const QString& letter)
    {
        const int axis = AxisOfLetter(letter);
        if (axis < 0)
            return;
        const std::optional<QStringView> text = WordValue(row, QStringLiteral("Axis ") + letter);
        if (!text) {
            // Only the number is cleared. The text stays as an earlier row left it, and getCmdStrg
            // looks at the text first.
            AxisDispValue[axis] = 0;
            return;
        }
        AxisDispText[axis] = text->toString();
        AxisDispValue[axis] = Val(AxisDispText[axis]);
    }

    // The field of the letter in the position command.
    QString getCmdStrg(const QString& letter) const
    {
        const int axis = AxisOfLetter(letter);
        if (axis < 0)
            return QString();
        const QString& t = AxisDispText[axis];
        const double v = AxisDispValue[axis];
        const double scale = setup_.SetupScale[axis];
        // A variable has no number yet, so its scaling is written as an expression for the
        // controller to work out, with the scale named by axis letter, as in "*SFY".
        if (IsVariable(t)) {
            if (axis == 0 && twoAxes_)
                return VariableName(t) + W("*SFX*SFX/SFX");
            return VariableName(t) + W("*SF") + letter;
        }
        switch (axis) {
        case 0:
            // Mathematically this is just v * scale, but it follows the same steps as the variable
            // form above, and the rounding of the last digits can differ from the shorter product.
            return DoubleText(twoAxes_ ? v * scale * scale / scale : scale * v);
        case 3:
            return SingleText(float(v * scale));
        default:
            return DoubleText(scale * v);
        }
    }

private:
    const AxisSetupTable& setup_;
    bool twoAxes_;
    PerAxis<QString> AxisDispText{};
    PerAxis<double> AxisDispValue{};
};

}  // namespace

QString TitleRow(const QString& letters)
{
    return u'#' + letters + W(" Linear Interpolation, Incremental Displacement.");
}

QString MoveRow(const Move& move)
{
    QString row = W("   ~ Linear, ");
    if (!move.type.isEmpty())
        row += move.type + W(", ");
    // Each entry ends in ", ", which lets the speed part follow directly, with any number of axes.
    for (const MoveAxis& axis : move.axes)
        row += W("Axis ") + axis.letter + u' ' + axis.disp + u' ' + axis.unit + W(", ");
    row += W("speed ") + move.speed + u' ' + move.speedUnit;

    const QString AD = AccelDecelPart(move.accel, move.accelUnit, move.decel, move.decelUnit);
    const QString smooth = W(", smoothness ") + move.smoothness;
    if (move.type.isEmpty())
        return row + AD + smooth + u'.';
    // A continued move leaves out acceleration, deceleration and smoothness, as neither code path
    // writes rates for it. In both forms "continuous to next" wins over "no trippoint", because a
    // sequence that goes on has no end to wait for.
    if (!move.continued) {
        if (move.continuousToNext)
            return row + AD + smooth + W(", continuous to next.");
        return row + AD + smooth + (move.noTrippoint ? W(", no trippoint.") : W("."));
    }
    if (move.continuousToNext)
        return row + W(", continuous from last module move, continuous to next.");
    return row + (move.noTrippoint ? W(", continuous from last module move, no trippoint.")
                                   : W(", continuous from last module move."));
}

Move ReadMoveRow(const QString& Temp)
{
    Move values;
    // The key reaches just far enough, to the "f" of "from", to tell this phrase from "continuous
    // to next".
    values.continued = WordSearch::Holds(Temp, W("continuous f"));
    values.continuousToNext = WordSearch::Holds(Temp, W("continuous to next"));
    values.noTrippoint = WordSearch::Holds(Temp, W("no trippo"));
    // In the short form the first axis entry follows "Linear, " directly; otherwise the type
    // stands between them.
    if (!WordSearch::Holds(Temp, W("~ Linear, Axis")))
        values.type = WordSearch::Holds(Temp, W("~ Linear, Incremental")) ? W("Incremental") : W("Vector Position");

    values.speed = valueToBlank(Temp, W("speed ")).value_or(u"0").toString();
    // The place is looked up first so that a missing part stays "", which MoveRow takes as leaving
    // it out, while a part that is there but unreadable becomes "0".
    if (const qsizetype accel = WordSearch::Find(Temp, W("accel ")); accel >= 0)
        values.accel = valueAt(Temp, accel).value_or(u"0").toString();
    if (const qsizetype decel = WordSearch::Find(Temp, W("decel ")); decel >= 0)
        values.decel = valueAt(Temp, decel).value_or(u"0").toString();

    const QString row = Temp.endsWith(u'.') ? Left(Temp, Len(Temp) - 1) : Temp;
    const int p = InStr(row, QStringLiteral("smoothness"));
    // "smoothness " is eleven characters long, so p + 11 is where its value starts. Val stops
    // after the number, so a following ", no trippoint" does no harm. Continued rows have no such
    // entry and give 0.
    values.smoothness = DoubleText(p == 0 ? 0 : Val(Mid(row, p + 11)));

    int p2 = InStr(Temp, QStringLiteral("Axis"));
    while (p2 > 0 && values.axes.size() < 4) {
        const QString letter = Trim(Mid(Temp, p2 + 5, 2));
        const int blank = InStr(p2 + 7, Temp, QStringLiteral(" "));
        // The value starts two places after the letter: in "Axis X 1.5 in" with p2 = 1 it runs
        // from place 8 to the blank at 11, giving "1.5". At the end of the text it takes all that
        // is left.
        const QString value = Trim(blank > 0 ? Mid(Temp, p2 + 7, blank - (p2 + 7)) : Mid(Temp, p2 + 7));
        values.axes.append({letter, value, QString()});
        p2 = InStr(p2 + 5, Temp, QStringLiteral("Axis"));
    }
    return values;
}

int TickedAxes(const QString& Temp)
{
    int ticked = 0;
    // Goes by letter, so an axis named twice in the row counts once, whereas ReadMoveRow gives an
    // entry for each mention.
    for (int axis = 0; axis < 4; ++axis)
        if (WordSearch::Holds(Temp, W("Axis ") + AxisLetter(axis)))
            ++ticked;
    return ticked;
}

float LoadVectorScale(const AxisSetupTable& setup, int maxAxisIndex)
{
    float scale = setup.SetupScale[0];
    for (int axis = 1; axis <= maxAxisIndex && axis < AxisRowCount; ++axis)
        scale = std::min(scale, setup.CntlrScale[axis]);
    return scale;
}

float FirstMoveVectorScale(const QString& letters, bool twoAxes, const AxisSetupTable& setup)
{
    double scale = setup.CntlrScale[0];
    for (int i = 0; i < letters.size(); ++i) {
        const int axis = AxisOfLetter(letters.mid(i, 1));
        const double byLetter = axis >= 0 ? setup.CntlrScale[axis] : 0;
        // Two axes with unequal scales are combined as the root of the sum of squares: 3 for X and
        // 4 for Y give 5. Equal scales are not combined, so 1000 and 1000 stay 1000.
        if (i > 0 && twoAxes && byLetter != scale)
            scale = std::sqrt(scale * scale + byLetter * byLetter);
        else if (i < AxisRowCount && setup.CntlrScale[i] < scale)
            scale = setup.CntlrScale[i];
    }
    return float(scale);
}

ProgStatement DoneRecord(const DoneInput& in, const AxisSetupTable& setup)
{
    ProgStatement record;
    record.InstType = Kind;
    const bool twoAxes = in.interpAxisIndex == 1;
    DoneAxisFields fields(setup, twoAxes);
    WrittenRates written;
    QString speedText, accelText, decelText;
    double speed = 0, accel = 0, decel = 0, smooth = 0;
    // Cells are numbered like the listing, so a move row's own index finds its flag. Without
    // flags, or outside the array, the answer is 0, which means the sequence is ended after that
    // row.
    const auto flag = [&](int row) {
        return in.moveEndFlags && row >= 0 && row < kMoveEndCells ? (*in.moveEndFlags)[row] : uint8_t(0);
    };
    // A row that lacks the word leaves text and number as the previous row set them.
    const auto readValue = [](const QString& row, const QString& key, QString& text, double& value) {
        if (const std::optional<QStringView> found = WordValue(row, key)) {
            text = found->toString();
            value = Val(text);
        }
    };

    for (int i = 0; i < in.listing.size(); ++i) {
        const QString& row = in.listing.at(i);
        record.StmtText += row;
        if (i == 0) {
            // When one move is being modified, the title adds neither a mode line nor a line to
            // the count, but its text still goes into StmtText.
            if (!in.modifying) {
                const QString mode = in.move.continued ? W("%NO VM ") : twoAxes ? W("%VM ") : W("%LM ");
                QString letters;
                for (const MoveAxis& axis : in.move.axes)
                    letters += axis.letter;
                record.CmdText += mode + letters + CRLF;
                ++record.NumLines;
            }
            continue;
        }
        for (int k = 0; k <= in.interpAxisIndex && k < in.move.axes.size(); ++k)
            fields.readAxisDisp(row, in.move.axes.at(k).letter);
        readValue(row, QStringLiteral("speed"), speedText, speed);
        readValue(row, QStringLiteral("accel"), accelText, accel);
        readValue(row, QStringLiteral("decel"), decelText, decel);
        if (!in.move.continued)
            smooth = SmoothnessNumber(row);

        QString lines;
        // Rates go out ahead of the position command and only when they differ from those last
        // written, so rows at the same rates give position commands alone. A continued move skips
        // them all.
        if (!in.move.continued && written.differ(speed, accel, decel, smooth)) {
            WriteIfChanged(lines, written.speed, speed,
                           W("VS ") + ScaledValue(speedText, setup.SetupScale[1], Digits::Double));
            if (WordSearch::Holds(row, W("accel")))
                WriteIfChanged(lines, written.accel, accel,
                               W("VA ") + ScaledValue(accelText, in.vectorScale, Digits::Double));
            if (WordSearch::Holds(row, W("decel")))
                WriteIfChanged(lines, written.decel, decel,
                               W("VD ") + ScaledValue(decelText, in.vectorScale, Digits::Double));
            WriteIfChanged(lines, written.smooth, smooth, W("VT ") + SmoothingValue(smooth));
        }
        // Closes the previous move's sequence before this row's code begins. From i = 2 on the row
        // before is a move and not the title; the last row is dealt with after the loop.
        if (!in.modifying && i >= 2 && flag(i - 1) == 0)
            record.CmdText += sequenceEnd(twoAxes) + CRLF;

        // A 2D vector move gives the values of its plane's two axes only.
        QString F;
        if (twoAxes) {
            QStringList plane;
            for (int k = 0; k <= in.maxAxisIndex && k < AxisRowCount; ++k)
                if (in.moveAxisLetters.contains(AxisLetter(k)))
                    plane.append(fields.getCmdStrg(AxisLetter(k)));
            F = plane.join(u',');
        } else {
            // Here a field's place tells its axis, so an axis that does not move still gets its
            // comma. With X, Y and Z moving out of four axes the text is "100,200,300,", and the
            // trailing comma is then dropped.
            for (int k = 0; k <= in.maxAxisIndex && k < AxisRowCount; ++k) {
                if (in.moveAxisLetters.contains(AxisLetter(k)))
                    F += fields.getCmdStrg(AxisLetter(k));
                if (k < in.maxAxisIndex)
                    F += u',';
            }
            dropTrailingCommas(F, in.interpAxisIndex + 1);
        }

        QString position;
        if (WordSearch::Holds(row, W("Absolute")))
            position = W("PA ") + F;
        else if (twoAxes)
            position = W("VP ") + F
                + (in.move.continued ? W(" < ") + ScaledValue(speedText, in.vectorScale, Digits::Double) : QString());
        else
            position = W("LI ") + F;
        record.CmdText += u'\\' + lines + position + CRLF;
        ++record.NumLines;
    }
    if (!in.listing.isEmpty() && flag(int(in.listing.size()) - 1) == 0)
        record.CmdText += sequenceEnd(twoAxes) + CRLF;
    return record;
}

Rebuilt RebuildStatement(const QStringList& rows, const AxisSetupTable& setup, int maxAxisIndex)
{
    Rebuilt result;
    ProgStatement& record = result.record;
    record.InstType = Kind;
    // Without rows there is no title to read, and the result carries the kind alone.
    if (rows.isEmpty())
        return result;

    const QString& title = rows.first();
    const bool remark = isCommentedOut(title);
    // The first move row alone decides the letters, and with them the mode and the command of
    // every row that follows.
    const QString A = rows.size() > 1 ? axisLettersOf(rows.at(1)) : QString();
    const int n = int(A.size());
    const bool twoAxes = n == 2;
    result.title = remark ? title : TitleRow(A);

    // The length is summed beforehand so that the text is allocated once and left uninitialized.
    // The copying below must cover exactly the same rows, or the string would hold garbage or be
    // overrun.
    qsizetype textLength = result.title.size();
    for (int i = 1; i < rows.size(); ++i)
        textLength += rows.at(i).size();
    record.StmtText = QString(textLength, Qt::Uninitialized);
    QChar* out = std::copy(result.title.begin(), result.title.end(), record.StmtText.data());
    for (int i = 1; i < rows.size(); ++i)
        out = std::copy(rows.at(i).begin(), rows.at(i).end(), out);
    record.NumLines = qint16(rows.size());
    // A commented-out statement keeps its title, text and row count but gets no code.
    if (remark)
        return result;

    // The continuation is read from the statement's last move row.
    QString lastMove;
    // The scan stops at the first row containing "#", which is not a move row of this statement.
    for (int i = 1; i < rows.size() && !rows.at(i).contains(u'#'); ++i)
        lastMove = rows.at(i);
    const bool continued = WordSearch::Holds(lastMove, W("continuous from last module move"));

    if (!WordSearch::Holds(title, W("--- Main Program --"))) {
        if (continued)
            record.CmdText = W("%NO VM ") + A + CRLF;
        else if (twoAxes)
            record.CmdText = W("%VM ") + A + CRLF + W("ES ") + SingleText(setup.CntlrScale[0]) + u','
                + SingleText(setup.CntlrScale[1]) + CRLF;
        else
            record.CmdText = W("%LM ") + A + CRLF;
    }

    // One scale serves all rates of the statement: the smallest controller scale among the leading
    // axes. Scales of 2000, 1000 and 4000 for three axes give 1000.
    float v = setup.CntlrScale[0];
    for (int axis = 1; axis < (twoAxes ? 2 : std::min(n, AxisRowCount)); ++axis)
        v = std::min(v, setup.CntlrScale[axis]);

    AxisValues fields(setup);
    WrittenRates written;
    // The rates' texts are views of the rows, which outlive the loop.
    QStringView speedText, accelText, decelText;
    double speed = 0, accel = 0, decel = 0, smooth = 0;
    // The two failures differ: a missing key gives an empty text and its number, while a value
    // with no blank after it leaves the previous row's reading in place.
    const auto read = [](QStringView row, qsizetype place, QStringView& text, double& value) {
        if (const std::optional<QStringView> found = valueAt(row, place)) {
            text = *found;
            value = Val(text);
        }
    };

    // The letters of the axes, and which of them the statement moves, once
    // for all of its rows.
    const int axes = std::min(maxAxisIndex + 1, int(AxisRowCount));
    std::array<QString, AxisRowCount> letters;
    std::array<bool, AxisRowCount> moved{};
    for (int k = 0; k < axes; ++k) {
        letters[std::size_t(k)] = AxisLetter(k);
        moved[std::size_t(k)] = A.contains(letters[std::size_t(k)]);
    }

    {
        // The code of each row goes into one buffer, grown by a few lines a row.
        TextWriter code(record.CmdText, rows.size() * 64);
        for (int i = 1; i < rows.size(); ++i) {
            const QString& R = rows.at(i);
            if (WordSearch::Holds(R, W("--- Main Program --")))
                continue;
            for (int k = 0; k < axes; ++k)
                if (WordSearch::Holds(R, letters[std::size_t(k)]))
                    fields.parseAxisValues(R, letters[std::size_t(k)]);
            read(R, WordSearch::Find(R, W("speed")), speedText, speed);
            const qsizetype accelPlace = WordSearch::Find(R, W("accel"));
            const qsizetype decelPlace = WordSearch::Find(R, W("decel"));
            const bool accelPart = accelPlace >= 0;
            const bool decelPart = decelPlace >= 0;
            // Without the part, the earlier number stays in the variable, and the same flag keeps
            // it from being written for this row.
            if (accelPart)
                read(R, accelPlace, accelText, accel);
            if (decelPart)
                read(R, decelPlace, decelText, decel);
            if (!continued)
                smooth = SmoothnessNumber(R);

            code += u'\\';
            const auto rateLine = [&code, v](QLatin1String command, QStringView text) {
                code += command % ScaledValue(text, v, Digits::Double) % CRLF;
            };
            // The numbers are compared, but the text is what gets scaled and written. Each written
            // value is noted at once, so the next row is measured against what the controller was
            // last told.
            if (!continued && (speed != written.speed || accel != written.accel || decel != written.decel
                               || smooth != written.smooth)) {
                if (speed != written.speed) {
                    rateLine(W("VS "), speedText);
                    written.speed = speed;
                }
                if (accelPart && accel != written.accel) {
                    rateLine(W("VA "), accelText);
                    written.accel = accel;
                }
                if (decelPart && decel != written.decel) {
                    rateLine(W("VD "), decelText);
                    written.decel = decel;
                }
                if (smooth != written.smooth) {
                    code += W("VT ") % SmoothingValue(smooth) % CRLF;
                    written.smooth = smooth;
                }
            }

            // The position command and its fields, written straight into the code.
            const bool absolute = WordSearch::Holds(R, W("Absolute"));
            code += absolute ? W("PA ") : twoAxes ? W("VP ") : W("LI ");
            if (twoAxes) {
                bool first = true;
                for (int k = 0; k < axes; ++k) {
                    // Axes that do not move are left out altogether here: X and Z give two fields
                    // with one comma. The order is that of the axes, not that of the row.
                    if (!moved[std::size_t(k)])
                        continue;
                    if (!first)
                        code += u',';
                    fields.appendCmdStrg3(code, letters[std::size_t(k)]);
                    first = false;
                }
                if (!absolute && continued)
                    code += W(" < ") % ScaledValue(speedText, v, Digits::Double);
            } else {
                // Fields are placed by axis: for X, Z and W the commas come after places 0, 1 and
                // 2, giving "x,,z,w". For X, Y and Z the comma after the last field is left over
                // and dropped below.
                for (int k = 0; k < axes; ++k) {
                    if (moved[std::size_t(k)])
                        fields.appendCmdStrg3(code, letters[std::size_t(k)]);
                    if (k < n)
                        code += u',';
                }
                // Only the fields' commas: the command before them ends in a blank.
                dropTrailingCommas(code, n + 1);
            }
            code += CRLF;

            // A move that goes on into the next leaves its sequence open. Otherwise it is closed
            // and started, and AMS is the trippoint that "no trippoint" leaves out.
            if (!WordSearch::Holds(R, W("continuous to next"))) {
                const QLatin1String end = twoAxes ? W("VE;BGS") : W("LE;BGS");
                if (WordSearch::Holds(R, W("no trippo")))
                    code += end % CRLF;
                else
                    code += end % W(";AMS") % CRLF;
            }
        }
    }
    return result;
}

}  // namespace LinearInterp

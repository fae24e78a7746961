/*
 * Turns a circular vector move into its row text and back, and makes the controller code of the
 * statement in two ways. MoveRow and ReadMoveRow mirror each other through the Move struct, so a
 * change of wording in one must be made in the other. DoneRecord works from the dialog's list, its
 * controls and the move-end flags, while RebuildStatement has just the stored rows and the axis
 * setup. Both code makers read a row through loadedFields, carry the rates along with takeRates,
 * and compare with the values written before so that unchanged settings are not repeated.
 */
#include "instructions/motion/CircularMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/MotionText.h"
#include "program/model/UpdaterSupport.h"

using namespace Basic;
using namespace MotionText;
using W = QLatin1String;

namespace CircularMove {

namespace {

// The move fields as the loader and the rebuild read them; whether the row
// gives an acceleration and a deceleration at all.
struct LoadedFields {
    // The texts stay unscaled, and the sweep keeps its sign here, because the arc command needs
    // it; ReadMoveRow strips the sign for the dialog.
    QString radius, start, sweep, speed, accel, decel;
    bool hasAccel = false, hasDecel = false;
};

// Start and sweep both end at "deg", so it is the word in front, "at" or "angle", that tells them
// apart. The two flags are taken before the optionals are flattened to text: afterwards a missing
// rate and an empty one would look the same.
LoadedFields loadedFields(const QString& row)
{
    LoadedFields fields;
    fields.radius = WordText(row, QStringLiteral("Radius"));
    fields.start = BetweenText(row, QStringLiteral("at"), QStringLiteral("deg"));
    fields.sweep = BetweenText(row, QStringLiteral("angle"), QStringLiteral("deg"));
    fields.speed = WordText(row, QStringLiteral("speed"));
    const std::optional<QStringView> accel = WordValue(row, u"accel");
    const std::optional<QStringView> decel = WordValue(row, u"decel");
    fields.hasAccel = accel.has_value();
    fields.hasDecel = decel.has_value();
    fields.accel = accel.value_or(QStringView()).toString();
    fields.decel = decel.value_or(QStringView()).toString();
    return fields;
}

// The acceleration and deceleration of a row where it gives them; the ones
// given last stand otherwise.
void takeRates(const LoadedFields& fields, double& accel, double& decel)
{
    // A row without a rate leaves the earlier number standing, so its absence does not count as a
    // change. With accel 100 in the first row and none in the second, the second is still compared
    // as 100.
    if (fields.hasAccel)
        accel = Val(fields.accel);
    if (fields.hasDecel)
        decel = Val(fields.decel);
}

}  // namespace

QString TitleRow(const QString& plane, bool continued)
{
    return u'#' + plane + (continued ? W("-") : W("")) + W(" Circular Move.");
}

bool Mirrored(const QString& firstLabel, const QString& secondLabel)
{
    return (firstLabel == W("+X") && secondLabel == W("+Y")) || (firstLabel == W("-X") && secondLabel == W("-Y"));
}

// The inequality works as an exclusive or: the mirror flips the choice, otherwise it passes
// through. Clockwise chosen with "+X" and "+Y" gives false, so MoveRow writes an unsigned sweep
// and "CCW."; ReadMoveRow flips it back.
bool RowClockwise(const Move& move)
{
    return move.clockwise != Mirrored(move.firstLabel, move.secondLabel);
}

QString MoveRow(const Move& move)
{
    const bool clockwise = RowClockwise(move);
    QString row = W("   ~ Radius ") + move.radius + u' ' + move.radiusUnit;
    row += W(", start at ") + move.start;
    row += W(" deg, sweep angle ") + (clockwise ? W("-") : W("")) + move.sweep;
    row += W(" deg, speed ") + move.speed + u' ' + move.speedUnit;
    // A continued move has no rates or smoothness of its own in the row. Their absence is what
    // later makes DoneRecord put the speed on the arc itself.
    if (!move.continued) {
        row += AccelDecelPart(move.accel, move.accelUnit, move.decel, move.decelUnit);
        row += W(", smoothness ") + move.smoothness;
    }
    row += W(", Axis ") + move.plane;
    if (move.continued)
        row += W(", continuous from last 2D vector move");
    // The trippoint wording is dropped when the move runs on to the next one, so noTrippoint does
    // not survive a write and a read in that case.
    if (move.continuousToNext)
        row += W(", continuous to next.");
    else
        row += move.noTrippoint ? W(", no trippoint.") : W(".");
    row += W(" Dir ") + move.firstLabel + W(", ") + move.secondLabel + W(", ") + (clockwise ? W("CW.") : W("CCW."));
    return row;
}

Move ReadMoveRow(const QString& Temp)
{
    Move values;
    values.continued = WordSearch::Holds(Temp, W("continuous from last 2D vector move"));
    // InStr counts from 1 and gives 0 when nothing is found. "Axis " is five characters long, so
    // the two plane letters stand at axis + 5 and axis + 6.
    const int axis = InStr(Temp, QStringLiteral("Axis "));
    if (axis > 0)
        values.plane = Mid(Temp, axis + 5, 1) + Mid(Temp, axis + 6, 1);
    values.continuousToNext = WordSearch::Holds(Temp, W("continuous to next"));

    const LoadedFields fields = loadedFields(Temp);
    values.radius = fields.radius;
    values.start = fields.start;
    values.sweep = fields.sweep.startsWith(u'-') ? fields.sweep.mid(1) : fields.sweep;
    values.speed = fields.speed;
    values.accel = fields.accel;
    values.decel = fields.decel;
    const QString row = Temp.endsWith(u'.') ? Left(Temp, Len(Temp) - 1) : Temp;
    values.smoothness = BetweenText(row, QStringLiteral("smoothness "), QStringLiteral(","));

    // In "Dir +X, +Y, CCW." with dir at 1, the commas are at 7 and 11: the first label is the two
    // characters from 5, the second the three from 8, trimmed to "+Y". Both commas must be there,
    // or both labels stay empty.
    const int dir = InStr(Temp, QStringLiteral("Dir "));
    if (dir > 0) {
        const int first = InStr(dir, Temp, QStringLiteral(","));
        const int second = first > 0 ? InStr(first + 1, Temp, QStringLiteral(",")) : 0;
        if (first > 0 && second > 0) {
            values.firstLabel = Trim(Mid(Temp, dir + 4, first - (dir + 4)));
            values.secondLabel = Trim(Mid(Temp, first + 1, second - (first + 1)));
        }
    }
    // The search is for "CCW" because "CW" is also part of "CCW" and would match either direction.
    // A row that names no direction therefore reads as clockwise. The labels must already be read
    // at this point, since the mirror depends on them.
    values.clockwise = !WordSearch::Holds(Temp, W("CCW"));
    if (Mirrored(values.firstLabel, values.secondLabel))
        values.clockwise = !values.clockwise;
    values.noTrippoint = WordSearch::Holds(Temp, W("no trippo"));
    return values;
}

// A letter that is no axis gives scale 0, and SV then becomes 0 too if the other scale is
// positive: 1000 and 0 give 0. There is no fallback to SetupScale here, unlike in
// RebuildStatement.
DialogScales PlaneScales(const QString& plane, const AxisSetupTable& setup)
{
    DialogScales scales;
    const int first = AxisOfLetter(plane.mid(0, 1));
    const int second = AxisOfLetter(plane.mid(1, 1));
    scales.S1 = first >= 0 ? setup.CntlrScale[first] : 0;
    scales.S2 = second >= 0 ? setup.CntlrScale[second] : 0;
    scales.SV = scales.S2 < scales.S1 ? scales.S2 : scales.S1;
    return scales;
}

// Walks the list once and holds back the end of a sequence until the next row is known, because a
// change of rates there also has to close it. StmtText and NumLines take in every list row, the
// title included.
ProgStatement DoneRecord(const DoneInput& in)
{
    ProgStatement record;
    record.InstType = Kind;
    const DialogScales& sc = in.scales;
    // The index is the row's place in the list, so a title row uses up cell 0. Without a table, or
    // outside of it, the answer is 0, which counts as the end of the sequence.
    const auto flag = [&](int row) {
        return in.moveEndFlags && row >= 0 && row < kMoveEndCells ? (*in.moveEndFlags)[row] : uint8_t(0);
    };

    WrittenRates written;
    double accel = 0, decel = 0;
    bool firstMove = true;
    for (int i = 0; i < in.listing.size(); ++i) {
        const QString& row = in.listing.at(i);
        record.StmtText += row;
        ++record.NumLines;
        // The title is recognised by its place and its "#"; a list that starts with a move row
        // gets no VM or ES line. The plane comes from the dialog's controls, not from the title
        // text.
        if (i == 0 && row.startsWith(u'#')) {
            record.CmdText += (in.move.continued ? W("%NO VM ") : W("%VM ")) + in.move.plane + CRLF;
            if (!(in.move.continued && in.move.continuousToNext))
                record.CmdText += W("ES ") + SingleText(sc.S1) + u',' + SingleText(sc.S2) + CRLF;
            continue;
        }

        const LoadedFields fields = loadedFields(row);
        // The rates must be brought up to date before the comparison below, or a row that gives
        // none would be compared with the wrong numbers.
        takeRates(fields, accel, decel);
        const double speed = Val(fields.speed);
        const double smooth = SmoothnessNumber(row);
        const bool differs = written.differ(speed, accel, decel, smooth);

        // Closes the sequence of the row before. It ends when that row's flag is 0, and also when
        // this row brings other rates. The first move has no open sequence before it, which is
        // what firstMove guards.
        if (!firstMove && (flag(i - 1) == 0 || differs))
            record.CmdText += W("VE;BGS;AMS") + CRLF;
        firstMove = false;

        QString lines;
        // The presence of a rate in the row decides which settings can be written: speed goes with
        // the acceleration, smoothing with the deceleration.
        if (differs) {
            if (fields.hasAccel) {
                WriteIfChanged(lines, written.speed, speed, W("VS ") + ScaledValue(fields.speed, sc.S2, Digits::Double));
                WriteIfChanged(lines, written.accel, accel, W("VA ") + ScaledValue(fields.accel, sc.SV, Digits::Double));
            }
            if (fields.hasDecel) {
                WriteIfChanged(lines, written.decel, decel, W("VD ") + ScaledValue(fields.decel, sc.SV, Digits::Double));
                WriteIfChanged(lines, written.smooth, smooth, W("VT ") + SmoothingValue(smooth));
            }
        }
        QString arc = W("CR ") + ScaledValue(fields.radius, sc.SV, Digits::Double) + u','
            + AngleValue(fields.start, Digits::Double) + u',' + AngleValue(fields.sweep, Digits::Double);
        // With neither rate in the row no VS line is written, so the speed is attached to the arc
        // after " < ".
        if (!fields.hasAccel && !fields.hasDecel)
            arc += W(" < ") + ScaledValue(fields.speed, sc.SV, Digits::Double);
        record.CmdText += u'\\' + lines + arc + CRLF;
    }
    // The loop closes a sequence on reaching the following row, so the last one is left for here.
    // A nonzero flag on the last row keeps it open, and a list with just a title has nothing to
    // close.
    if (!in.listing.isEmpty() && !firstMove && flag(int(in.listing.size()) - 1) == 0)
        record.CmdText += W("VE;BGS;AMS") + CRLF;
    return record;
}

// Uses nothing but the rows and the setup, so continuation, sequence end and trippoint are all
// found again by their wording. Numbers are written with single digits here and with double digits
// in DoneRecord, so the two codes need not match character for character.
ProgStatement RebuildStatement(const QStringList& rows, const AxisSetupTable& setup)
{
    ProgStatement record;
    record.InstType = Kind;
    if (rows.isEmpty())
        return record;
    for (const QString& row : rows)
        record.StmtText += row;
    record.NumLines = qint16(rows.size());

    const QString& title = rows.first();
    // A commented-out statement keeps its text and line count but has no code.
    if (isCommentedOut(title))
        return record;
    // The title is not asked: the first move row decides for the whole statement whether it
    // continues.
    const bool continuing = rows.size() > 1 && WordSearch::Holds(rows.at(1), W("continuous from last"));

    const QString P1 = Mid(title, 2, 1);
    const QString P2 = Mid(title, 3, 1);
    const int a1 = AxisOfLetter(P1);
    const int a2 = AxisOfLetter(P2);
    const bool plane = a1 >= 0 && a2 >= 0 && a1 != a2;
    const float S1 = a1 >= 0 ? setup.CntlrScale[a1] : 0;
    const float S2 = a2 >= 0 ? setup.CntlrScale[a2] : 0;
    const float SR = S1 > S2 ? S2 : S1;
    // SV scales speeds and rates, and a zero controller scale is replaced by the setup scale; SR,
    // for the radius, has no such replacement. Scales 1000 and 500 give 500 for both. With 1000
    // and 0, SR is 0 and SV is the second axis's SetupScale.
    float SV = S1 != 0 ? S1 : (a1 >= 0 ? setup.SetupScale[a1] : 0);
    if (S2 == 0)
        SV = a2 >= 0 ? setup.SetupScale[a2] : 0;
    else if (S2 < SV)
        SV = S2;

    if (plane && !WordSearch::Holds(title, W("--- Main Program --"))) {
        record.CmdText = (continuing ? W("%NO VM ") : W("%VM ")) + P1 + P2 + CRLF;
        if (!continuing)
            record.CmdText += W("ES ") + SingleText(S1) + u',' + SingleText(S2) + CRLF;
    }

    WrittenRates written;
    double accel = 0, decel = 0;
    for (int i = 1; i < rows.size(); ++i) {
        const QString& row = rows.at(i);
        if (WordSearch::Holds(row, W("--- Main Program --")))
            continue;
        const LoadedFields fields = loadedFields(row);
        const QString& radius = fields.radius;
        const double speed = Val(fields.speed);
        takeRates(fields, accel, decel);

        QString lines;
        // A continuing statement writes no settings lines; its speed goes on each arc below
        // instead.
        if (!continuing) {
            const double smooth = SmoothnessNumber(row);
            WriteIfChanged(lines, written.speed, speed, W("VS ") + ScaledValue(fields.speed, SV, Digits::Single));
            if (fields.hasAccel)
                WriteIfChanged(lines, written.accel, accel, W("VA ") + ScaledValue(fields.accel, SV, Digits::Single));
            if (fields.hasDecel)
                WriteIfChanged(lines, written.decel, decel, W("VD ") + ScaledValue(fields.decel, SV, Digits::Single));
            WriteIfChanged(lines, written.smooth, smooth, W("VT ") + SmoothingValue(smooth));
        }
        QString arc = W("CR ") + ScaledValue(radius, SR, Digits::Single) + u','
            + AngleValue(fields.start, Digits::Single) + u',' + AngleValue(fields.sweep, Digits::Single);
        if (continuing)
            arc += W(" < ") + ScaledValue(fields.speed, SV, Digits::Single);
        record.CmdText += u'\\' + lines + arc + CRLF;
        // Here the row's own wording ends the sequence, so the closing line can follow at once.
        // "no trippo" leaves out AMS, the wait for the end of the motion.
        if (!WordSearch::Holds(row, W("continuous to next")))
            record.CmdText += (WordSearch::Holds(row, W("no trippo")) ? W("VE;BGS") : W("VE;BGS;AMS")) + CRLF;
    }
    return record;
}

}  // namespace CircularMove

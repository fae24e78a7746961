/*
 * Converts a wait between three forms: the Wait values, the one or two rows that show it, and the
 * controller code. RowsOf and CodeText write from the values, ReadRows recovers them by searching
 * for fixed words, and RebuildStatement runs the reading and then the writing for a stored
 * statement. Any change to the wording in RowsOf therefore has to be matched in ReadRows and its
 * helpers. CodeText takes the scale for vector waits from the shared Waits() state, not from its
 * setup argument, so that state must hold the current VectorScaleOf result before a vector wait is
 * coded.
 */
#include "instructions/flow/WaitCondition.h"

#include "core/state/RunState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <QRegularExpression>

using namespace Basic;
using W = QLatin1String;

namespace WaitCondition {

namespace {

const QString CRLF = QStringLiteral("\r\n");
const QString Letters = QStringLiteral("XYZW");

QString letterOf(int axis)
{
    return axis >= 0 && axis < 4 ? QString(Letters.at(axis)) : QString();
}

// The row with a commented-out mark read as the plain one.
QString plain(const QString& row)
{
    QString text = row;
    // Only the slash goes: "#/Hold" becomes "#Hold", which the word searches then recognise.
    if (text.startsWith(W("#/")))
        text.remove(1, 1);
    return text;
}

// The trimmed text from `start` (1-based) to just before the next `endMark`.
QString upTo(const QString& row, int start, const QString& endMark)
{
    // InStr counts from 1 and gives 0 for no match, so a missing end mark yields an empty text,
    // not the rest of the row.
    const int end = InStr(start, row, endMark);
    if (start < 1 || end == 0)
        return QString();
    return Trim(Mid(row, start, end - start));
}

// The value after "passes ", "eaches " or "tance, ", up to the next blank.
QString valueOf(const QString& row)
{
    // The keys are word endings of 7 characters each, which is why one offset serves them all; a
    // new key must have the same length. "tance, " covers both the plain and the vector distance
    // rows. With "relative distance, 5 mm, of axis X" the result is "5".
    for (const char* key : {"passes ", "eaches ", "tance, "}) {
        const int at = InStr(row, QString::fromLatin1(key));
        if (at > 0) {
            const int start = at + 7;
            const int blank = InStr(start, row, QStringLiteral(" "));
            return Trim(blank == 0 ? Mid(row, start) : Mid(row, start, blank - start));
        }
    }
    return QString();
}

// The unit after the value: up to the next ".", or the next "," when that
// "." lies more than 5 characters on; "has" ends a vector distance's.
QString unitOf(const QString& row, bool vectorDistance)
{
    const QString value = valueOf(row);
    if (value.isEmpty())
        return QString();
    // The wording before the value holds no digit and no "@", so for a number or an "@" name the
    // first match is the value itself.
    const int valueAt = InStr(row, value);
    const int blank = InStr(valueAt, row, QStringLiteral(" "));
    if (blank == 0)
        return QString();
    const int start = blank + 1;
    // The vector distance row has no comma after its unit: in "distance, 5 mm has reached." only
    // "has" marks the end.
    if (vectorDistance)
        return upTo(row, start, QStringLiteral("has"));
    const int point = InStr(start, row, QStringLiteral("."));
    // "passes 5 mm." has its period 2 characters on and gives "mm". In "5 mm, of axis X has
    // reached." the period is far off, so the comma ends the unit.
    if (point != 0 && point - start <= 5)
        return Trim(Mid(row, start, point - start));
    return upTo(row, start, QStringLiteral(","));
}

int axisOf(const QString& row)
{
    const int at = InStr(row, QStringLiteral("axis"));
    if (at == 0)
        return -1;
    // Skips "axis " and takes two characters, so "X " trims to "X" and gives 0. A longer word
    // leaves two letters and is refused with -1.
    const QString letter = Trim(Mid(row, at + 5, 2));
    return letter.size() == 1 ? int(Letters.indexOf(letter)) : -1;
}

QString commasBefore(int axis)
{
    // Each comma skips one axis position in the argument list: axis 2 (Z) gives ",,", and -1 gives
    // none.
    return QString(qMax(axis, 0), u',');
}

// A position value times its scale: a variable as its name, "*" and the
// scale; a number as the double-precision product.
QString product(const QString& value, float scale)
{
    if (IsVariable(value))
        return VariableName(value) + u'*' + SingleText(scale);
    // The float scale is widened first, so the multiplication itself is done in double precision.
    return DoubleText(Val(value) * double(scale));
}

// A speed times its scale, cut down to a whole count.
QString speedCount(const QString& value, float scale)
{
    // A variable's value is not known here, so its product stays an expression and is not cut to a
    // whole count.
    if (IsVariable(value))
        return VariableName(value) + u'*' + SingleText(scale);
    return DoubleText(WholeCount(Val(value) * double(scale), WholeRule::Down, Operands::Single));
}

QString motionEnding(const Wait& wait)
{
    const bool several = wait.letters.size() > 1;
    // Tested before "S", so the in-position wording wins when both are set. ReadRows relies on the
    // word "position" occurring in these two endings only.
    if (wait.inPosition)
        return several ? W(" axes is completed and the encoder reaches or passes the specified position.")
                       : W(" axis is completed and the encoder reaches or passes the specified position.");
    if (wait.letters.contains(u'S'))
        return QStringLiteral(" sequence is completed.");
    return several ? QStringLiteral(" axes is completed.") : QStringLiteral(" axis is completed.");
}

bool bothTimesZero(const Wait& wait)
{
    // Compared as numbers, so differently typed zeros count alike. RowsOf and CodeText both ask
    // here, which keeps the number of rows and code lines in step.
    return Val(wait.refTime) == 0 && Val(wait.waitTime) == 0;
}

QString clockTitle(const Wait& wait)
{
    return W("#At time - reference time is ") + wait.refTime + W(" ms.");
}

}  // namespace

WaitState& Waits()
{
    return RunStateOf<WaitState>();
}

float VectorScaleOf(const AxisSetupTable& setup)
{
    return setup.CntlrScale[1] < setup.CntlrScale[0] ? setup.CntlrScale[1] : setup.CntlrScale[0];
}

// Yields one row, or two for a speed and for a clock whose times are not both zero. Continuation
// rows begin with blanks and "~", the mark OwnsContinuation looks for.
QStringList RowsOf(const Wait& w)
{
    const QString A = letterOf(w.axis);
    const QString vu = w.value + u' ' + w.unit;
    switch (w.type) {
    case Type::Position:
        switch (w.trip) {
        case Trip::Forward:
            return {W("#Hold execution until forward motion to axis ") + A + W(" position passes ") + vu + u'.'};
        case Trip::Reverse:
            return {W("#Hold execution until reverse motion to axis ") + A + W(" position passes ") + vu + u'.'};
        case Trip::Absolute:
            return {W("#Hold execution until absolute position of axis ") + A + W(" passes ") + vu + u'.'};
        case Trip::StartOfMove:
            return {W("#Hold execution until relative distance, ") + vu + W(", of axis ") + A + W(" has reached.")};
        case Trip::LastTrippoint:
            return {W("#Hold execution until distance, ") + vu + W(", of axis ") + A
                    + W(" from last distance trippoint has reached.")};
        case Trip::VectorDistance:
            return {W("#Hold execution until relative vector distance, ") + vu + W(" has reached.")};
        }
        break;
    case Type::Speed:
        if (w.vector)
            return {QStringLiteral("#At speed."), W("   ~ Hold execution until vector speed reaches ") + vu + u'.'};
        return {QStringLiteral("#At speed."),
                W("   ~ Hold execution until speed of axis ") + A + W(" reaches ") + vu + u'.'};
    case Type::Clock:
        if (bothTimesZero(w))
            return {clockTitle(w)};
        return {clockTitle(w), W("   ~ Wait ") + w.waitTime + W(" ms after reference time.")};
    case Type::Motion:
        return {W("#Wait until motion of ") + w.letters + motionEnding(w)};
    case Type::Input:
        return {W("#Wait until input port #") + w.input + W(" goes ") + (w.low ? W("LOW") : W("HIGH")) + u'.'};
    }
    return {};
}

QString CodeText(const Wait& w, const AxisSetupTable& setup)
{
    // Without a valid axis the scale is 0, which also keeps the index inside the table.
    const float axisScale = w.axis >= 0 && w.axis < 4 ? setup.CntlrScale[std::size_t(w.axis)] : 0.0f;
    const float vectorScale = Waits().ScratchVectorScale;
    const QString A = letterOf(w.axis);
    QString first, second;
    switch (w.type) {
    case Type::Position: {
        // Indexed by Trip, so the order must follow the enum. VectorDistance, the sixth value, has
        // no entry and is handled before the lookup. Forward on X with value 2 and scale 1000
        // gives "MFX=2000".
        static const char* const codes[] = {"MF", "MR", "AP", "AD", "AR"};
        if (w.trip == Trip::VectorDistance)
            first = W("AV ") + product(w.value, vectorScale);
        else
            first = QString::fromLatin1(codes[int(w.trip)]) + A + u'=' + product(w.value, axisScale);
        break;
    }
    case Type::Speed:
        // The speed is set first and then waited for. Axis Z with value 2.5 and scale 1000 gives
        // "%SP ,,2500" and then "\AS Z".
        if (!w.value.isEmpty())
            first = w.vector ? W("VS ") + speedCount(w.value, vectorScale)
                             : W("SP ") + commasBefore(w.axis) + speedCount(w.value, axisScale);
        second = w.vector ? QStringLiteral("AS S") : W("AS ") + A;
        // With no speed to set, the "AS" line comes first and so carries both the "%" and the
        // backslash.
        if (first.isEmpty())
            return W("%\\") + second + CRLF;
        break;
    case Type::Clock:
        if (bothTimesZero(w)) {
            first = QStringLiteral("AT 0");
        } else {
            // The reference time is coded as typed, followed by the wait: 0 and 100 give "%AT 0"
            // and "\AT 100".
            first = W("AT ") + w.refTime;
            second = W("AT ") + w.waitTime;
        }
        break;
    case Type::Motion:
        first = (w.inPosition ? W("MC ") : W("AM ")) + w.letters;
        break;
    case Type::Input:
        // A minus sign before the port number stands for LOW: port 3 gives "AI -3", or "AI 3" for
        // HIGH.
        first = (w.low ? W("AI -") : W("AI ")) + w.input;
        break;
    }
    QString code = u'%' + first + CRLF;
    if (!second.isEmpty())
        code += u'\\' + second + CRLF;
    return code;
}

bool OwnsContinuation(const QString& title, const QString& below)
{
    const QString t = plain(title);
    // The title is read through plain(), so a commented-out statement keeps its second row. Titles
    // with "#Hold" are ruled out because position waits have one row.
    const bool twoRowKind = (WordSearch::Holds(t, W("speed ")) || WordSearch::Holds(t, W("#At"))) && !WordSearch::Holds(t, W("#Hold"));
    return twoRowKind && LTrim(below).startsWith(u'~');
}

Wait ReadRows(const QString& titleRow, const QString& continuation)
{
    const QString title = plain(titleRow);
    Wait w;
    // The tests are not exclusive and the last match wins, so their order matters: "#At time"
    // first counts as Speed and is then corrected to Clock. "until motion" is searched in full
    // because position rows also say "forward motion". A title that matches nothing stays Position
    // with the Absolute trip.
    if (WordSearch::Holds(title, W("#Hold")))
        w.type = Type::Position;
    if (WordSearch::Holds(title, W("speed ")) || WordSearch::Holds(title, W("#At")))
        w.type = Type::Speed;
    if (WordSearch::Holds(title, W("time")))
        w.type = Type::Clock;
    if (WordSearch::Holds(title, W("until motion")))
        w.type = Type::Motion;
    if (WordSearch::Holds(title, W("input")))
        w.type = Type::Input;

    switch (w.type) {
    case Type::Position:
        if (WordSearch::Holds(title, W("forward")))
            w.trip = Trip::Forward;
        else if (WordSearch::Holds(title, W("reverse")))
            w.trip = Trip::Reverse;
        else if (WordSearch::Holds(title, W("absolute")))
            w.trip = Trip::Absolute;
        else if (WordSearch::Holds(title, W("relative vector")))
            w.trip = Trip::VectorDistance;
        else if (WordSearch::Holds(title, W("relative distance")))
            w.trip = Trip::StartOfMove;
        else if (WordSearch::Holds(title, W("from last")))
            w.trip = Trip::LastTrippoint;
        w.value = valueOf(title);
        w.unit = unitOf(title, w.trip == Trip::VectorDistance);
        if (w.trip != Trip::VectorDistance)
            w.axis = axisOf(title);
        break;
    case Type::Speed:
        // The speed title is only "#At speed.", so everything is read from the second row. A
        // vector row names no axis and leaves -1.
        w.value = valueOf(continuation);
        w.unit = unitOf(continuation, false);
        w.axis = axisOf(continuation);
        w.vector = WordSearch::Holds(continuation, W("vecto"));
        break;
    case Type::Clock: {
        const int is = InStr(title, QStringLiteral("is"));
        // The offset 3 steps over "is ": "reference time is 500 ms." gives "500".
        w.refTime = is == 0 ? QString() : upTo(title, is + 3, QStringLiteral("ms"));
        const int wait = InStr(continuation, QStringLiteral("Wait "));
        w.waitTime = wait == 0 ? QString() : upTo(continuation, wait + 5, QStringLiteral("ms"));
        break;
    }
    case Type::Motion: {
        w.inPosition = WordSearch::Holds(title, W("position"));
        const int of = InStr(title, QStringLiteral("of"));
        QString letters;
        // The first closing word found ends the letters: "motion of XY axes" gives "XY". These
        // words must stay those that motionEnding writes.
        for (const char* end : {"axes", "axis", "sequence"}) {
            if (of > 0 && InStr(of + 3, title, QString::fromLatin1(end)) > 0) {
                letters = upTo(title, of + 3, QString::fromLatin1(end));
                break;
            }
        }
        // Blanks and other stray characters are dropped, so the letters can go straight into the
        // code.
        for (QChar ch : letters)
            if (QStringLiteral("XYZWS").contains(ch))
                w.letters += ch;
        break;
    }
    case Type::Input: {
        const int port = InStr(title, QStringLiteral("port #"));
        w.input = port == 0 ? QString() : upTo(title, port + 6, QStringLiteral("goes"));
        const int goes = InStr(title, QStringLiteral("goes"));
        // Only an exact "LOW" sets the flag; a missing or different word reads as HIGH.
        w.low = goes > 0 && upTo(title, goes + 5, QStringLiteral(".")) == W("LOW");
        break;
    }
    }
    return w;
}

ProgStatement RebuildStatement(const QString& title, const QString& continuation)
{
    ProgStatement record;
    record.InstType = Kind;
    const bool twoRows = !continuation.isEmpty();
    record.NumLines = twoRows ? 2 : 1;
    record.StmtText = title + continuation;
    // A commented-out statement keeps its stored rows and their count and gets no code.
    if (title.startsWith(W("#/")))
        return record;
    const Wait w = ReadRows(title, continuation);
    switch (w.type) {
    case Type::Clock:
        // The rows are written anew because their number can change: a stored pair with both times
        // 0 shrinks to the title alone, and NumLines has to follow.
        record.StmtText = RowsOf(w).join(QString());
        record.NumLines = qint16(RowsOf(w).size());
        break;
    case Type::Motion:
        // Without a letter there is no motion to wait for, so the stored text stays and no code is
        // made.
        if (w.letters.isEmpty())
            return record;
        record.StmtText = RowsOf(w).join(QString());
        break;
    case Type::Speed:
        // The value, unit and axis stand in the second row, so a lone title has nothing to code.
        if (!twoRows)
            return record;
        break;
    default:
        break;
    }
    record.CmdText = CodeText(w, AxisSetup());
    return record;
}

bool IsValueText(const QString& text)
{
    // Accepts "5.", ".5", "-3" and "@Speed1"; refuses an empty text, a lone "." and exponents such
    // as "1e3".
    static const QRegularExpression form(QStringLiteral("^([-+]?(\\d+\\.?\\d*|\\.\\d+)|@[A-Za-z][A-Za-z0-9]*)$"));
    return form.match(text).hasMatch();
}

bool IsTimeText(const QString& text)
{
    // Leading zeros are refused here, not removed: "0" passes and "007" fails. Ten digits at most
    // fit the conversion, after which the limit turns away values such as 2000000001.
    static const QRegularExpression form(QStringLiteral("^(0|[1-9]\\d{0,9})$"));
    return form.match(text).hasMatch() && text.toLongLong() <= 2000000000LL;
}

}  // namespace WaitCondition

#include "program/model/ListConversions.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "program/model/MarkedText.h"

using namespace Basic;

namespace {

// Whether `text` holds the (never empty) `find`.
bool has(const QString& text, const char* find)
{
    return WordSearch::Holds(text, QLatin1String(find));
}

// Whether `rest`, the text of the statement from one of its rows on (its final
// blanks cut), holds `word`: it does when the word's last place in the whole
// text lies in it. That place is looked for once per statement, so no row
// searches all the rows after it.
bool restHolds(const ListedStatement& st, const QString& rest, QLatin1String word, qsizetype& fromEnd)
{
    if (fromEnd == SegmentState::kNotLookedFor) {
        qsizetype end = st.S.size();
        while (end > 0 && st.S.at(end - 1) == u' ')
            --end;
        const qsizetype last = st.S.lastIndexOf(word);
        fromEnd = last < 0 ? -1 : end - last;
    }
    return fromEnd >= 0 && fromEnd <= rest.size();
}

int at(const QString& text, const char* find, int start = 1)
{
    return InStr(start, text, QString::fromLatin1(find));
}

// The operands of command XX in the code: after the two letters and the next
// character, up to the code's last two characters, trimmed.
QString operands(const QString& C, const char* command)
{
    const int place = at(C, command);
    return Trim(Mid(C, place + 3, Len(C) - place - 4));
}

// The text after the two letters of a command (and a blank), up to the two
// characters before the command at `nextPlace`.
QString valuesUpTo(const QString& C, int place, int nextPlace)
{
    return Mid(C, place + 3, nextPlace - 2 - (place + 3));
}

// The text after the two letters of a command (and a blank), up to the code's
// last two characters.
QString valuesToEnd(const QString& C, int place)
{
    return Mid(C, place + 3, Len(C) - 2 - (place + 3) + 1);
}

// S from p up to before its first ".", trimmed; S when it has no ".".
QString upToFirstDot(const ListedStatement& st)
{
    const int dot = at(st.S, ".");
    return dot > 0 ? Trim(Mid(st.S, st.p, dot - st.p)) : st.S;
}

// A text without its final "." (unchanged when it has none): older files
// store some titles with it and some without, and a title loses no letter.
QString withoutFinalDot(const QString& text)
{
    return text.endsWith(u'.') ? Left(text, Len(text) - 1) : text;
}

// S from p without its final ".", trimmed.
QString sTrimmed(const ListedStatement& st)
{
    return Trim(withoutFinalDot(Mid(st.S, st.p)));
}

// The old electronic CAM definition lists its commands as "E" code lines.
QString camCommandList(const QString& C)
{
    const QString commands = Left(C, at(C, "EB") - 1);
    QString list;
    for (int place = at(commands, "E", 4); place > 0;) {
        const int next = at(commands, "E", place + 3);
        const QString piece =
            next > 0 ? Mid(commands, place, next - 2 - place) : Mid(commands, place, Len(commands) - 2 - place + 1);
        if (!list.isEmpty())
            list += QStringLiteral("  ");
        list += Trim(piece);
        place = next;
    }
    return list + u' ';
}

}  // namespace

bool convertTitle(ListedStatement& st)
{
    const QString& S = st.S;
    const QString& C = st.C;
    QString& title = st.title;
    bool rebuilt = false;
    const bool config = st.L == -1;
    MarkedText marks(S);

    // The rows of today's wording ("#Configure Communication Interrupt, ...",
    // a torque limit already ending in "Configuration.") are no older form:
    // converting them again would garble them.
    if (marks.has("#Configure Communication Interrupt") && !marks.has("#Configure Communication Interrupt,")
        && (at(S, ".") < 77)) {
        const int port1 = at(S, "Port");
        const QString a = Trim(Mid(S, port1, at(S, ".", port1) - 1 - port1));
        const int port2 = at(S, "Port", port1 + 1);
        const QString b = Trim(Mid(S, port2, at(S, ".", port2) - 1 - port2));
        const int dot1 = at(S, ".");
        const int dot2 = at(S, ".", dot1 + 1);
        const int dot3 = at(S, ".", dot2 + 1);
        const QString c = Trim(dot3 > 0 ? Mid(S, dot2 + 1, dot3 - dot2 - 1) : Mid(S, dot2 + 1, Len(S) - dot2 - 1));
        title = QStringLiteral("#Configure Communication Interrupt, ") + a + QStringLiteral(", ") + b
            + QStringLiteral(", ") + c + u'.';
        if (config && !marks.has("Configuration."))
            title += QStringLiteral(" Configuration.");
    }
    if (config && !marks.has("Configuration.") && (marks.has("Set Arm Latch") || marks.has("#Configure Port"))) {
        title = upToFirstDot(st) + QStringLiteral(" Configuration.");
        rebuilt = true;
    }
    if (config && marks.has("#Label #") && !marks.has("configuration")) {
        title = sTrimmed(st) + QStringLiteral(" configuration.");
        rebuilt = true;
    }
    if (marks.has("#Variable Input"))
        title = QStringLiteral("#User Interface.");
    if (has(title, "#Disable Electronic Gearing") && !has(title, ")")) {
        const int gr = at(C, "\\GR");
        title = upToFirstDot(st) + u'(' + Trim(Mid(C, gr + 4, Len(C) - 2 - (gr + 4) + 1)) + QStringLiteral(").");
        rebuilt = true;
    }
    if (has(title, "#Single Axis Move") && has(C, "BG") && !has(C, ";AM") && !marks.has("no trippoint")) {
        st.S += QStringLiteral("no trippoint.");
        marks.mark(S);
    }
    if (has(title, "#Configure Switches") && Len(title) == 20) {
        const int comma = at(C, ",");
        title = QStringLiteral("#Configure Switches ") + Trim(Mid(C, comma + 3, Len(C) - 2 - (comma + 3) + 1)) + u'.';
        rebuilt = true;
    }
    if (Len(title) == 44 && marks.has("by logical expression")) {
        const int comma = at(C, ",");
        title = S + u' ' + Trim(Mid(C, comma + 1, Len(C) - 2 - comma)) + u'.';
        rebuilt = true;
    }
    if (marks.has("#Define Electronic CAM") && !marks.has(")")) {
        st.S = Trim(Mid(S, st.p, at(S, ".") - st.p));
        marks.mark(S);
        if (has(st.S, "#Define Electronic CAM:"))
            title = st.S + u'(' + camCommandList(C) + QStringLiteral(").");
    }
    if (marks.has("#Electronic CAM ") && at(S, "(", at(S, "(s)") + 3) == 0) {
        const int to = at(S, "to", st.p);
        int values = at(C, "EG");
        if (values == 0)
            values = at(C, "EQ");
        title = Trim(Mid(S, st.p, to - st.p)) + QStringLiteral(" (") + Trim(Mid(C, values + 2, Len(C) - values - 3))
            + QStringLiteral(") ") + Trim(Mid(S, to)) + u'.';
        rebuilt = true;
    }
    if (marks.has("#Configure Dual Loop") && !marks.has("(")) {
        title = sTrimmed(st) + QStringLiteral(" (") + operands(C, "DV") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Configure Dedicated Inputs") && !marks.has("(")) {
        const int cn = at(C, "CN");
        title = sTrimmed(st) + QStringLiteral(" (") + Trim(Mid(C, cn + 2, Len(C) - cn - 3)) + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Configure Motor Type") && !marks.has("(")) {
        if (!marks.has("Motor OFF")) {
            title = QStringLiteral("#Configure motor type  (") + operands(C, "MT") + QStringLiteral(").");
            rebuilt = true;
        } else {
            const int mt = at(C, "MT");
            title = Trim(Mid(S, st.p, at(S, "~") - st.p)) + QStringLiteral(" (")
                + Trim(Mid(C, mt + 3, at(C, "\r\n") - (mt + 3))) + QStringLiteral(").");
        }
    }
    if (marks.has("#Disable Drive ") || (marks.has("#Enable Drive ") && !marks.has("("))) {
        if (marks.has("#Enable Drive ")) {
            const int percent = at(C, "%");
            const QString letters = Mid(C, percent + 1, 2);
            const QString rest = Trim(Mid(C, percent + 3, Len(C) - 2 - (percent + 3) + 1));
            if (letters == QLatin1String("SH"))
                title = QStringLiteral("#Enable Drive (High Output) - ") + rest + u'.';
            else if (letters == QLatin1String("MO"))
                title = QStringLiteral("#Enable Drive (Low Output) - ") + rest + u'.';
        }
        if (config) {
            title = Trim(title);
            if (!has(title, "Configuration"))
                title += QStringLiteral(" Configuration.");
        }
        rebuilt = true;
    }
    if (marks.has("#Set Velocity & Acceleration Feedforward Gains") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + valuesUpTo(C, at(C, "FV"), at(C, "FA")) + QStringLiteral(") (")
            + operands(C, "FA") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set Bias Voltage in Motor Command Output") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + operands(C, "OF") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set PID Gains") && !marks.has("(")) {
        const int kp = at(C, "KP");
        const int ki = at(C, "KI");
        const int kd = at(C, "KD");
        title = sTrimmed(st) + QStringLiteral(" (") + valuesUpTo(C, kp, ki) + QStringLiteral(" ) (")
            + valuesUpTo(C, ki, kd) + QStringLiteral(") (") + valuesToEnd(C, kd) + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set Error Limit") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + operands(C, "ER")
            + (config ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
        rebuilt = true;
    }
    if (marks.has("#Configure Position Format") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + operands(C, "PF") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set Voltage Limit For Integrator Output") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + operands(C, "IL") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Shut Motor Off upon Error") && !marks.has("(")) {
        title = sTrimmed(st) + QStringLiteral(" (") + operands(C, "OE") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set Software Position Limit") && !marks.has("(")) {
        title = withoutFinalDot(S) + QStringLiteral(" (") + valuesUpTo(C, at(C, "FL"), at(C, "BL")) + QStringLiteral(") (")
            + operands(C, "BL") + QStringLiteral(").");
        rebuilt = true;
    }
    if (marks.has("#Set Voltage Limit on Motor Command Output") && config && !marks.has("Configuration")) {
        title = sTrimmed(st) + QStringLiteral("Configuration.");
        st.configOpen = true;
        rebuilt = true;
    }
    return rebuilt;
}

namespace {

// The plane of a circular move: the title's first word after its "#".
QString plane(const QString& title)
{
    const int hash = InStr(title, QStringLiteral("#"));
    const int blank = InStr(hash, title, QStringLiteral(" "));
    return blank > 0 ? Mid(title, hash + 1, blank - hash - 1) : Mid(title, hash + 1);
}

int firstCommand(const QString& C, int start, bool* circle)
{
    if (const int vp = at(C, "VP", start))
        return vp;
    if (const int li = at(C, "LI", start))
        return li;
    const int cr = at(C, "CR", start);
    if (cr > 0 && circle)
        *circle = true;
    return cr;
}

// Where the segment of a vector-move row ends: whether it ends its move, by
// the BGS and the next command after the segment's own command; keeps the
// circle mark and the next command in `seg`.
bool segmentEndsMove(const ListedStatement& st, const QString& S, bool lastRow, SegmentState& seg)
{
    const int command = seg.segment == 0 ? firstCommand(st.C, 1, &seg.circleMark) : seg.next;
    if (restHolds(st, S, QLatin1String("Radius"), seg.radiusFromEnd))
        seg.circleMark = true;
    const int from = command + 2;
    const int bgs = at(st.C, "BGS", from);
    const int next = firstCommand(st.C, from, nullptr);
    seg.next = next;
    ++seg.segment;
    return bgs > 0 && (next > bgs || (lastRow && next == 0));
}

// A linear row from its "Axis" on, without its last character.
QString linearRow(const QString& row)
{
    const int axis = InStr(row, QStringLiteral("Axis"));
    return axis > 0 ? QStringLiteral("   ~ Linear, ") + Trim(Mid(row, axis, Len(row) - axis)) : row;
}

QString vectorMove(const ListedStatement& st, const QString& S, QString row, bool lastRow, bool linear,
                   SegmentState& seg)
{
    const int tilde = InStr(row, QStringLiteral("~"));
    row = QStringLiteral("   ") + Trim(Mid(row, tilde, Len(row) - tilde)) + QStringLiteral(", ");
    const bool endsMove = segmentEndsMove(st, S, lastRow, seg);
    if (seg.circleMark) {
        row += QStringLiteral(" Axis ") + plane(st.title)
            + (endsMove ? QStringLiteral(", continuous from last 2D vector move.")
                        : QStringLiteral(", continuous from last 2D vector move, continuous to next."));
        seg.circleMark = false;
    } else {
        row += endsMove ? QStringLiteral(" continuous from last module move.")
                        : QStringLiteral(" continuous from last module move, continuous to next.");
    }
    return linear ? linearRow(row) : row;
}

// The shorter endings of an older vector-move row that does not continue a
// move: its plane after a circle, and whether it runs on into the next move.
QString olderVectorMove(const ListedStatement& st, const QString& S, QString row, bool lastRow, bool linear,
                        SegmentState& seg)
{
    const bool endsMove = segmentEndsMove(st, S, lastRow, seg);
    const int tilde = InStr(row, QStringLiteral("~"));
    const QString base = QStringLiteral("   ") + Trim(Mid(row, tilde, Len(row) - tilde));
    if (seg.circleMark) {
        row = base + QStringLiteral(" Axis ") + plane(st.title)
            + (endsMove ? QStringLiteral(".") : QStringLiteral(",  continuous to next."));
        seg.circleMark = false;
    } else if (!endsMove) {
        row = base + QStringLiteral(" continuous to next.");
    }
    return linear ? linearRow(row) : row;
}

}  // namespace

QString convertRow(const ListedStatement& st, const QString& S, QString row, bool lastRow, SegmentState& seg)
{
    const QString& title = st.title;
    const QString& C = st.C;

    const auto r1 = [&] {
        if (has(title, "#Single Axis Move") && !restHolds(st, S, QLatin1String("~ jog"), seg.jogFromEnd)) {
            const int comma = at(S, ",");
            const int nextRow = at(S, "~", comma);
            const QString piece =
                lastRow || nextRow == 0 ? Mid(S, comma - 1) : Mid(S, comma - 1, nextRow - 2 - (comma - 1));
            row = QStringLiteral("   ~ jog, Axis ") + Trim(piece);
        }
    };
    // The rows these dialogs write end in "Configuration." already; only an
    // older row without it gets it, so that the rows do not grow with every
    // open.
    const auto r2 = [&] {
        if ((has(title, "#Define Position") || has(title, "#Configure Encoder")) && !has(title, "Configuration.")
            && st.L == -1 && !has(row, "Configuration"))
            row += QStringLiteral(" Configuration.");
    };
    const auto r3 = [&] {
        if (has(title, "#Electronic Gearing") && !has(title, "Commanded Position") && has(C, "GA C"))
            row += QStringLiteral("Commanded Position.");
    };
    const auto r4 = [&] {
        const bool circular = has(title, "#XY Circular Move") || has(title, "#YX Circular Move");
        const bool linear = has(title, "Linear Interpolation, Incremental Displacement");
        if (has(row, "~/") || (!circular && !linear))
            return;
        if (st.codeContinuesMove && ((circular && !has(row, "Axis")) || (linear && !has(row, "continuous"))))
            row = vectorMove(st, S, row, lastRow, linear, seg);
        else if (circular ? !has(row, "Axis") : !has(row, "~ Linear"))
            // Rows of the current wording name their plane or begin "~ Linear"
            // and stay as they are.
            row = olderVectorMove(st, S, row, lastRow, linear, seg);
    };
    const auto r5 = [&] {
        if (has(title, "#Tangent Motion") && !has(S, "TN")) {
            const int tn = at(C, "TN");
            const int comma = at(C, ",", tn);
            const double scale = Val(Mid(C, tn + 2, comma - tn - 2)) * 360;
            row += QStringLiteral(", TNScale ") + Format(scale, QStringLiteral("####.####"))
                + QStringLiteral(", TNOffset ") + Mid(C, comma + 1, Len(C) - comma - 1).trimmed() + u'.';
        }
    };
    const auto r6 = [&] {
        if (has(title, "#Motion Parameters") && !has(row, "~ Parameters")) {
            const int tilde = InStr(row, QStringLiteral("~"));
            row = QStringLiteral("   ~ Parameters: ") + Trim(Mid(row, tilde + 1, Len(row) - tilde - 1)) + u'.';
        }
    };

    if (!lastRow) {
        r1();
        r2();
        r3();
        r4();
        r6();
    } else {
        r1();
        r2();
        r4();
        r5();
        r3();
        r6();
    }
    return row;
}

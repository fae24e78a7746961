/*
 * Builds the program texts that the tuning windows download: the gain search as a list of lines,
 * and a back-and-forth move as one text. The search is kept once, for X, and rewritten line by
 * line for the other axes. The axis number indexes the letters without a check, so callers must
 * keep it within 0 to 3.
 */
#include "tune/rules/TuneProgram.h"

#include <QString>

namespace {

const char* const AxisLetters = "XYZW";

// The program for X; the other axes follow from it.
const char* const XProgram[] = {
    "#GENTUNE", "SP100000", "AC10000000", "DC10000000", "KI0", "P=1", "D=10", "DFAIL=0", "BP=0",
    "BD=0", "RD=1.4", "L=500", "#LD", "D=D*RD", "JP#TESTKI,D>4095", "KDD", "RP=1.4", "PFAIL=0",
    "#LP", "P=P*RP", "JP#LD,P>1000", "KPP", "#TEST", "PR-L", "BGX", "AMX", "WT50", "PRL", "BGX",
    "AMX", "C=0", "N=0", "PN=_TPX", "#MAX", "PMAX=PN", "N=N+1", "JP#FAIL,N=4", "#LMAX", "C=C+1",
    "JP#GOOD,C=200", "PN=_TPX", "JP#MIN,PN<PMAX-1", "JP#LMAX,PN=PMAX-1", "PMAX=PN", "JP#LMAX",
    "#MIN", "N=N+1", "JP#FAIL,N=4", "PMIN=PN", "#LMIN", "C=C+1", "JP#GOOD,C=200", "PN=_TPX",
    "JP#MAX,PN>PMIN+1", "JP#LMIN,PN=PMIN+1", "PMIN=PN", "JP#LMIN", "#GOOD", "JP#LP", "#FAIL",
    "JP#LASTP,PFAIL=1", "PFAIL=1", "RP=1.1", "P=P/1.4", "JP#LP", "#LASTP", "P=P/RP",
    "JP#NOBEST,P<BP", "BP=P", "BD=D", "DFAIL=0", "RD=1.4", "P=P/3.8", "JP#LD", "#NOBEST",
    "DFAIL=DFAIL+1", "P=P/4", "RD=1.1", "JP#LD,DFAIL<3", "#TESTKI ; KDBD", "KP0", "WT500", "KPBP",
    "I=.25", "#LI", "I=I*1.25", "JP#FAILI,I>_KPX", "JP#FAILI,I>40", "KII", "#MOVEI", "PR-L", "BGX",
    "AMX", "WT50", "PRL", "BGX", "AMX", "C=0", "N=0", "PN=_TPX", "#MAXI", "PMAX=PN", "N=N+1",
    "JP#FAILI,N=7", "#LMAXI", "C=C+1", "JP#GOODI,C=200", "PN=_TPX", "JP#MINI,PN<PMAX-2",
    "JP#LMAXI,PN=PMAX-1", "PMAX=PN", "JP#LMAXI", "#MINI", "N=N+1", "JP#FAILI,N=7", "PMIN=PN",
    "#LMINI", "C=C+1", "JP#GOODI,C=200", "PN=_TPX", "JP#MAXI,PN>PMIN+2", "JP#LMINI,PN=PMIN+1",
    "PMIN=PN", "JP#LMINI", "#GOODI", "JP#LI", "#FAILI", "I=I*.8", "JP#EE,I>1", "KI0", "#EE", "EN",
};

const char* const CommaMnemonics[] = {"SP", "AC", "DC", "KI", "KD", "KP", "PR"};

QString commas(int axis)
{
    // The commas skip the axes before this one: axis 2 turns SP100000 into SP,,100000, and axis 0
    // needs none.
    return QString(axis, ',');
}

// A line that begins with a per-axis mnemonic takes the axis' commas after
// it; the axis actions and operands take its letter.
QString forAxis(const QString& line, int axis)
{
    const QString letter(QChar(AxisLetters[axis]));
    // The cut at 2 relies on every mnemonic having two letters; KDD becomes KD,D for axis 1.
    for (const char* mnemonic : CommaMnemonics)
        if (line.startsWith(mnemonic))
            return mnemonic + commas(axis) + line.mid(2);
    QString result = line;
    // Only these four names are replaced, not each X, as that would break names such as PMAX and
    // #MAX. PN=_TPX becomes PN=_TPY for axis 1.
    for (const char* operand : {"BGX", "AMX", "_TPX", "_KPX"})
        result.replace(operand, QString(operand).chopped(1) + letter);
    return result;
}

} // namespace

QStringList GenTuneProgram(int axis)
{
    QStringList lines;
    for (const char* line : XProgram) {
        // This line holds two commands, and forAxis looks for a mnemonic at the start only, so it
        // is split to give KD its commas.
        if (axis > 0 && QString(line) == "#TESTKI ; KDBD") {
            lines << "#TESTKI" << "KD" + commas(axis) + "BD";
            continue;
        }
        lines << (axis > 0 ? forAxis(line, axis) : QString(line));
    }
    return lines;
}

QString ManualProgram(int axis)
{
    const QString letter(QChar(AxisLetters[axis]));
    const QString c = commas(axis);
    // JP #A repeats the moves without end, so the program runs until it is halted from outside.
    // STEPS must be set in the controller before the start.
    const QStringList lines = {"#MANUAL", "SP" + c + "256000", "AC" + c + "256000", "DC" + c + "256000", "#A",
                               "PR " + c + "STEPS", "BG" + letter, "AM" + letter, "WT200", "PR " + c + "-STEPS",
                               "BG" + letter, "AM" + letter, "WT200", "JP #A", "EN"};
    return lines.join("\r\n") + "\r\n";
}

/*
 * Writes, reads and rebuilds the rows that open and close controller subroutines. An option is the
 * choice made for a row, and a digit is the kind of routine, which links an opening row to the
 * ends that suit it. Opening rows yield a digit, EndChoiceFor turns that digit into the allowed
 * end options, and the row and code functions turn an option into text. The rebuild functions work
 * from stored rows alone, so their search texts must follow the row wording.
 */
#include "instructions/flow/Routines.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <array>

using W = QLatin1String;

namespace Routines {
namespace {

// The table index is the option less 1, since option 0 is the subroutine with a name of its own.
struct Automatic {
    const char* row;
    const char* label;
};
// Options 1 to 5.
constexpr std::array<Automatic, 5> AutomaticRoutines = {{
    {"#Subroutine interrupt [ININT].", "ININT"},
    {"#Subroutine in_position [MCTIME].", "MCTIME"},
    {"#Subroutine position error [POSERR].", "POSERR"},
    {"#Subroutine limit switch [LIMSWI].", "LIMSWI"},
    {"#Subroutine communication interrupt [COMINT].", "COMINT"},
}};

// The routine key of each automatic routine's row, in option order.
constexpr std::array<const char*, 5> AutomaticKeys = {
    "#Subroutine interrupt", "#Subroutine in_position", "#Subroutine position error", "#Subroutine limit switch",
    "#Subroutine communication interrupt"};

// The endings that tell the four COMINT rows apart. ComintCodes and the rows in ComintEndRow use
// the same order, so the index is the COMINT option in all three.
constexpr std::array<const char*, ComintEndOptions> ComintEnds = {
    "without restoring trippoint and interrupt.", "restore interrupt without restoring trippoint.",
    "restore trippoint without restoring interrupt.", "restoring trippoint and interrupt."};
// The first figure is 1 where the trippoint is restored, the second where the interrupt is.
constexpr std::array<const char*, ComintEndOptions> ComintCodes = {"%EN0,0", "%EN0,1", "%EN1,0", "%EN1,1"};

QString errorRoutineStem(int digit)
{
    switch (digit) {
    case Poserr:
        return QStringLiteral("#End of Position Error Subroutine");
    case Limswi:
        return QStringLiteral("#End of Limit Switch Subroutine");
    // The default covers Mctime and any digit without a case of its own.
    default:
        return QStringLiteral("#End of In_Position Subroutine");
    }
}

int comintOptionOf(const QString& row)
{
    // The order of the tests matters: "without restoring trippoint and interrupt." also contains
    // the last ending, "restoring trippoint and interrupt.", so option 0 has to be tried before
    // option 3.
    for (int i = 0; i < ComintEndOptions; ++i)
        if (row.contains(W(ComintEnds[std::size_t(i)])))
            return i;
    return -1;
}

}  // namespace

QString SubroutineRow(int option, const QString& name)
{
    // Option 0 and options out of range use the given name; for the automatic routines the name is
    // ignored.
    if (option <= 0 || option >= SubroutineOptions)
        return QStringLiteral("#Subroutine [") + name + QStringLiteral("].");
    return QString::fromLatin1(AutomaticRoutines[std::size_t(option - 1)].row);
}

QString SubroutineCode(int option, const QString& name)
{
    if (option <= 0 || option >= SubroutineOptions)
        return QStringLiteral("%#") + name + QStringLiteral("\r\n");
    return QStringLiteral("%#") + QString::fromLatin1(AutomaticRoutines[std::size_t(option - 1)].label)
        + QStringLiteral("\r\n");
}

int SubroutineDigit(int option)
{
    // Option 1 has digit 2, which agrees with the i + 2 that RebuildSubroutine gives for the first
    // key.
    return option >= 0 && option < SubroutineOptions ? option + 1 : Plain;
}

SubroutineValues ReadSubroutineRow(const QString& row)
{
    SubroutineValues values;
    if (WordSearch::Holds(row, W("#Subroutine ["))) {
        const qsizetype open = row.indexOf(u'[');
        const qsizetype close = row.indexOf(u']', open);
        // Without a closing bracket the length is -1, and mid then takes the rest of the row.
        values.name = Basic::Trim(row.mid(open + 1, close < 0 ? -1 : close - open - 1));
    }
    for (int i = 0; i < int(AutomaticKeys.size()); ++i)
        if (row.contains(W(AutomaticKeys[std::size_t(i)])))
            values.option = i + 1;
    return values;
}

RebuiltSubroutine RebuildSubroutine(const QString& row)
{
    RebuiltSubroutine rebuilt;
    if (row.startsWith(W("#/")))
        return rebuilt;
    if (WordSearch::Holds(row, W("#Subroutine ["))) {
        const qsizetype open = row.indexOf(u'[');
        // Takes what lies between the bracket and the last two characters, "].": "#Subroutine
        // [MOVE]." has 19 characters with the bracket at index 12, so 4 are taken. The lower bound
        // of 0 matters for a short row, because a negative length would make mid take the rest.
        rebuilt.code = QStringLiteral("%#") + Basic::Trim(row.mid(open + 1, qMax<qsizetype>(0, row.size() - 2 - open - 1)))
            + QStringLiteral("\r\n");
        rebuilt.digit = Plain;
        return rebuilt;
    }
    for (int i = 0; i < int(AutomaticKeys.size()); ++i) {
        if (row.contains(W(AutomaticKeys[std::size_t(i)]))) {
            // The name can be empty here because an automatic routine has its label in the table.
            rebuilt.code = SubroutineCode(i + 1, QString());
            rebuilt.digit = i + 2;
            return rebuilt;
        }
    }
    return rebuilt;
}

// Each case preselects an option that it also enables. For the routines with two ends, the one
// that restores the trippoint is preselected.
EndChoice EndChoiceFor(int digit)
{
    EndChoice choice;
    switch (digit) {
    case Ininit:
        choice.selected = 4;
        choice.enabled[2] = choice.enabled[4] = true;
        break;
    case Mctime:
    case Poserr:
    case Limswi:
        choice.selected = 5;
        choice.enabled[1] = choice.enabled[5] = true;
        break;
    case Comint:
        choice.selected = 3;
        choice.enabled[3] = true;
        break;
    default:
        choice.selected = 0;
        choice.enabled[0] = true;
        break;
    }
    return choice;
}

// The digit matters for options 1 and 5, whose wording names the routine. Option 3 gives no text
// here, since the COMINT ends have their own rows in ComintEndRow.
QString EndRow(int option, int digit)
{
    switch (option) {
    case 0:
        return QStringLiteral("#End of Subroutine.");
    case 1:
        return errorRoutineStem(digit) + u'.';
    case 2:
        return QStringLiteral("#End of Interrupt Subroutine and Clear Interrupt Trippoint.");
    case 4:
        return QStringLiteral("#End of Interrupt Subroutine and Restores Trippoint.");
    case 5:
        return errorRoutineStem(digit) + QStringLiteral(" and Restores Trippoint.");
    default:
        return QString();
    }
}

QString EndCode(int option)
{
    // The empty entry holds the place of the COMINT end, so that the later options keep their
    // index. The test below returns before that entry could give a bare line break.
    static const std::array<const char*, EndOptions> codes = {"%EN", "%RE", "%RI 0", "", "%RI 1", "%RE 1"};
    if (option < 0 || option >= EndOptions || option == ComintOption)
        return QString();
    return QString::fromLatin1(codes[std::size_t(option)]) + QStringLiteral("\r\n");
}

QString ComintEndRow(int option)
{
    static const std::array<const char*, ComintEndOptions> rows = {
        "#End of Interrupt Subroutine without restoring trippoint and interrupt.",
        "#End of Interrupt Subroutine and restore interrupt without restoring trippoint.",
        "#End of Interrupt Subroutine and restore trippoint without restoring interrupt.",
        "#End of Interrupt Subroutine restoring trippoint and interrupt."};
    return option >= 0 && option < ComintEndOptions ? QString::fromLatin1(rows[std::size_t(option)]) : QString();
}

QString ComintEndCode(int option)
{
    return option >= 0 && option < ComintEndOptions
        ? QString::fromLatin1(ComintCodes[std::size_t(option)]) + QStringLiteral("\r\n")
        : QString();
}

EndValues ReadEndRow(const QString& row)
{
    EndValues values;
    if (WordSearch::Holds(row, W("#End of Subroutine."))) {
        values.option = 0;
        values.digit = Plain;
    } else if (WordSearch::Holds(row, W("#End of Position Error Subroutine."))) {
        values.option = 1;
        values.digit = Poserr;
    } else if (WordSearch::Holds(row, W("#End of Limit Switch Subroutine."))) {
        values.option = 1;
        values.digit = Limswi;
    } else if (WordSearch::Holds(row, W("#End of In_Position Subroutine."))) {
        values.option = 1;
        values.digit = Mctime;
    } else if ((WordSearch::Holds(row, W("#End of Interrupt Subroutine and Clear Interrupt Trippoint."))
                || WordSearch::Holds(row, W("#End of Interrupt Subroutine.")))
               && !WordSearch::Holds(row, W("#End of Interrupt Subroutine and Restores Trippoint"))) {
        // The short "#End of Interrupt Subroutine." is read as the end that clears the trippoint.
        values.option = 2;
        values.digit = Ininit;
    } else if (WordSearch::Holds(row, W("#End of Interrupt Subroutine and Restores Trippoint"))) {
        values.option = 4;
        values.digit = Ininit;
    } else if ((values.comintOption = comintOptionOf(row)) >= 0) {
        // The condition has already stored the COMINT option; when no ending matches, it leaves -1
        // there.
        values.option = ComintOption;
        values.digit = Comint;
    }
    return values;
}

QString RebuildEndCode(const QString& row)
{
    if (row.startsWith(W("#/")))
        return QString();
    QString code;
    // Tells whether the row contains one of the wordings, in exact case. The lists below also
    // accept short forms such as "#End of POSERR", which EndRow does not write.
    const auto any = [&row](std::initializer_list<const char*> words) {
        for (const char* word : words)
            if (row.contains(W(word)))
                return true;
        return false;
    };
    // COMINT rows also begin with "#End of Interrupt", so the interrupt branch excludes them by
    // their ending and the last branch gives their code: "restore interrupt without restoring
    // trippoint." becomes "%EN0,1". An interrupt end that clears the trippoint gives "%RI" here,
    // where EndCode writes "%RI 0".
    if (any({"#End of Subroutine.", "#End of COMINT.", "#End Of subroutine."}))
        code = QStringLiteral("%EN");
    else if (any({"#End of Position Error Subroutine", "#End of POSERR", "#End of Limit Switch Subroutine",
                  "#End of LIMSWI", "#End of In_Position Subroutine", "#End of MCTIME"}))
        code = WordSearch::Holds(row, W("and Restores Trippoint")) ? QStringLiteral("%RE 1") : QStringLiteral("%RE");
    else if (any({"#End of ININT", "#End of Interrupt"}) && comintOptionOf(row) < 0)
        code = WordSearch::Holds(row, W("#End of Interrupt Subroutine and Restores Trippoint")) ? QStringLiteral("%RI 1")
                                                                                       : QStringLiteral("%RI");
    else if (const int comint = comintOptionOf(row); comint >= 0)
        code = QString::fromLatin1(ComintCodes[std::size_t(comint)]);
    // An unrecognised row gives an empty text with no line break.
    return code.isEmpty() ? code : code + QStringLiteral("\r\n");
}

}  // namespace Routines

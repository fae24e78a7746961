/*
 * Writes and reads encoder rows, which hold a pair of encoder types and, optionally, a pair of
 * positions. RowCode adds the two types into one CE value and scales the positions with
 * DefinePosition's helpers; ReadRow splits the same row into dialog options. Both step through the
 * brackets from left to right, so they depend on the order and blanks that DetailRow writes. The
 * rebuild uses the shared multi-row walk with this RowCode.
 */
#include "instructions/config/EncoderConfig.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/DefinePosition.h"

using W = QLatin1String;

namespace EncoderConfig {

QString DetailRow(const Entry& entry)
{
    QString row = W("   ~ Axis ") + entry.axis + W(" encoder type ( main, aux ) = ( ") + QString::number(entry.main)
        + W(", ") + QString::number(entry.aux);
    // One filled position is enough to write the part, and the other then stands as an empty slot,
    // so the comma still tells main from auxiliary.
    if (!entry.mainPosition.isEmpty() || !entry.auxPosition.isEmpty())
        row += W(" ), define position ( ") + entry.mainPosition + W(", ") + entry.auxPosition;
    row += W(" ).");
    if (entry.configuration)
        row += W("Configuration.");
    return row;
}

QString RowCode(const QString& row, const AxisSetupTable& setup)
{
    const QChar letter = DefinePosition::AxisOfRow(row);
    const int axis = DefinePosition::AxisIndex(letter);
    const float scale = axis >= 0 ? setup.CntlrScale[axis] : 0.0f;
    // The search is for "= (" because an earlier bracket, "( main, aux )", is only a label.
    const qsizetype equals = WordSearch::Find(row, W("= ("));
    if (equals < 0)
        return QString();
    const qsizetype start = equals + 3;
    const qsizetype comma = row.indexOf(u',', start);
    const qsizetype close = row.indexOf(u')', comma < 0 ? start : comma + 1);
    const double m = Basic::Val(row.mid(start, comma < 0 ? -1 : comma - start));
    const double a = comma < 0 ? 0.0 : Basic::Val(row.mid(comma + 1, close < 0 ? -1 : close - comma - 1));
    // The main type is 0 to 3 and the auxiliary one a multiple of 4, so the sum keeps them apart:
    // main 1 and auxiliary 8 give 9.
    QString code = W("\\CE") + letter + u'=' + Basic::DoubleText(a + m) + W("\r\n");
    // A further bracket after the types' closing one marks a define-position part; without it the
    // code is the CE line alone. The DP and DE lines carry no backslash, since the row's code
    // already began with one.
    const qsizetype open = close < 0 ? -1 : row.indexOf(u'(', close + 1);
    if (open >= 0) {
        const qsizetype second = row.indexOf(u',', open + 1);
        const qsizetype end = row.indexOf(u')', open + 1);
        const QString first = row.mid(open + 1, second < 0 ? -1 : second - open - 1);
        const QString other = second < 0 ? QString() : row.mid(second + 1, end < 0 ? -1 : end - second - 1);
        code += W("DP") + letter + u'=' + DefinePosition::DoubleCount(first, scale) + W("\r\nDE") + letter + u'='
            + DefinePosition::DoubleCount(other, scale) + W("\r\n");
    }
    return code;
}

Loaded ReadRow(const QString& row)
{
    Loaded loaded;
    loaded.configuration = row.contains(ConfigSection::Word);
    const qsizetype equals = row.indexOf(u'=');
    if (equals >= 0) {
        // The offset 4 skips "= ( " to the first character of the main type.
        const qsizetype separator = WordSearch::Find(row, W(", "), equals + 4);
        const QString main = Basic::Trim(row.mid(equals + 4, separator < 0 ? -1 : separator - equals - 4));
        if (main.size() == 1 && main.at(0) >= u'0' && main.at(0) <= u'3')
            loaded.main = main.at(0).digitValue();
        if (separator >= 0) {
            const qsizetype close = row.indexOf(u')', separator + 2);
            const QString aux = Basic::Trim(row.mid(separator + 2, close < 0 ? -1 : close - separator - 2));
            bool whole = false;
            const int value = aux.toInt(&whole);
            // Only 0, 4, 8 and 12 are accepted, and become options 0 to 3; a value such as 6
            // leaves the option unset.
            if (whole && value % 4 == 0 && value >= 0 && value <= 12)
                loaded.auxOption = value / 4;
            const qsizetype open = close < 0 ? -1 : row.indexOf(u'(', close + 1);
            if (open >= 0) {
                const qsizetype comma = WordSearch::Find(row, W(", "), open + 1);
                const qsizetype end = WordSearch::Find(row, W(" )"), open + 1);
                // Both positions are set together or not at all, and their text is taken as it
                // stands, so an empty slot gives an empty string.
                if (comma >= 0 && end > comma) {
                    loaded.mainPosition = row.mid(open + 2, comma - open - 2);
                    loaded.auxPosition = row.mid(comma + 2, end - comma - 2);
                }
            }
        }
    }
    // The match is case-sensitive, so the small "x" in "Axis" and "aux" does not count as an axis.
    for (QChar letter : QStringLiteral("XYZW"))
        if (row.contains(letter))
            loaded.axis = letter;
    return loaded;
}

}  // namespace EncoderConfig

void UpdateProgCfgENC(ProgramModel& model, qint16 LinNum)
{
    UpdateMultiRowConfig(model, LinNum, EncoderConfig::Kind, &EncoderConfig::RowCode);
}

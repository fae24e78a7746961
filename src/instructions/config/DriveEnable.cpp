/*
 * Converts between a drive statement's values, its one-line row and its MO or SH command. The
 * Forms table ties polarity and action to both the row's beginning and the command, so Row and
 * Code cannot disagree. Reading back depends on those beginnings: ReadRow fills the dialog's
 * values, while UpdateProgCfgDv uses RebuildLetters and PolarityOf to make the code again and
 * stores the polarity it found in the shared DriveEnable state.
 */
#include "instructions/config/DriveEnable.h"

#include "core/state/RunState.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

#include <optional>

using W = QLatin1String;

DriveEnableState& DriveEnable()
{
    return RunStateOf<DriveEnableState>();
}

namespace DriveRow {

namespace {
// The beginning of the row and the command, by polarity and action.
struct Form {
    const char* begins;
    const char* command;
};
// The first index is the polarity, the second the action. The two disable forms differ only by the
// "-", which is the sole mark of polarity in a disabling row; ReadRow and PolarityOf both test for
// it.
constexpr Form Forms[2][2] = {
    {{"#Disable Drive ", "%MO "}, {"#Enable Drive (High Output) - ", "%SH "}},
    {{"#Disable Drive - ", "%SH "}, {"#Enable Drive (Low Output) - ", "%MO "}},
};
const Form& FormOf(const Values& values)
{
    // Any polarity other than 1 is taken as HIGH, which keeps the index within the table.
    return Forms[values.polarity == 1 ? 1 : 0][values.enable ? 1 : 0];
}
}  // namespace

QString Row(const Values& values)
{
    return QLatin1String(FormOf(values).begins) + values.letters
        + (values.configuration ? W(" Configuration. ") : W("."));
}

QString Code(const Values& values)
{
    return QLatin1String(FormOf(values).command) + values.letters + W("\r\n");
}

Values ReadRow(const QString& row, qint16 polarity)
{
    Values values;
    values.polarity = polarity;
    if (WordSearch::Holds(row, W("Enable"))) {
        values.enable = true;
        if (WordSearch::Holds(row, W("(High Output)")))
            values.polarity = 0;
        else if (WordSearch::Holds(row, W("(Low Output)")))
            values.polarity = 1;
    }
    if (WordSearch::Holds(row, W("Disable"))) {
        values.enable = false;
        values.polarity = row.contains(u'-') ? 1 : 0;
    }
    values.configuration = row.contains(ConfigSection::Word);
    // The whole row can be searched because the fixed wording has no capital X, Y, Z or W. The
    // letters come out in XYZW order, whatever their order in the row.
    for (QChar letter : QStringLiteral("XYZW"))
        if (row.contains(letter))
            values.letters += letter;
    return values;
}

QString RebuildLetters(const QString& row)
{
    qsizetype marker = row.indexOf(u'-');
    if (marker < 0) {
        const qsizetype word = WordSearch::Find(row, W("Drive"));
        if (word < 0)
            return QString();
        // This is the "e" of "Drive", so the text after it starts at the following blank:
        // "#Disable Drive XY." leaves " XY.", and dropping the final period and trimming gives
        // "XY".
        marker = word + 4;
    }
    const QString after = row.mid(marker + 1);
    const qsizetype configuration = WordSearch::Find(after, W(" Configuration"));
    if (after.size() > 7 && configuration >= 0)
        return Basic::Trim(after.left(configuration));
    return Basic::Trim(after.left(after.size() - 1));
}

std::optional<qint16> PolarityOf(const QString& row)
{
    if (WordSearch::Holds(row, W("Enable")) && WordSearch::Holds(row, W("(High Output)")))
        return 0;
    if (WordSearch::Holds(row, W("Enable")) && WordSearch::Holds(row, W("(Low Output)")))
        return 1;
    if (WordSearch::Holds(row, W("Disable")))
        return row.contains(u'-') ? 1 : 0;
    return std::nullopt;
}

}  // namespace DriveRow

void UpdateProgCfgDv(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    const QString letters = DriveRow::RebuildLetters(row);
    QString code;
    if (!letters.isEmpty() && RowGivesCode(LinNum, row)) {
        // A row in neither form leaves the shared polarity untouched and is stored with empty
        // code.
        if (const std::optional<qint16> polarity = DriveRow::PolarityOf(row)) {
            DriveEnable().DriveEnablePolarity = *polarity;
            DriveRow::Values values;
            values.polarity = *polarity;
            values.enable = WordSearch::Holds(row, W("Enable"));
            values.letters = letters;
            code = DriveRow::Code(values);
        }
    }
    StoreOneRow(model, LinNum, DriveRow::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}

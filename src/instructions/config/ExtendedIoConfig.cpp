/*
 * Translates three bank directions to a sentence-like row and a CO command, and back. Row's
 * wording is what ReadRow searches for, with the Words table giving each bank's lead-in and end
 * mark. On a rebuild, UpdateProgCfgEIO reads the row once and uses that result for both the shared
 * directions and the code, so the two agree.
 */
#include "instructions/config/ExtendedIoConfig.h"

#include "core/text/Strings.h"
#include "instructions/config/OneRowUpdate.h"
#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace ExtendedIoConfig {

namespace {
// Where each bank's word begins and what ends it.
struct Word {
    const char* after;
    QChar end;
};
// Each lead-in starts with the bank's last point number, which makes it unique in the row. The
// last bank ends at the period, the others at a comma.
constexpr Word Words[3] = {{"32 points as", u','}, {"40 points as", u','}, {"48 points as", u'.'}};
}  // namespace

QString Row(const Banks& outputs)
{
    const auto word = [&](int bank) {
        if (outputs[std::size_t(bank)])
            return W("output");
        return bank == 0 ? W("input") : W("Input");
    };
    return W("#Set 25 - 32 points as ") + word(0) + W(",33 - 40 points as ") + word(1) + W(", and 41 - 48 points as ")
        + word(2) + u'.';
}

QString Code(const Banks& outputs)
{
    // Each bank has its own binary digit: outputs in the first and third banks give 4 + 1 = 5.
    const int n = (outputs[0] ? 4 : 0) + (outputs[1] ? 2 : 0) + (outputs[2] ? 1 : 0);
    return W("%CO ") + QString::number(n) + W("\r\n");
}

Banks ReadRow(const QString& row)
{
    Banks outputs{};
    for (std::size_t bank = 0; bank < 3; ++bank) {
        const W after(Words[bank].after);
        const qsizetype at = row.indexOf(after);
        // A bank whose wording is absent stays at its initial false, that is, inputs.
        if (at < 0)
            continue;
        const qsizetype start = at + after.size();
        const qsizetype end = row.indexOf(Words[bank].end, start);
        outputs[bank] = Basic::Trim(row.mid(start, end < 0 ? -1 : end - start)) == W("output");
    }
    return outputs;
}

void RecordDirections(const Banks& outputs)
{
    ExtendedIoState& io = ExtendedIo();
    io.ExtIOBankDir1 = outputs[0] ? 1 : 2;
    io.ExtIOBankDir2 = outputs[1] ? 1 : 2;
    io.ExtIOBankDir3 = outputs[2] ? 1 : 2;
}

}  // namespace ExtendedIoConfig

void UpdateProgCfgEIO(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    // A commented-out row leaves the recorded directions as they were and is stored with empty
    // code.
    if (!isCommentedOut(row)) {
        const ExtendedIoConfig::Banks outputs = ExtendedIoConfig::ReadRow(row);
        ExtendedIoConfig::RecordDirections(outputs);
        code = ExtendedIoConfig::Code(outputs);
    }
    StoreOneRow(model, LinNum, ExtendedIoConfig::Kind, -1, code);
    ExtendedIo().ExtIOEnabled = -1;
}

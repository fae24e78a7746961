/*
 * Builds the motor statement as text and as MT and MO commands, and reads codes and letters back
 * from its rows. The rebuild copies the bracketed list of the title into the MT command without
 * checking the codes, then takes in a second row when the title's wording announces one. Both rows
 * end up in one stored statement.
 */
#include "instructions/config/MotorType.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace MotorType {

namespace {
constexpr qint16 Codes[] = {1, -1, 2, -2};

QString CodeList(const Values& values)
{
    QStringList codes;
    for (qint16 code : values.codes)
        codes << QString::number(code);
    return codes.join(u',');
}
}  // namespace

qint16 CodeOfOption(int option)
{
    // An index out of range is clamped, not refused: -1 gives 1 and 7 gives -2.
    return Codes[qBound(0, option, 3)];
}

int OptionOfCode(const QString& code)
{
    for (int option = 0; option < 4; ++option)
        if (code == QString::number(Codes[option]))
            return option;
    return -1;
}

QString StatementText(const Values& values)
{
    // The wording of the title carries meaning: the rebuild looks for "Configure Motor Type" to
    // learn that a Motor OFF row follows, so the two titles must stay distinct.
    if (values.offLetters.isEmpty())
        return W("#Configure motor type (") + CodeList(values) + W(").");
    return W("#Configure Motor Type (") + CodeList(values) + W(").   ~ Motor OFF - ") + values.offLetters + W(".");
}

QString Code(const Values& values)
{
    QString code = W("%MT ") + CodeList(values) + W("\r\n");
    if (!values.offLetters.isEmpty())
        code += W("\\MO ") + values.offLetters + W("\r\n");
    return code;
}

qint16 NumLines(const Values& values)
{
    return values.offLetters.isEmpty() ? 1 : 2;
}

QStringList TitleCodes(const QString& title)
{
    QStringList codes;
    const std::optional<QString> list = ConfigSection::Between(title, QStringLiteral("("), QStringLiteral(")"));
    if (!list)
        return codes;
    for (const QString& code : list->split(u','))
        codes << Basic::Trim(code);
    return codes;
}

QString OffLetters(const QString& row)
{
    return Basic::Trim(ConfigSection::Between(row, QStringLiteral("-"), QStringLiteral(".")).value_or(QString()));
}

}  // namespace MotorType

void UpdateProgCfgMT(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const QString title = model.list().text(LinNum);
    const bool commented = isCommentedOut(title);
    ProgStatement record;
    record.InstType = MotorType::Kind;
    record.NumLines = 1;
    record.Layer = -1;
    record.StmtText = title;
    s.CurLinNum = LinNum;
    const bool code = LinNum != 0 && !commented;
    if (code) {
        const std::optional<QString> list = ConfigSection::Between(title, QStringLiteral("("), QStringLiteral(")"));
        record.CmdText = W("%MT ") + Basic::Trim(list.value_or(QString())) + W("\r\n");
    }
    int last = LinNum;
    // With "#Configure Motor Type (1,-2)." followed by "   ~ Motor OFF - XY." the command becomes
    // "%MT 1,-2" and "\MO XY". The second row is taken in even when the title is commented out, so
    // that it stays part of this statement.
    if (WordSearch::Holds(title, W("Configure Motor Type")) && LinNum + 1 < model.list().count()) {
        last = LinNum + 1;
        const QString offRow = model.list().text(last);
        s.CurLinNum = qint16(last);
        record.NumLines = 2;
        record.StmtText += offRow;
        if (code)
            record.CmdText += W("\\MO ") + MotorType::OffLetters(offRow) + W("\r\n");
    }
    StoreStatement(s, record, LinNum, last);
}

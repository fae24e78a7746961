/*
 * Turns the axis set-up table into a statement of rows and controller code, and on a rebuild makes
 * the code again from the rows alone. The rows do not show the motor types or encoder values, so a
 * rebuild first saves the old codes by statement text, and RowsCode then copies the %MT and CE
 * values from the saved code. FromSetup and RowsCode must therefore agree on row wording, command
 * names and line order.
 */
#include "instructions/config/UserSetup.h"

#include "core/state/AppState.h"
#include "core/state/RunState.h"
#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigRowPlacement.h"
#include "program/model/KindRegistry.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"
#include "setup/AxisSetup.h"

#include <QHash>

#include <optional>

using W = QLatin1String;

namespace UserSetup {

namespace {

// The list text of each user set-up record as the last rebuild found it,
// with its code.
struct PreviousCodes {
    // The key is all rows of a statement joined together. A changed row gives a different key, and
    // the old code is then not found.
    QHash<QString, QString> byText;
};
PreviousCodes& Previous()
{
    return RunStateOf<PreviousCodes>();
}

QString Number(const OptionalNumber& value)
{
    return value ? Basic::PlainDecimal(*value) : QString();
}

QString Line(const QString& text)
{
    return text + W("\r\n");
}

QString Smoothing(double smooth)
{
    // A larger constant gives a smaller IT value: 0 gives 1, 64 gives (256 - 64) / 256 = 0.75 and
    // 256 gives 0. Both the set-up and the rebuild path use this conversion, so their IT lines
    // match.
    return Basic::Format((256.0 - smooth) / 256.0, QStringLiteral("#.####"));
}

// The text after `key` up to the next `end` (or the row's end), trimmed.
QString After(const QString& row, QLatin1String key, QChar end, qsizetype from = 0)
{
    const qsizetype at = row.indexOf(key, from);
    if (at < 0)
        return QString();
    const qsizetype start = at + key.size();
    const qsizetype stop = row.indexOf(end, start);
    return Basic::Trim(row.mid(start, stop < 0 ? -1 : stop - start));
}

// The text after "tant " up to the row's end less its last character.
QString Constant(const QString& row)
{
    const qsizetype at = WordSearch::Find(row, W("tant "));
    if (at < 0)
        return QString();
    // Only the closing point of the row is dropped. Stopping at the first point, as a search for
    // "." would, would cut a constant such as 12.5 down to 12.
    return Basic::Trim(row.mid(at + 5, row.size() - 1 - (at + 5)));
}

QChar AxisOfRow(const QString& row)
{
    // Stays null when the row has none of the four capitals, which makes RowsCode skip the row. If
    // several occur, the last one in the order X, Y, Z, W wins.
    QChar letter;
    for (QChar candidate : QStringLiteral("XYZW"))
        if (row.contains(candidate))
            letter = candidate;
    return letter;
}

// The line of `previous` that begins with `key`, from after the key to the
// line's end.
std::optional<QString> PreviousValue(const QString& previous, QLatin1String key)
{
    // For the key "%MT" and a code starting "%MT 1,2" the result is "1,2". A missing key gives
    // nothing rather than an empty text, so the caller can tell the two apart.
    const qsizetype at = previous.indexOf(key);
    if (at < 0)
        return std::nullopt;
    const qsizetype start = at + key.size();
    const qsizetype end = WordSearch::Find(previous, W("\r\n"), start);
    return Basic::Trim(previous.mid(start, end < 0 ? -1 : end - start));
}

}  // namespace

Statement FromSetup()
{
    const AxisSetupTable& setup = AxisSetup();
    const int maxAxis = App().MaxAxisIndex;
    Statement statement;
    statement.rows << Title;
    QStringList types;
    QString lines;
    for (int axis = 0; axis <= maxAxis; ++axis) {
        const std::size_t a = std::size_t(axis);
        // The letter comes from a text of four, so MaxAxisIndex must not exceed 3.
        const QString L(QStringLiteral("XYZW").at(axis));
        const int type = setup.AxisMotorType[a];
        // The type is listed even for an axis that gets no row below, because the %MT fields are
        // told apart by position.
        types << QString::number(type);
        const QString scale = Basic::PlainDecimal(setup.SetupScale[a]);
        // The sign of the type does not affect the row: 1 and -1 give a servo row, 2 and -2 a
        // stepper row, and other values none.
        if (type == 1 || type == -1) {
            const QString smooth = QString::number(setup.AxisSmooth[a]);
            statement.rows << W("   ~ Servo axis ") + L + W(" scaling=") + scale + W(" , KP=") + Number(setup.AxisKP[a])
                    + W(", KI=") + Number(setup.AxisKI[a]) + W(", KD=") + Basic::PlainDecimal(setup.AxisKD[a])
                    + W(", compensating gain ") + Number(setup.AxisGN[a]) + W(", velocity feedforward ")
                    + Number(setup.AxisFV[a]) + W(", acceleration feedforward ") + Basic::PlainDecimal(setup.AxisFA[a])
                    + W(", smoothness constant ") + smooth + u'.';
            // CE takes one number for both encoders, the sum of the main and auxiliary settings;
            // an unset main encoder counts as 0. The sum goes only into the code, so a rebuild has
            // to copy it from there.
            const double encoder = setup.AxisEncoder[a].value_or(0) + setup.AxisAuxEncoder[a];
            lines += Line(W("SF") + L + u'=' + scale) + Line(W("\\KP") + L + u'=' + Number(setup.AxisKP[a]))
                + Line(W("KI") + L + u'=' + Number(setup.AxisKI[a]))
                + Line(W("KD") + L + u'=' + Basic::PlainDecimal(setup.AxisKD[a]))
                + Line(W("FV") + L + u'=' + Number(setup.AxisFV[a]))
                + Line(W("FA") + L + u'=' + Basic::PlainDecimal(setup.AxisFA[a]))
                + Line(W("IT") + L + u'=' + Smoothing(setup.AxisSmooth[a]))
                + Line(W("CE") + L + u'=' + Basic::PlainDecimal(encoder));
        } else if (type == 2 || type == -2) {
            statement.rows << W("   ~ Stepper axis ") + L + W(" scaling=") + scale + W(", smoothness constant ")
                    + Number(setup.AxisKS[a]) + u'.';
            lines += Line(W("SF") + L + u'=' + scale) + Line(W("\\KS") + L + u'=' + Number(setup.AxisKS[a]));
        }
    }
    // The motor types come first and carry the "%" that opens the code; the axis lines that follow
    // have none of their own.
    statement.code = Line(W("%MT ") + types.join(u',')) + lines;
    return statement;
}

QString RowsCode(const QStringList& rows, const QString& previousCode)
{
    QString lines;
    const std::optional<QString> types = PreviousValue(previousCode, W("%MT"));
    if (types)
        lines += Line(W("%MT ") + *types);
    // Row 0 is the title and holds no axis.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const QString& row = rows.at(i);
        const QChar letter = AxisOfRow(row);
        if (letter.isNull())
            continue;
        const QString L(letter);
        // The scale ends at the next comma. A servo row has a blank before that comma, which the
        // trimming in After removes.
        const QString scale = After(row, W("scaling="), u',');
        lines += Line(W("SF") + L + u'=' + scale);
        if (WordSearch::Holds(row, W("~ Servo"))) {
            // "ward " stands in both "velocity feedforward " and "acceleration feedforward ". FV
            // takes the first match, while FA searches from "acceleration" on. When that word is
            // missing, the search starts at the row's end and gives an empty value instead of the
            // velocity one.
            const qsizetype acceleration = WordSearch::Find(row, W("acceleration"));
            lines += Line(W("\\KP") + L + u'=' + After(row, W("KP="), u','))
                + Line(W("KI") + L + u'=' + After(row, W("KI="), u','))
                + Line(W("KD") + L + u'=' + After(row, W("KD="), u','))
                + Line(W("FV") + L + u'=' + After(row, W("ward "), u','))
                + Line(W("FA") + L + u'=' + After(row, W("ward "), u',', acceleration < 0 ? row.size() : acceleration))
                + Line(W("IT") + L + u'=' + Smoothing(Basic::Val(Constant(row))));
            const QString key = W("CE") + L + u'=';
            const qsizetype at = previousCode.indexOf(key);
            // Without an old CE value for this axis the line is left out, since the row gives
            // nothing to derive it from.
            if (at >= 0) {
                const qsizetype start = at + key.size();
                const qsizetype end = WordSearch::Find(previousCode, W("\r\n"), start);
                lines += Line(key + Basic::Trim(previousCode.mid(start, end < 0 ? -1 : end - start)));
            }
        } else {
            lines += Line(W("\\KS") + L + u'=' + Constant(row));
        }
    }
    // With no %MT line in front, the first axis line has to open the code itself, as in "%SFX=1".
    // An empty result stays empty.
    if (!types && !lines.isEmpty())
        lines.prepend(u'%');
    return lines;
}

void RegisterRebuildStart(KindRegistry& kinds)
{
    // Runs as a rebuild starts, while the records still hold their former code. Records without
    // code are passed over, and of several with the same text the first one's code is kept.
    kinds.registerRebuildStart([](ProgramState& state) {
        PreviousCodes& previous = Previous();
        previous.byText.clear();
        for (const ProgStatement& record : state.ProgStatements)
            if (record.InstType == Kind && !record.CmdText.isEmpty() && !previous.byText.contains(record.StmtText))
                previous.byText.insert(record.StmtText, record.CmdText);
    });
}

}  // namespace UserSetup

void Usersetupset(ProgramModel& model)
{
    const UserSetup::Statement statement = UserSetup::FromSetup();
    // Only the title is there when no axis is a servo or stepper, and then nothing is placed.
    if (statement.rows.size() < 2)
        return;
    for (qsizetype i = 1; i < statement.rows.size(); ++i)
        if (!PlaceConfigurationRow(model, UserSetup::Title, statement.rows.at(i), int(i) + 1))
            return;
    // The rebuild finds the code this statement writes under its list text.
    ProgStatement record;
    record.InstType = UserSetup::Kind;
    record.NumLines = qint16(statement.rows.size());
    record.Layer = -1;
    // Joined without a separator to match the key under which the rebuild looks up the old code.
    record.StmtText = statement.rows.join(QString());
    record.CmdText = statement.code;
    ProgramState& s = model.state();
    StoreRecord(s, record);
    QString code = statement.code;
    qint16 lines = record.NumLines;
    model.viewOneModCode(code, lines, -1);
    model.seleEdit();
    s.ModifyMode = 0;
    s.InsertMode = 0;
    s.InsertPointSet = 0;
}

void UpdateUserSetUpSet(ProgramModel& model, qint16 LinNum)
{
    ProgramState& s = model.state();
    const StatementRows rows = ReadStatementRows(model.list(), LinNum);
    ProgStatement record;
    record.InstType = UserSetup::Kind;
    record.NumLines = rows.NumLines;
    record.Layer = -1;
    record.StmtText = rows.StmtText();
    // The row at 0 and a commented-out title get a record with empty code. Otherwise the lookup
    // uses the text just read; when it finds nothing, RowsCode works from the rows alone.
    if (LinNum != 0 && !isCommentedOut(rows.texts.value(0)))
        record.CmdText = UserSetup::RowsCode(rows.texts, UserSetup::Previous().byText.value(record.StmtText));
    // The record is stored even when its code is empty, and the rebuild then continues after the
    // statement's last row.
    StoreStatement(s, record, rows.first, rows.last);
    ContinueAfter(s, rows);
}

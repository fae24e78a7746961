/*
 * Translates an operator question between its fields, its list row and its controller code, and
 * checks the names and unit labels that go with it. The row text is the master form: a rebuild
 * reads each row back into a Question and makes the code from that, so the wording written by
 * RowText and the wording searched for by ReadRow must change together. Both directions use one
 * table of motion quantities, whose index is the quantity number.
 */
#include "instructions/flow/OperatorInput.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/flow/FlowNames.h"

#include <QRegularExpression>

using namespace Basic;
using W = QLatin1String;

namespace OperatorInput {

namespace {

const QString CRLF = QStringLiteral("\r\n");
// The position in this string is the axis number: letterOf goes from number to letter and ReadRow
// from letter to number.
const QString Letters = QStringLiteral("XYZW");

struct Quantity {
    const char* entry;
    const char* word;
    const char* variable;
    const char* command;
};
// The order is fixed by the quantity numbers. The first five rows must stay the axis quantities,
// because AxisQuantities divides the table; the vector rows have an empty entry.
constexpr Quantity Quantities[] = {
    {"Speed", "speed", "SPD", "SP"},
    {"Acceleration", "acceleration", "ACC", "AC"},
    {"Deceleration", "deceleration", "DEC", "DC"},
    {"Incremental Displacement", "incremental displacement", "DISP", "PR"},
    {"Absolute Position", "absolute position", "ABSP", "PA"},
    {"", "vector speed", "VSPD", "VS"},
    {"", "vector acceleration", "VACC", "VA"},
    {"", "vector deceleration", "VDEC", "VD"},
};

QString letterOf(int axis)
{
    return axis >= 0 && axis < 4 ? QString(Letters.at(axis)) : QString();
}

// The trimmed text between the first `from` and the next `to`, or empty when either is absent.
// Positions count from 1 and 0 means not found: in "~ Prompt {Size}" the brace is at 10, so the
// text starts at 11, the closing brace is at 15, and 4 characters are taken.
QString between(const QString& row, const QString& from, const QString& to)
{
    const int start = InStr(row, from);
    if (start == 0)
        return QString();
    const int after = start + Len(from);
    const int end = InStr(after, row, to);
    return end == 0 ? QString() : Trim(Mid(row, after, end - after));
}

int quantityOfWord(const QString& word)
{
    // The capitalised "Speed" is accepted beside the table's "speed"; the other words must match
    // the table exactly.
    if (word == W("Speed"))
        return 0;
    for (int q = 0; q < int(std::size(Quantities)); ++q)
        if (word == W(Quantities[q].word))
            return q;
    return -1;
}

// The code of one question on the main port.
QString rowCode(const Question& q)
{
    const QString ask = W("\\IN \"") + q.prompt + W("->\",");
    if (q.variable)
        return ask + q.name + CRLF;
    // An unrecognised quantity yields no code, and this test also keeps -1 from indexing the
    // table.
    if (q.quantity < 0)
        return QString();
    const Quantity& quantity = Quantities[q.quantity];
    const bool vector = q.quantity >= AxisQuantities;
    const QString suffix = vector ? QString() : letterOf(q.axis);
    const QString input = W(quantity.variable) + suffix;
    const QString scale = vector ? QStringLiteral("SFV") : W("SF") + suffix;
    return ask + input + CRLF + W(quantity.command) + suffix + u'=' + input + u'*' + scale + CRLF;
}

}  // namespace

QString QuantityEntry(int quantity)
{
    return quantity >= 0 && quantity < AxisQuantities ? W(Quantities[quantity].entry) : QString();
}

QString RowText(const Question& q)
{
    // The lower bound on the quantity keeps the table index valid when none is chosen; such a row
    // reads "speed".
    QString row = W("~ Prompt {") + q.prompt + u'}';
    if (q.variable)
        row += W(" for variable (") + q.name + W(") input");
    else
        row += W(" for axis ") + letterOf(q.axis) + u' ' + W(Quantities[qMax(q.quantity, 0)].word) + W(" input");
    return row + (q.auxiliary ? W(" to Aux Port.") : W("."));
}

QString ListRow(const Question& q)
{
    return W("   ") + RowText(q);
}

Question ReadRow(const QString& row)
{
    Question q;
    q.auxiliary = WordSearch::Holds(row, W("Aux Port"));
    q.prompt = between(row, QStringLiteral("{"), QStringLiteral("}"));
    if (WordSearch::Holds(row, W("variable ("))) {
        q.variable = true;
        q.name = between(row, QStringLiteral("variable ("), QStringLiteral(")"));
        return q;
    }
    // With "axis" at position p, the letter stands at p+5 and the quantity starts at p+7, as in
    // "axis X speed input", where they are 6 and 8.
    const int axis = InStr(row, QStringLiteral("axis"));
    if (axis > 0) {
        q.axis = int(Letters.indexOf(Mid(row, axis + 5, 1)));
        const int start = axis + 7;
        const int end = InStr(start, row, QStringLiteral("input"));
        q.quantity = end == 0 ? -1 : quantityOfWord(Trim(Mid(row, start, end - start)));
        // A vector quantity or an unknown letter after "axis" voids the quantity, so the row gets
        // no code.
        if (q.quantity >= AxisQuantities || q.axis < 0)
            q.quantity = -1;
    } else {
        // Without an axis, just the vector quantities make sense, so an axis quantity is voided
        // here.
        const int quantity = quantityOfWord(between(row, QStringLiteral("for "), QStringLiteral("input")));
        q.quantity = quantity >= AxisQuantities ? quantity : -1;
    }
    return q;
}

ProgStatement RebuildStatement(const QStringList& rows)
{
    ProgStatement record;
    record.InstType = Kind;
    record.NumLines = qint16(rows.size());
    record.StmtText = rows.join(QString());
    if (rows.isEmpty() || rows.first().startsWith(W("#/")))
        return record;
    record.CmdText = QStringLiteral("%");
    // Starts at 1 because the title has no code, though it counts in NumLines and its text is
    // stored.
    for (qsizetype i = 1; i < rows.size(); ++i) {
        const Question q = ReadRow(rows.at(i));
        QString code = rowCode(q);
        // Replaces the first four characters, "\IN ", so that the port mark stands before the
        // prompt. A second line that sets the motion value stays as it is.
        if (q.auxiliary && code.startsWith(W("\\IN ")))
            code = W("\\IN {P2} ") + code.mid(4);
        record.CmdText += code;
    }
    return record;
}

NameCheck CheckedName(const QString& typed)
{
    static const Flow::NameRule rule{QStringLiteral("Variable Input - Message"),
                                     QStringLiteral("Maximum 7 characters for variable name !!!"), QString()};
    // The closing bracket is optional, so a half-typed "AB[1" is kept. The pattern has no end
    // anchor: from "AB[12]-C" it takes "AB" and "[12]" and drops the rest.
    static const QRegularExpression form(QStringLiteral("^([A-Z][A-Z0-9]*)(\\[([A-Z][A-Z0-9]*|[0-9]*)\\]?)?"));
    const QString text = Flow::TypedName(typed);
    NameCheck check;
    // A first character that is no letter empties the box.
    check.warnings = Flow::NameWarnings(text.left(1), rule);
    if (!check.warnings.isEmpty())
        return check;
    const QRegularExpressionMatch match = form.match(text);
    const QString base = match.captured(1);
    check.warnings = Flow::NameWarnings(base, rule);
    // A base name over the length limit goes through DoneName and loses its index.
    check.name = base.size() > Flow::kNameLength ? Flow::DoneName(base) : base + match.captured(2);
    return check;
}

std::optional<QString> UnitLabel(int unitCode, const QString& userUnit, int quantity)
{
    static const char* const units[] = {"in", "ft", "mm", "cm", "CT"};
    QString unit;
    if (unitCode >= 0 && unitCode <= 4)
        unit = W(units[unitCode]);
    else if (unitCode == -1)
        unit = userUnit;
    else
        return std::nullopt;
    // Speed is per second and the accelerations per second squared; the displacement and position
    // have no rate, so unit 2 gives "(mm/s/s)" for quantity 1 and "(mm)" for 3.
    const char* rate = quantity == 0 ? "/s" : quantity == 1 || quantity == 2 ? "/s/s" : "";
    return u'(' + unit + W(rate) + u')';
}

}  // namespace OperatorInput

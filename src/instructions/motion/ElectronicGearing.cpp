/*
 * Writes and reads the detail row of electronic gearing and turns it into the master and
 * gear-ratio commands. The row is the one store of the settings: DetailRow puts a slave's
 * direction and typed sign together into one sign, ReadDetailRow takes that sign back as the
 * direction, and Code copies the list almost as it stands. The ratio list is read by position, one
 * field per axis, so empty fields must keep their commas.
 */
#include "instructions/motion/ElectronicGearing.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

#include <QRegularExpression>
#include <QStringList>

using W = QLatin1String;

namespace ElectronicGearing {

namespace {

const W MasterText("Master axis ");
const W AuxMasterText("Master axis AUX ");
const W Commanded(", Commanded Position");

// Takes the name without a sign; callers strip one "-" first. "@R1" passes, while "@1R" and a lone
// "@" do not.
bool isName(const QString& text)
{
    static const QRegularExpression name(QStringLiteral("^@[A-Za-z][A-Za-z0-9]*$"));
    return name.match(text).hasMatch();
}

QString unsignedPart(const QString& text)
{
    return text.startsWith(u'-') ? text.mid(1) : text;
}

// The ratio list of a detail row: after "ratio", up to ", Commanded
// Position", " respectively" or the final ".".
QString ratioList(const QString& row)
{
    const qsizetype ratio = WordSearch::Find(row, W("ratio"));
    if (ratio < 0)
        return QString();
    const qsizetype start = ratio + 5;
    qsizetype end = row.indexOf(Commanded, start);
    if (end < 0)
        end = WordSearch::Find(row, W("respectively"), start);
    if (end < 0)
        end = row.size() - 1;
    return row.mid(start, end - start).trimmed();
}

// The letters between "slave axis " or "slave axes " and "with".
QString slaveList(const QString& row)
{
    qsizetype start = WordSearch::Find(row, W("slave axis"));
    if (start < 0)
        start = WordSearch::Find(row, W("slave axes"));
    if (start < 0)
        return QString();
    // "slave axis " and "slave axes " are both 11 characters long, so one step serves for either.
    start += 11;
    qsizetype end = WordSearch::Find(row, W("with"), start);
    if (end < 0)
        end = row.size();
    return row.mid(start, end - start).trimmed();
}

QString masterLetter(const QString& row)
{
    // The longer text has to be tried first: "Master axis " is also the start of "Master axis AUX
    // ", and reading behind it would give the "A" of "AUX" instead of the master.
    const bool aux = row.contains(AuxMasterText);
    const qsizetype at = row.indexOf(aux ? AuxMasterText : MasterText);
    if (at < 0)
        return QString();
    const QString letter = row.mid(at + (aux ? AuxMasterText.size() : MasterText.size()), 1);
    return MotionText::AxisOfLetter(letter) >= 0 ? letter : QString();
}

}  // namespace

// A number with blanks around it is refused. One sign is taken off before the name test, so "-@R1"
// is accepted and "--@R1" is not.
bool IsRatio(const QString& text)
{
    return (AxisMoveText::IsNumber(text) && text == text.trimmed()) || isName(unsignedPart(text));
}

QString RatioField(const Slave& slave)
{
    const bool typedNegative = slave.ratio.startsWith(u'-');
    const QString body = unsignedPart(slave.ratio);
    // Two minus signs cancel out: "-2" on a reversed slave becomes 2, and "2" on a reversed slave
    // becomes -2.
    const bool negative = typedNegative != slave.reversed;
    if (isName(body))
        return (negative ? W("-") : W("")) + body;
    const double value = Basic::Val(body);
    return Basic::PlainDecimal(negative ? -value : value);
}

// A slave that is off or has no valid ratio is skipped and leaves its field empty. Y with 1.25 and
// W with 3 give the letters "YW" and the list ",1.25,,3". A negative ratio shows its "-" in front
// of the letter as well as in the list.
QString DetailRow(const Gearing& gearing)
{
    std::array<QString, 4> fields;
    QString slaves;
    int count = 0;
    for (std::size_t axis = 0; axis < 4; ++axis) {
        const Slave& slave = gearing.slaves[axis];
        if (!slave.on || !IsRatio(slave.ratio))
            continue;
        fields[axis] = RatioField(slave);
        slaves += (fields[axis].startsWith(u'-') ? W("-") : W("")) + MotionText::AxisLetter(int(axis));
        ++count;
    }
    QString row = W("   ~ ") + (gearing.source == Source::AuxiliaryEncoder ? AuxMasterText : MasterText)
        + gearing.master + (count > 1 ? W(", slave axes ") : W(", slave axis ")) + slaves + W(" with gear ratio ")
        + AxisMoveText::AxisList(fields, QStringLiteral(","));
    if (gearing.source == Source::CommandedPosition)
        row += Commanded;
    return row + (count > 1 ? W(" respectively.") : W("."));
}

Gearing ReadDetailRow(const QString& text)
{
    const QString row = AxisChoice::ReadOpen(text).row;
    Gearing gearing;
    if (WordSearch::Holds(row, W("Master axis AUX")))
        gearing.source = Source::AuxiliaryEncoder;
    else if (WordSearch::Holds(row, W("Commanded Position")))
        gearing.source = Source::CommandedPosition;
    gearing.master = masterLetter(row);
    const QStringList fields = ratioList(row).split(u',');
    const std::array<bool, 4> named = AxisChoice::LettersIn(slaveList(row));
    for (std::size_t axis = 0; axis < 4; ++axis) {
        if (!named[axis])
            continue;
        Slave& slave = gearing.slaves[axis];
        // The field is picked by axis index, not by the order of the slave letters. A list that is
        // too short gives an empty ratio, and the slave still counts as on.
        const QString field = fields.value(qsizetype(axis)).trimmed();
        slave.on = true;
        slave.reversed = field.startsWith(u'-');
        slave.ratio = unsignedPart(field);
    }
    return gearing;
}

QString Code(const QString& title, const QString& detail)
{
    if (title.startsWith(W("#/")))
        return QString();
    // Slaves are judged by the letters in the row, so a ratio list without any named slave
    // produces no code.
    const std::array<bool, 4> named = AxisChoice::LettersIn(slaveList(detail));
    if (named == std::array<bool, 4>{})
        return QString();
    // Stays empty for the main encoder, so the master letter then follows "%GA " directly.
    QString source;
    if (WordSearch::Holds(detail, W("Master axis AUX")))
        source = QStringLiteral("D");
    else if (WordSearch::Holds(detail, W("Commanded Position")))
        source = QStringLiteral("C");
    // The "@" only marks a variable in the box: the controller takes the
    // variable by its name ("-@R1" gives "-R1"); other fields stay as stored.
    QStringList ratios = ratioList(detail).split(u',');
    // Just the names are rewritten. Empty fields remain in the list, so joining it again puts the
    // commas back where they were.
    for (QString& ratio : ratios)
        if (isName(unsignedPart(ratio.trimmed())))
            ratio = MotionText::VariableOrText(ratio.trimmed());
    return W("%GA ") + source + masterLetter(detail) + MotionText::CRLF + W("\\GR ") + ratios.join(u',')
        + MotionText::CRLF;
}

}  // namespace ElectronicGearing

/*
 * Converts an electronic CAM definition between typed values, program rows and controller code.
 * Refusal checks the typed values, Rows scales them into counts and writes them as text, and
 * ReadRows divides the counts back for the dialog. Code cuts its lines out of that same text by
 * the marks "EM", "EP" and "ET", without any scale. The marks and their order therefore bind all
 * three: a change in Rows must be followed in Code and ReadRows.
 */
#include "instructions/motion/CamDefinition.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "core/text/WordSearch.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

using W = QLatin1String;
using namespace Basic;

namespace CamDefinition {

namespace {

// A typed 2.5 at a scale of 1000 becomes "2500"; perUnit goes the other way.
QString count(const QString& typed, float scale)
{
    return DoubleText(Val(typed) * double(scale));
}

QString perUnit(const QString& counts, float scale)
{
    return DoubleText(scale == 0 ? 0 : Val(counts) / double(scale));
}

int axisOf(QChar letter)
{
    return MotionText::AxisOfLetter(QString(letter));
}

// The text from after `from` (its first occurrence at or after `start`) up
// to the next `to`, trimmed, and where it ends.
QString between(const QString& text, const QString& from, const QString& to, qsizetype start = 0)
{
    // A missing start mark gives a null string, while a missing end mark lets the piece run to the
    // end of the text.
    const qsizetype at = text.indexOf(from, start);
    if (at < 0)
        return QString();
    const qsizetype begin = at + from.size();
    qsizetype end = text.indexOf(to, begin);
    if (end < 0)
        end = text.size();
    return text.mid(begin, end - begin).trimmed();
}

}  // namespace

QList<QStringList> TableCells(const QString& table)
{
    QList<QStringList> rows;
    // Splitting an empty string would still give one entry, so without this return an empty table
    // would count as one row.
    if (table.isEmpty())
        return rows;
    for (const QString& row : table.split(u'\r')) {
        QStringList cells = row.split(u'\t');
        // The TAB after the last cell leaves one empty piece behind, and just that one is removed:
        // "1", TAB, TAB gives "1" and an empty cell, so a blank last column survives.
        if (!cells.isEmpty() && cells.last().isEmpty())
            cells.removeLast();
        rows.append(cells);
    }
    return rows;
}

QString TableText(const QList<QStringList>& cells)
{
    QStringList rows;
    for (const QStringList& row : cells) {
        QString text;
        for (const QString& cell : row)
            text += cell + u'\t';
        rows.append(text);
    }
    return rows.join(u'\r');
}

// The checks build on each other: the row count is tested before cells are fetched by point, and
// the table's slaves are compared before column k is taken as slave k. The slaves must be known
// axis letters, since each one's axis indexes the changes.
std::optional<QString> Refusal(const Definition& d)
{
    if (!AxisMoveText::IsNumber(d.cycle) || Val(d.cycle) == 0)
        return QStringLiteral("Please specify master cycle !!!");
    if (d.points == 0)
        return QStringLiteral("No electronic CAM data !!!");
    if (d.slaves.isEmpty())
        return QStringLiteral("Please specify electronic CAM slave !!!");
    if (!d.offset.trimmed().isEmpty() && !AxisMoveText::IsNumber(d.offset))
        return QStringLiteral("Master position offset is not a number !!!");
    for (QChar slave : d.slaves) {
        const QString& change = d.changes[std::size_t(axisOf(slave))];
        if (!change.trimmed().isEmpty() && !AxisMoveText::IsNumber(change))
            return QStringLiteral("Net change of slave %1 is not a number !!!").arg(slave);
    }
    const QList<QStringList> cells = TableCells(d.table);
    // Points run from 0 to N, so N points need N + 1 rows; 4 points need 5.
    if (cells.size() < d.points + 1 || d.tableSlaves != d.slaves)
        return QStringLiteral("Reading electronic CAM row data error !!!");
    for (int point = 0; point <= d.points; ++point)
        for (qsizetype k = 0; k < d.slaves.size(); ++k) {
            // A row with too few cells yields an empty string here, and a blank cell passes the
            // check.
            const QString cell = cells.at(point).value(k);
            if (!cell.trimmed().isEmpty() && !AxisMoveText::IsNumber(cell))
                return QStringLiteral("ECAM data of slave %1 at point %2 is not a number !!!")
                    .arg(d.slaves.at(k))
                    .arg(point);
        }
    return std::nullopt;
}

QStringList Rows(const Definition& d, const Scales& scales)
{
    const int master = MotionText::AxisOfLetter(d.master);
    const int last = qBound(0, scales.maxAxisIndex, 3);
    // One list carries both kinds of value: the cycle in the master's field, the net change in a
    // slave's field. With master Y, cycle 4 at scale 1000, and slave X, change 2 at scale 500, it
    // reads "1000,4000".
    std::array<QString, 4> em;
    for (int axis = 0; axis <= last; ++axis) {
        if (axis == master)
            em[std::size_t(axis)] = count(d.cycle, scales.setup[std::size_t(axis)]);
        else if (d.slaves.contains(MotionText::AxisLetter(axis)))
            em[std::size_t(axis)] = count(d.changes[std::size_t(axis)], scales.setup[std::size_t(axis)]);
    }
    const float masterCntlr = master >= 0 ? scales.cntlr[std::size_t(master)] : 0.0f;
    // The master counts between two points, cut to a whole number: a cycle of 10 at 1000 counts
    // per unit over 3 points gives 3333. With no points it is 0, which avoids dividing by zero.
    const double interval = d.points > 0 ? WholeCount(Val(d.cycle) * double(masterCntlr) / d.points, WholeRule::Down, Operands::Single) : 0;
    QString values = W("(EM ") + AxisMoveText::AxisList(em, QStringLiteral(",")) + W(" EP ") + DoubleText(interval)
        + u',' + count(d.offset, masterCntlr);
    const QList<QStringList> cells = TableCells(d.table);
    for (int point = 0; point <= d.points; ++point) {
        // A point the table has no row for gives an empty row, so its entry is still written, with
        // nothing after "]=".
        const QStringList row = cells.value(point);
        std::array<QString, 4> fields;
        for (qsizetype k = 0; k < d.slaves.size() && k < row.size(); ++k) {
            // Table columns follow the slaves, but command fields follow the axes. For slaves "XZ"
            // with cells 5 and 7 at scale 1 the entry is "5,,7".
            const int axis = axisOf(d.slaves.at(k));
            if (axis >= 0 && axis <= last)
                fields[std::size_t(axis)] = count(row.at(k), scales.setup[std::size_t(axis)]);
        }
        values += W(" ET[") + QString::number(point) + W("]=") + AxisMoveText::AxisList(fields, QStringLiteral(","));
    }
    values += W(").");
    if (d.slaves.size() == 1)
        return {W("#Define Electronic CAM: Master Axis ") + d.master + W(", Slave axis ") + d.slaves + W(", ")
                + values};
    return {TitleRow, W("   ~ Master Axis ") + d.master + W(", Slave axes ") + d.slaves + W(", ") + values};
}

QString MasterOf(const QString& text)
{
    // Relies on the comma that Rows writes right after the master's letter; with no match the
    // result is empty.
    for (int axis = 0; axis < 4; ++axis)
        if (text.contains(W("Master Axis ") + MotionText::AxisLetter(axis) + u','))
            return MotionText::AxisLetter(axis);
    return QString();
}

QString SlavesOf(const QString& text)
{
    const qsizetype slave = WordSearch::Find(text, W("Slave"));
    if (slave < 0)
        return QString();
    return AxisChoice::Letters(AxisChoice::LettersIn(text.mid(slave)));
}

QString Code(const QStringList& rows)
{
    if (rows.isEmpty() || rows.first().startsWith(W("#/")))
        return QString();
    // Joined without a separator, the one-row and two-row forms can be searched in the same way.
    const QString text = rows.join(QString());
    const QString crlf = MotionText::CRLF;
    QString code = W("%EA ") + MasterOf(text) + crlf;
    code += W("EM ") + between(text, QStringLiteral("EM "), QStringLiteral("EP")) + crlf;
    code += W("EP ") + between(text, QStringLiteral("EP "), QStringLiteral("ET")) + crlf;
    qsizetype at = WordSearch::Find(text, W("ET"));
    // Takes at most 257 entries, enough for points 0 to 256; further ones are left out of the
    // code.
    for (int lines = 0; at >= 0 && lines < 257; ++lines) {
        // Searching from two characters on steps over the current "ET", which would otherwise be
        // found again.
        const qsizetype next = WordSearch::Find(text, W("ET"), at + 2);
        qsizetype end = next;
        if (next < 0) {
            // The last entry has no "ET" after it and ends at the closing parenthesis, or at the
            // end of the text if there is none.
            end = text.indexOf(u')', at);
            if (end < 0)
                end = text.size();
        }
        code += W("ET") + text.mid(at + 2, end - at - 2).trimmed() + crlf;
        at = next;
    }
    return code + W("EB 1") + crlf;
}

Definition ReadRows(const QString& rows, const Scales& scales)
{
    const QString text = AxisChoice::ReadOpen(rows).row;
    Definition d;
    d.master = MasterOf(text);
    d.slaves = SlavesOf(text);
    d.tableSlaves = d.slaves;
    const int master = MotionText::AxisOfLetter(d.master);
    // The place in this list is the axis, so empty fields must be kept by the split and skipped
    // one by one below.
    const QStringList em = between(text, QStringLiteral("EM "), QStringLiteral(" EP")).split(u',');
    for (int axis = 0; axis < 4 && axis < em.size(); ++axis) {
        const QString field = em.at(axis).trimmed();
        if (field.isEmpty())
            continue;
        const QString value = perUnit(field, scales.setup[std::size_t(axis)]);
        // The master's own field lands here too, so the slaves tell which of the changes count as
        // net changes.
        d.changes[std::size_t(axis)] = value;
        if (axis == master)
            d.cycle = value;
    }
    // Looking from "(E" on keeps the search inside the value part; the qMax turns "not found" into
    // a search from the start. In "EP 3333,200 ET[0]" the offset is what stands between the comma
    // and the next blank, 200.
    const qsizetype ep = text.indexOf(W("EP"), qMax<qsizetype>(0, WordSearch::Find(text, W("(E"))));
    if (ep >= 0 && master >= 0)
        d.offset = perUnit(between(text, QStringLiteral(","), QStringLiteral(" "), ep), scales.cntlr[std::size_t(master)]);
    // Counted from the entries, since the interval was cut and cannot give N back. Five entries
    // mean N is 4, and none gives 0 rather than -1.
    d.points = qMax<int>(0, int(text.count(W("ET"))) - 1);
    QList<QStringList> cells;
    for (qsizetype at = WordSearch::Find(text, W(" ET[")); at >= 0; at = WordSearch::Find(text, W(" ET["), at + 4)) {
        const qsizetype start = WordSearch::Find(text, W("]="), at);
        qsizetype end = start;
        // An entry's values end at a blank or the closing parenthesis. Without "]=" the end stays
        // negative, the loop does not run and the fields are empty.
        while (end >= 0 && end < text.size() && text.at(end) != u' ' && text.at(end) != u')')
            ++end;
        const QStringList fields = start < 0 ? QStringList() : text.mid(start + 2, end - start - 2).split(u',');
        QStringList row;
        for (QChar slave : d.slaves) {
            // Undoes the placing done in Rows: for slaves "XZ", the entry "5,,7" gives the cells
            // for 5 and 7 and skips the Y field.
            const int axis = axisOf(slave);
            row.append(perUnit(fields.value(axis), scales.setup[std::size_t(axis)]));
        }
        cells.append(row);
    }
    d.table = TableText(cells);
    return d;
}

}  // namespace CamDefinition

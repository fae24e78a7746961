/*
 * Converts software position limits from user units to counts and builds the FL and BL commands.
 * The row keeps the values as typed; the conversion happens on each rebuild, where ReadLists takes
 * the two lists from the row and CountList applies the scales from the axis set-up. Code rebuilt
 * after a change of scale therefore differs although the row does not.
 */
#include "instructions/config/PositionLimit.h"

#include "core/text/Rounding.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "instructions/config/TypedNumber.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <limits>

namespace PositionLimit {

namespace {

QStringList Pieces(const QString& list)
{
    QStringList pieces = list.split(QLatin1Char(','));
    for (QString& piece : pieces)
        piece = piece.trimmed();
    return pieces;
}

}  // namespace

std::optional<qint64> Count(const QString& text, double scale)
{
    const std::optional<double> value = TypedNumber::Read(text);
    if (!value)
        return std::nullopt;
    // Halves go to the even count: 0.5 at scale 5 is 2.5 and gives 2. The range is tested while
    // the count is still a double, before it is cast to an integer.
    const double count = Basic::WholeCount(*value * scale, Basic::WholeRule::HalfEven, Basic::Operands::Single);
    if (count < double(std::numeric_limits<qint32>::min()) || count > double(std::numeric_limits<qint32>::max()))
        return std::nullopt;
    return qint64(count);
}

QString Join(const QStringList& fields, int maxAxis)
{
    QString list;
    for (int axis = 0; axis <= maxAxis && axis < fields.size(); ++axis)
        list += fields.at(axis) + QLatin1Char(',');
    // Fields 10 and 20 give "10,20," and then "10,20". A single axis keeps its comma, "10,", and
    // an empty last field leaves the comma before it: "10,,” becomes "10,".
    if (maxAxis >= 1 && list.endsWith(QLatin1Char(',')))
        list.chop(1);
    return list;
}

QString Row(const QStringList& units, const QString& forward, const QString& backward, int maxAxis,
            bool configuration)
{
    QStringList axes;
    for (int axis = 0; axis <= maxAxis && axis < 4; ++axis)
        axes << QStringLiteral("Axis %1 (%2) ").arg(ConfigSection::AxisLetter(axis)).arg(units.value(axis));
    return QStringLiteral("#Set Software Position Limit ") + axes.join(QStringLiteral(", ")) + QStringLiteral(": (") +
           forward + QStringLiteral(") (") + backward +
           (configuration ? QStringLiteral(") Configuration.") : QStringLiteral(")."));
}

QString Code(const QString& forward, const QString& backward)
{
    return QStringLiteral("%FL ") + forward + QStringLiteral("\r\nBL ") + backward + QStringLiteral("\r\n");
}

Lists ReadLists(const QString& row)
{
    Lists lists;
    // Reading runs from the end because unit names stand in brackets too: in "Axis X (mm) : (100)
    // (-50)." it finds "-50", then "100", and does not get as far as "mm".
    const qsizetype backwardClose = row.lastIndexOf(QLatin1Char(')'));
    if (backwardClose < 0)
        return lists;
    const qsizetype backwardOpen = row.lastIndexOf(QLatin1Char('('), backwardClose);
    if (backwardOpen < 0)
        return lists;
    lists.backward = Pieces(row.mid(backwardOpen + 1, backwardClose - backwardOpen - 1));
    const qsizetype forwardClose = row.lastIndexOf(QLatin1Char(')'), backwardOpen);
    const qsizetype forwardOpen = forwardClose < 0 ? -1 : row.lastIndexOf(QLatin1Char('('), forwardClose);
    if (forwardOpen >= 0)
        lists.forward = Pieces(row.mid(forwardOpen + 1, forwardClose - forwardOpen - 1));
    return lists;
}

QString CountList(const QStringList& pieces)
{
    QStringList fields;
    for (int axis = 0; axis < pieces.size(); ++axis) {
        const QString& piece = pieces.at(axis);
        // The bound keeps the index inside the scale table; pieces past it are copied unconverted.
        // At scale 1000 the pieces "1.5", "" and "abc" give "1500,,abc", so each field keeps its
        // axis position.
        const std::optional<qint64> count =
            axis < AxisRowCount ? Count(piece, AxisSetup().SetupScale[std::size_t(axis)]) : std::nullopt;
        fields << (count ? QString::number(*count) : piece);
    }
    return fields.join(QLatin1Char(','));
}

}  // namespace PositionLimit

void UpdateProgLmtPL(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (RowGivesCode(LinNum, row)) {
        const PositionLimit::Lists lists = PositionLimit::ReadLists(row);
        code = PositionLimit::Code(PositionLimit::CountList(lists.forward), PositionLimit::CountList(lists.backward));
    }
    StoreOneRow(model, LinNum, PositionLimit::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}

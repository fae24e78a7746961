#include "instructions/motion/HomeMove.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/MotionText.h"

#include <array>
#include <functional>

using namespace AxisMoveText;
using MotionText::CRLF;
using MotionText::Digits;
using W = QLatin1String;

namespace HomeMove {

QString SearchRow(const SearchValues& v)
{
    if (v.search == Search::Index)
        return W("   ~ Find Index, Axis ") + v.axes + W(", speed ") + (v.backward ? W("-") : W("")) + W("400 count/s.");
    QString row = (v.search == Search::Edge ? W("   ~ Find Edge, Axis ") : W("   ~ Find Home, Axis ")) + v.axes
        + W(", speed ") + v.speed + u' ' + v.speedUnit
        + MotionText::AccelDecelPart(v.accel, v.accelUnit, v.decel, v.decelUnit) + u'.';
    if (v.noTrippoint)
        row += W("no trippoint.");
    return row;
}

namespace {

// The search of a row; of several words the index search wins, then the edge.
Search searchOf(const QString& row)
{
    if (row.contains(W("Index")))
        return Search::Index;
    if (row.contains(W("Edge")))
        return Search::Edge;
    return Search::HomeSwitch;
}

QString axesOf(const QString& row)
{
    return MotionText::Between(row, QStringLiteral("Axis"), QStringLiteral(",")).value_or(QString());
}

}  // namespace

SearchValues ReadSearchRow(const QString& Temp)
{
    SearchValues v;
    v.search = searchOf(Temp);
    v.axes = axesOf(Temp);
    v.speed = WordValue(Temp, QStringLiteral("speed")).value_or(QString());
    v.accel = WordValue(Temp, QStringLiteral("accel")).value_or(QString());
    v.decel = WordValue(Temp, QStringLiteral("decel")).value_or(QString());
    v.backward = Temp.contains(u'-');
    v.noTrippoint = Temp.contains(W("no trippo"));
    return v;
}

namespace {

// What the code of one statement remembers from row to row.
struct Written {
    QString axes;
    double speed = 0, accel = 0;
    float decel = 0;
};

// One value for every axis of `axes`, the other places empty.
QString axisList(const QString& axes, const std::function<QString(int)>& value)
{
    std::array<QString, 4> fields;
    for (QChar letter : axes) {
        const int axis = MotionText::AxisOfLetter(QString(letter));
        if (axis >= 0)
            fields[std::size_t(axis)] = value(axis);
    }
    return AxisList(fields, QStringLiteral(","));
}

QString rowLines(const QString& row, const AxisSetupTable& setup, Written& written)
{
    const Search search = searchOf(row);
    const QString axes = axesOf(row);
    const bool declined = row.contains(W("no trippo"));
    if (axes.isEmpty() || (search != Search::HomeSwitch && axes.startsWith(u'A')))
        return QString();
    if (search == Search::HomeSwitch && axes.startsWith(u'A'))
        return W("HM") + CRLF + (declined ? W("BG") : W("BG;AM")) + CRLF;

    QString lines;
    if (search == Search::Index) {
        const QString jog = (row.contains(u'-') ? W("-") : W("")) + W("400");
        lines += W("JG ") + axisList(axes, [&jog](int) { return jog; }) + CRLF;
        lines += W("FI") + axes + CRLF;
        return lines + W("BG") + axes + CRLF;
    }

    const std::optional<QString> speed = WordValue(row, QStringLiteral("speed"));
    const std::optional<QString> accel = WordValue(row, QStringLiteral("accel"));
    const std::optional<QString> decel = WordValue(row, QStringLiteral("decel"));
    const auto list = [&](const QString& text, Digits digits) {
        return axisList(axes, [&](int axis) {
            const float scale = setup.SetupScale[std::size_t(axis)];
            return Count(text, Basic::SingleValue(scale), digits, true, u'*' + Basic::SingleText(scale));
        });
    };
    const bool newAxes = axes != written.axes;
    const double speedValue = Basic::Val(speed.value_or(QString()));
    if (newAxes || speedValue != written.speed) {
        lines += W("SP ") + list(speed.value_or(QString()), Digits::Double) + CRLF;
        written.speed = speedValue;
    }
    if (accel) {
        const double value = Basic::Val(*accel);
        if (newAxes || value != written.accel) {
            lines += W("AC ") + list(*accel, Digits::Double) + CRLF;
            written.accel = value;
        }
    }
    if (decel) {
        const float value = float(Basic::Val(*decel));
        if (newAxes || value != written.decel) {
            lines += W("DC ") + list(*decel, Digits::Single) + CRLF;
            written.decel = value;
        }
    }
    written.axes = axes;
    lines += (search == Search::Edge ? W("FE") + axes : QString(W("HM"))) + CRLF;
    lines += W("BG") + axes + (declined ? QString() : W(";AM") + axes) + CRLF;
    return lines;
}

}  // namespace

QString CodeText(const QStringList& rows, const AxisSetupTable& setup)
{
    Written written;
    return RowsCode(rows, [&](const QString& row) { return rowLines(row, setup, written); });
}

}  // namespace HomeMove

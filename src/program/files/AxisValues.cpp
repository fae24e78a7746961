#include "program/files/AxisValues.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"

using namespace Basic;

namespace {

// 0 to 3 for X, Y, Z, W; -1 for anything else.
int axisIndex(const QString& axis)
{
    static const QString letters[] = {QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"),
                                      QStringLiteral("W")};
    for (int i = 0; i < AxisRowCount; ++i)
        if (axis == letters[i])
            return i;
    return -1;
}

}  // namespace

AxisValues::AxisValues(const AxisSetupTable& setup)
    : setup_(setup)
{
}

void AxisValues::parseAxisValues(const QString& row, const QString& axis)
{
    const int index = axisIndex(axis);
    if (index < 0)
        return;
    const int found = InStr(row, QStringLiteral("Axis ") + axis);
    if (found == 0) {
        ParsedAxisValue[index] = 0;
        return;
    }
    const int start = found + 7;
    const int blank = InStr(start, row, QStringLiteral(" "));
    const QString value = blank > 0 ? Mid(row, start, blank - start) : Mid(row, start);
    ParsedAxisText[index] = Trim(value);
    ParsedAxisValue[index] = LeadingNumber(value);
}

QString AxisValues::getCmdStrg3(const QString& axis) const
{
    const int index = axisIndex(axis);
    if (index < 0)
        return QString();
    if (IsVariable(ParsedAxisText[index]))
        return VariableName(ParsedAxisText[index]) + QStringLiteral("*SF") + axis;
    return DoubleText(ParsedAxisValue[index] * double(setup_.SetupScale[index]));
}

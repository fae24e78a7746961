/*
 * Carries axis values from a list row into command code. parseAxisValues fills one axis's number
 * and text, and appendCmdStrg3 later writes from them, so the row must be parsed before the code
 * is appended.
 */
#include "program/files/AxisValues.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Strings.h"
#include "core/text/WordSearch.h"

#include <algorithm>

using namespace Basic;

AxisValues::AxisValues(const AxisSetupTable& setup)
    : setup_(setup)
{
}

void AxisValues::parseAxisValues(QStringView row, const QString& axis)
{
    // AxisOfLetter's index picks the key, so the keys must stand in the order of its indices.
    static const QString keys[] = {QStringLiteral("Axis X"), QStringLiteral("Axis Y"), QStringLiteral("Axis Z"),
                                   QStringLiteral("Axis W")};
    const int index = AxisOfLetter(axis);
    if (index < 0)
        return;
    const qsizetype found = WordSearch::Find(row, keys[index]);
    if (found < 0) {
        ParsedAxisValue[index] = 0;
        return;
    }
    // The value begins after the key and one separator character.
    const qsizetype start = found + keys[index].size() + 1;
    // In "Axis X=12.5 Axis Y=3" the X key is found at 0 and is 6 long, so the value starts at 7
    // and ends before the blank: "12.5". A key at the row's end gives an empty value.
    const QStringView rest = start < row.size() ? row.mid(start) : QStringView();
    const qsizetype blank = WordSearch::Find(rest, u' ');
    const QStringView value = blank >= 0 ? rest.left(blank) : rest;
    // Kept in the axis's own buffer from row to row when no one else holds it.
    const QStringView text = Trim(value);
    QString& kept = ParsedAxisText[index];
    if (kept.isDetached() && kept.capacity() >= text.size()) {
        kept.resize(text.size());
        std::copy(text.begin(), text.end(), kept.begin());
    } else {
        kept = text.toString();
    }
    ParsedAxisValue[index] = LeadingNumber(value);
}

void AxisValues::appendCmdStrg3(TextWriter& code, const QString& axis) const
{
    const int index = AxisOfLetter(axis);
    if (index < 0)
        return;
    // The text decides first; for a variable the stored number is not used.
    if (IsVariable(ParsedAxisText[index])) {
        code += VariableName(ParsedAxisText[index]);
        code += QLatin1String("*SF");
        code += axis;
        return;
    }
    // For example, 2.5 with a scale of 1000 is written as 2500.
    code += NumberPiece::Double(ParsedAxisValue[index] * double(setup_.SetupScale[index])).view();
}

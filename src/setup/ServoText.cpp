/*
 * Joins one axis' servo values into a comma-separated text and takes such a text apart again;
 * ServoFieldWithin then checks a single field, so splitting itself never fails.
 */
#include "setup/ServoText.h"

#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <QStringList>

#include <cmath>

QString ServoValueText(const ServoTextValues& v)
{
    const QStringList fields{
        Basic::DoubleText(v.fa), Basic::DoubleText(v.fv), Basic::DoubleText(v.kd), Basic::DoubleText(v.ki),
        Basic::DoubleText(v.kp), QString::number(v.smooth), QString::number(v.encoder), QString::number(v.auxChoice),
    };
    return fields.join(',');
}

std::array<QString, 8> ServoTextFields(const QString& text)
{
    std::array<QString, 8> fields;
    // Parts beyond the eighth are dropped, and a short text leaves the remaining fields empty.
    const QStringList parts = text.split(',');
    for (std::size_t i = 0; i < fields.size() && i < std::size_t(parts.size()); ++i)
        fields[i] = parts[qsizetype(i)].trimmed();
    return fields;
}

std::optional<int> ServoFieldWithin(const QString& field, int low, int high)
{
    bool ok = false;
    const double value = field.toDouble(&ok);
    if (!ok || !std::isfinite(value))
        return std::nullopt;
    const double whole = Basic::RoundHalfEven(value);
    // The limits apply after rounding: with 0 to 255, -0.4 passes as 0 while 255.5 becomes 256 and
    // is refused.
    if (whole < low || whole > high)
        return std::nullopt;
    return static_cast<int>(whole);
}

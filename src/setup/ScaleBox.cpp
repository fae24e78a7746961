/*
 * Decides whether a typed scale is usable, on one range test shared by the lenient and the strict
 * reading of a box, and words the result for commands and messages.
 */
#include "setup/ScaleBox.h"

#include "core/text/NumberText.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"


bool ScaleInRange(double scale)
{
    return scale > 0 && scale <= MaxScale;
}

std::optional<float> ScaleFromBox(const QString& text)
{
    const double value = Basic::Val(text);
    // The second test is on the narrowed value: 1E-50 is above 0 as a double but becomes 0 as a
    // float.
    if (!ScaleInRange(value) || !(static_cast<float>(value) > 0))
        return std::nullopt;
    return static_cast<float>(value);
}

bool IsWholePositiveNumber(const QString& text)
{
    // Unlike ScaleFromBox, trailing text fails here: "12abc" gives 12 there but is no whole
    // number.
    bool ok = false;
    const double value = text.trimmed().toDouble(&ok);
    return ok && ScaleInRange(value) && static_cast<float>(value) > 0;
}

QString ScaleNumberText(float scale)
{
    return Basic::PlainDecimal(Basic::SingleValue(scale));
}

QString ScaleRefusedMessage(int axis)
{
    return QStringLiteral("Scale of axis %1 must be a number greater than 0 !!!").arg(QChar("XYZW"[axis]));
}

std::optional<int> FirstRefusedScaleAxis(const PerAxis<QString>& boxTexts, int maxAxisIndex)
{
    for (int axis = 0; axis <= maxAxisIndex && axis < AxisRowCount; ++axis)
        if (!ScaleFromBox(boxTexts[axis]))
            return axis;
    return std::nullopt;
}

/*
 * Checks typed numbers by pattern before converting them, so a partly numeric text is refused as a
 * whole. Canonical applies Read and the range to each piece between commas.
 */
#include "instructions/config/TypedNumber.h"

#include "core/text/NumberText.h"

#include <QRegularExpression>
#include <QStringList>

namespace TypedNumber {

std::optional<double> Read(const QString& text)
{
    static const QRegularExpression number(QStringLiteral("^[+-]?(\\d+\\.?\\d*|\\.\\d+)$"));
    QString packed = text;
    // Blanks inside the text go too, so "1 2" reads as 12.
    packed.remove(QLatin1Char(' '));
    if (!number.match(packed).hasMatch())
        return std::nullopt;
    return packed.toDouble();
}

std::optional<QString> Canonical(const QString& text, double low, double high, bool emptyAllowed)
{
    QStringList pieces = text.split(QLatin1Char(','));
    for (QString& piece : pieces) {
        if (piece.trimmed().isEmpty()) {
            if (!emptyAllowed)
                return std::nullopt;
            // An emptied piece keeps its comma, so later values stay with their axes.
            piece.clear();
            continue;
        }
        const std::optional<double> value = Read(piece);
        if (!value || *value < low || *value > high)
            return std::nullopt;
        piece = Basic::PlainDecimal(*value);
    }
    return pieces.join(QLatin1Char(','));
}

}  // namespace TypedNumber

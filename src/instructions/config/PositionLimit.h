#pragma once
// The software position-limit statement (kind 103): forward and backward
// limits per axis, typed in user units and sent in counts (the value times
// the axis's set-up scale, halves to even), in the program or the
// configuration section.
#include <QString>
#include <QStringList>

#include <optional>

class ProgramModel;

namespace PositionLimit {

inline constexpr qint16 Kind = 103;

// The count of a typed value: nothing when the text is no number or the
// count does not fit in a signed 32-bit number.
std::optional<qint64> Count(const QString& text, double scale);
// Fields of axes 0 to `maxAxis`, each followed by ","; from two axes on the
// one trailing "," goes.
QString Join(const QStringList& fields, int maxAxis);
QString Row(const QStringList& units, const QString& forward, const QString& backward, int maxAxis,
            bool configuration);
QString Code(const QString& forward, const QString& backward);

struct Lists {
    QStringList forward;
    QStringList backward;
};
// The row's last two bracket groups split at ",", trimmed: a unit name
// holding ":" or a bracket cannot shift them.
Lists ReadLists(const QString& row);
// A list's pieces in counts, piece by piece: an empty piece stays an empty
// field, a piece that is no number is copied.
QString CountList(const QStringList& pieces);

}  // namespace PositionLimit

void UpdateProgLmtPL(ProgramModel& model, qint16 LinNum);

#pragma once
// The Electronic Gearing statement (kind 204): the title "#Electronic
// Gearing." and a detail row naming the master, its signal and each slave's
// gear ratio, "   ~ Master axis AUX W, slave axes YW with gear ratio
// ,1.25,,3 respectively.", with the code "%GA DW" and "\GR ,1.25,,3".
#include <QString>

#include <array>
#include <optional>

namespace ElectronicGearing {

inline constexpr qint16 Kind = 204;
inline const QString TitleRow = QStringLiteral("#Electronic Gearing.");

// The master's signal, as the dialog's gearing types are numbered.
enum class Source { MainEncoder = 0, AuxiliaryEncoder = 1, CommandedPosition = 2 };

struct Slave {
    bool on = false;
    bool reversed = false;  // the direction "-"
    QString ratio;          // as typed
};

struct Gearing {
    Source source = Source::MainEncoder;
    QString master;  // "X" to "W"
    std::array<Slave, 4> slaves{};
};

// A gear ratio a slave may have: a number, or "@" and a name (a letter, then
// letters and digits), either with one leading "-".
bool IsRatio(const QString& text);

// The field of a slave: one sign, the product of its direction and the
// typed sign, and a number in plain decimal ("1E2" gives "100", "-" with
// "-2" gives "2"). Only for a ratio that IsRatio accepts.
QString RatioField(const Slave& slave);

// The detail row of the slaves whose ratio IsRatio accepts.
QString DetailRow(const Gearing& gearing);
// The values a detail row holds, every ratio unsigned with its sign as the
// direction (a commented-out row read as its open form).
Gearing ReadDetailRow(const QString& row);

// The code of the title and detail rows as the rebuild makes it: empty for
// a commented-out statement and for a detail row that names no slave.
QString Code(const QString& title, const QString& detail);

}  // namespace ElectronicGearing

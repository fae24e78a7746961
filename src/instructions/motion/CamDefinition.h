#pragma once
// The electronic CAM definition (kind 203): master, slaves, cycle, offset,
// net changes and the table, written as counts into one row (one slave) or
// a title and a detail row (two or three slaves), with the code "%EA", "EM",
// "EP", one "ET[n]" per point and "EB 1". The rebuild copies the code from
// the rows digit for digit; only DONE and the loader use the scales.
#include <QList>
#include <QString>
#include <QStringList>

#include <array>
#include <optional>

namespace CamDefinition {

inline constexpr qint16 Kind = 203;
inline const QString TitleRow = QStringLiteral("#Define Electronic CAM Motion.");

// The definition as the dialog holds it, every value as typed.
struct Definition {
    QString master;
    QString slaves;  // in axis order
    QString cycle;
    QString offset;
    int points = 0;  // N: the points 0 to N
    std::array<QString, 4> changes{};  // per axis
    QString table;                      // CamTableText
    QString tableSlaves;                // the slaves the table holds columns of
};

struct Scales {
    std::array<float, 4> setup{};
    std::array<float, 4> cntlr{};
    int maxAxisIndex = 3;
};

// The table's rows, each its cells (the TAB after every cell dropped).
QList<QStringList> TableCells(const QString& table);
QString TableText(const QList<QStringList>& cells);

// Why DONE refuses the definition, in the order it checks; nothing when it
// may be written.
std::optional<QString> Refusal(const Definition& definition);

// The rows of a definition: one row for one slave, else the title and the
// detail row.
QStringList Rows(const Definition& definition, const Scales& scales);
// The code of the rows as the rebuild makes it; empty when commented out.
QString Code(const QStringList& rows);
// The slave letters the rows name after "Slave", and the master after
// "Master Axis ".
QString SlavesOf(const QString& text);
QString MasterOf(const QString& text);

// The definition the rows hold, every count back in its unit (a commented-
// out row read as its open form; a scale of 0 gives 0).
Definition ReadRows(const QString& text, const Scales& scales);

}  // namespace CamDefinition

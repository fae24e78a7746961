#pragma once
// The controller operands the operand picker offers: five groups of rows,
// each row with its caption, its operand and whether it takes an axis letter
// or a thread number after it.
#include <QString>
#include <vector>

namespace OperandTable {

enum class Need { None, Axis, Thread };

struct Operand {
    const char* caption;
    const char* operand;  // "" for a separator row
    Need need;
};

struct Group {
    const char* caption;
    std::vector<Operand> rows;
};

const std::vector<Group>& Groups();

}  // namespace OperandTable

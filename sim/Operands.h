#pragma once
// The pieces of a command's operands that several command families read: the
// blanks around them, the comma-separated fields (one per axis) and a plain
// number.
#include <optional>
#include <string>
#include <vector>

namespace vxlsim {

std::string Trim(const std::string& text);
// The fields between commas, each trimmed: "1, ,3" gives "1", "", "3".
std::vector<std::string> SplitFields(const std::string& text);
// The number the whole text spells, or nothing.
std::optional<double> Number(const std::string& text);

} // namespace vxlsim

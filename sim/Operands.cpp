/*
 * Cuts operand text into trimmed fields and turns a field into a number, reporting malformed text
 * as no value rather than as zero.
 */
#include "sim/Operands.h"

#include <cstdlib>

namespace vxlsim {

std::string Trim(const std::string& text)
{
    const auto first = text.find_first_not_of(' ');
    if (first == std::string::npos)
        return {};
    const auto last = text.find_last_not_of(' ');
    return text.substr(first, last - first + 1);
}

std::vector<std::string> SplitFields(const std::string& text)
{
    // Starting with one field makes empty text give one empty field, and "1," give "1" and "", so
    // positions still match axes.
    std::vector<std::string> fields(1);
    for (const char c : text) {
        if (c == ',')
            fields.emplace_back();
        else
            fields.back() += c;
    }
    for (std::string& field : fields)
        field = Trim(field);
    return fields;
}

std::optional<double> Number(const std::string& text)
{
    if (text.empty())
        return std::nullopt;
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    // The whole text must be used up: "12x" and "12 " give nothing, while strtod itself skips
    // leading blanks.
    if (end != text.c_str() + text.size())
        return std::nullopt;
    return value;
}

} // namespace vxlsim

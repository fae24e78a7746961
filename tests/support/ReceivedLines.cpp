/*
 * Cuts the bytes in one pass, dropping unwanted polls as it goes.
 */
#include "support/ReceivedLines.h"

std::vector<std::string> ReceivedLines(const std::string& bytes, bool withPolls)
{
    std::vector<std::string> lines;
    std::size_t start = 0;
    while (start < bytes.size()) {
        const std::size_t end = bytes.find("\r\n", start);
        const std::string line = bytes.substr(start, end == std::string::npos ? std::string::npos : end - start);
        if (withPolls || line.rfind("FLAG=", 0) != 0)
            lines.push_back(line);
        // Bytes after the last CR LF still form a line: "A\r\nB" gives A and B.
        if (end == std::string::npos)
            break;
        start = end + 2;
    }
    return lines;
}

#pragma once
// The command lines in bytes a controller received, split at CR LF, with
// or without the status polls ("FLAG=" lines).
#include <string>
#include <vector>

std::vector<std::string> ReceivedLines(const std::string& bytes, bool withPolls);

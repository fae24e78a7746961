#pragma once
// The values of a channel's upload, as the controller lists them.
#include <QByteArray>

#include <vector>

// The values of an upload reply cut before its character 26: one per CR, the
// number at its start (0 when none); a remainder without a CR counts only
// when it holds a number.
std::vector<float> ParseUpload(const QByteArray& values);

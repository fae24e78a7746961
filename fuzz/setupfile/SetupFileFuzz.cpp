// Feeds arbitrary bytes to the set-up file reader. A file it takes must hold
// only values the table can carry, and must write back to bytes that read as
// the same record.
#include "setup/SetupFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const std::optional<SetupFileRecord> record = ReadSetupFile(bytes);
    if (!record)
        return 0;
    if (record->maxAxisIndex < 0 || record->maxAxisIndex > 3)
        std::abort();
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        if (axis <= record->maxAxisIndex && !(record->scale[axis] > 0))
            std::abort();
        if (record->userUnit[axis].size() > 3 || record->userUnit[axis].contains(u'\r'))
            std::abort();
    }
    const QByteArray written = SetupFileBytes(*record);
    const std::optional<SetupFileRecord> back = ReadSetupFile(written);
    if (!back || SetupFileBytes(*back) != written)
        std::abort();
    return 0;
}

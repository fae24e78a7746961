// Feeds arbitrary bytes to the teach data file reader. What it takes must
// fit the step table, and a file it refuses must give nothing at all.
#include "teach/TeachDataFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const TeachDataRead read = TeachDataOf(bytes);
    if (read.steps.size() > std::size_t(TeachTableSize))
        std::abort();
    if (!read.ok && (!read.steps.empty() || !read.limits.isEmpty() || read.joystickWaits != 0))
        std::abort();
    if (read.joystickWaits > int(read.steps.size()))
        std::abort();
    return 0;
}

// Feeds arbitrary bytes to the reader of the I/O names file. Every name it
// takes must be one a rename could have stored, and the sixteen lines written
// back at unload must read back to the same names.
#include "core/text/ItemList.h"
#include "tools/rules/IONamesFile.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    ItemListReader reader(bytes);
    IONameTable names;
    ReadIONames(reader, names);
    for (const auto& pair : names)
        for (const QString& name : pair)
            if (!IsStorableIOName(name))
                std::abort();

    ItemListReader written(IONamesWriter(names).bytes());
    IONameTable back;
    back[7][1] = QStringLiteral("not read");
    ReadIONames(written, back);
    if (back != names)
        std::abort();
    return 0;
}

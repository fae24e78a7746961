// Feeds arbitrary bytes to the INI layer as a file: lookups of entries the
// tool reads and of names the bytes hold, then a write of an entry, whose
// file must read that entry back (or refuse the write and stay as it was).
#include "core/platform/IniFile.h"
#include "core/text/Latin1.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void writeAndReadBack(const IniFile& file, const QString& section, const QString& key)
{
    const QString value = QStringLiteral("v 1");
    IniFile changed = file;
    if (!changed.setValue(section, key, value)) {
        if (changed.bytes() != file.bytes())
            std::abort();
        return;
    }
    const IniFile back(changed.bytes());
    if (back.value(section, key) != value)
        std::abort();
    if (IniFile(back.bytes()).bytes() != back.bytes())
        std::abort();
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    const IniFile file(bytes);
    file.value(QStringLiteral("Number of Axis"), QStringLiteral("Default Number of Axis"));
    file.value(QStringLiteral("Ports"), QStringLiteral("COM1"), QStringLiteral("/dev/ttyS0"));
    writeAndReadBack(file, QStringLiteral("X Axis Scale Index"), QStringLiteral("Default X Axis Scale Index"));

    // A section and a key named by the first bytes: "section|key|...".
    const QStringList names = FromLatin1(bytes.left(64)).split(u'|');
    if (names.size() >= 3) {
        file.value(names[0], names[1]);
        writeAndReadBack(file, names[0], names[1]);
    }
    return 0;
}

// Feeds arbitrary bytes to the item-list reader: as the serial settings file
// the start-up reads, and item by item in an order the bytes choose. Settings
// it takes must write out as six lines that read back to the same values
// (texts with a double quote aside, which the format cannot hold).
#include "core/SerialSettingsFile.h"
#include "core/text/ItemList.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

namespace {

void readSettings(const QByteArray& bytes)
{
    ItemListReader reader(bytes);
    SerialSettings read;
    if (!ReadSerialSettings(reader, read))
        return;
    ItemListReader again(SerialSettingsWriter(read).bytes());
    SerialSettings back;
    if (!ReadSerialSettings(again, back) || back.SerPort != read.SerPort || back.SerHandshake != read.SerHandshake)
        std::abort();
    const QString* texts[][2] = {{&read.SerBaud, &back.SerBaud},
                                 {&read.SerDataBits, &back.SerDataBits},
                                 {&read.SerParity, &back.SerParity},
                                 {&read.SerStopBits, &back.SerStopBits}};
    for (const auto& pair : texts)
        if (!pair[0]->contains(u'"') && *pair[0] != *pair[1])
            std::abort();
}

// Texts, numbers and whole numbers in the order of the first bytes.
void readItems(const QByteArray& bytes)
{
    ItemListReader reader(bytes);
    for (qsizetype i = 0; i < qMin<qsizetype>(bytes.size(), 32); ++i) {
        bool ok = false;
        QString text;
        double number = 0;
        int whole = 0;
        switch (static_cast<unsigned char>(bytes[i]) % 3) {
        case 0:
            ok = reader.readText(text);
            break;
        case 1:
            ok = reader.readNumber(number);
            break;
        default:
            ok = reader.readInteger(whole);
            break;
        }
        if (ok != reader.ok())
            std::abort();
        if (!ok)
            return;
    }
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    readSettings(bytes);
    readItems(bytes);
    return 0;
}

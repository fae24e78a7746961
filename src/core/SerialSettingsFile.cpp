/*
 * Moves the serial settings between memory and their file through the item-list reader and writer.
 * The items carry no names, so the reading and the writing function must keep the same order and
 * kinds.
 */
#include "core/SerialSettingsFile.h"

#include "core/platform/ConfigFolder.h"
#include "core/text/ItemList.h"

QString SerialSettingsFilePath()
{
    return ConfigFilePath("SERIAL.VXL");
}

bool ReadSerialSettingsFile(SerialSettings& settings)
{
    ItemListReader reader = ItemListReader::fromFile(SerialSettingsFilePath());
    return ReadSerialSettings(reader, settings);
}

bool ReadSerialSettings(ItemListReader& reader, SerialSettings& settings)
{
    // Filled first and copied over only after all six items were read, so that a failure half way
    // cannot leave a mix of old and new settings.
    SerialSettings read;
    int handshake = 0;
    reader.readInteger(read.SerPort);
    reader.readText(read.SerBaud);
    reader.readText(read.SerDataBits);
    reader.readText(read.SerParity);
    reader.readInteger(handshake);
    reader.readText(read.SerStopBits);
    if (!reader.ok())
        return false;
    read.SerHandshake = handshake;
    settings = read;
    return true;
}

bool WriteSerialSettingsFile(const SerialSettings& settings)
{
    return SerialSettingsWriter(settings).save(SerialSettingsFilePath());
}

ItemListWriter SerialSettingsWriter(const SerialSettings& settings)
{
    ItemListWriter writer;
    writer.addInteger(settings.SerPort).endWrite();
    writer.addText(settings.SerBaud).endWrite();
    writer.addText(settings.SerDataBits).endWrite();
    writer.addText(settings.SerParity).endWrite();
    writer.addInteger(settings.SerHandshake).endWrite();
    writer.addText(settings.SerStopBits).endWrite();
    return writer;
}

void LoadSerialSettings(SerialSettings& settings)
{
    if (ReadSerialSettingsFile(settings))
        return;
    settings = SerialSettings{};
    // The result is not looked at: the defaults are already in memory if the write fails.
    WriteSerialSettingsFile(settings);
}

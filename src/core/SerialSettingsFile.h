#pragma once
// The serial settings file SERIAL.VXL in the configuration folder: six items,
// one a line, in the item-list convention: port number, "baud", "data bits",
// "parity", handshaking, "stop bits". The start-up reads it (and writes the
// defaults when it cannot); the serial settings window saves it.
#include "core/state/AppState.h"
#include "core/text/ItemList.h"

#include <QString>

QString SerialSettingsFilePath();

// The six items into settings; false (settings untouched) when the file is
// missing, holds fewer items, or an item is of the wrong kind.
bool ReadSerialSettingsFile(SerialSettings& settings);
// The same from the reader's items.
bool ReadSerialSettings(ItemListReader& reader, SerialSettings& settings);

// Replaces the file by the six items of settings; false when it could not be
// written (the old file is then left whole).
bool WriteSerialSettingsFile(const SerialSettings& settings);
// The six lines of settings.
ItemListWriter SerialSettingsWriter(const SerialSettings& settings);

// Start-up: reads the file into settings; when that fails, puts the defaults
// into settings and writes them as a new file.
void LoadSerialSettings(SerialSettings& settings);

#pragma once
// Files and the serial line carry bytes, not UTF-8: each byte is the
// character of the same code (Latin-1), so every byte survives a round trip.
#include <QByteArray>
#include <QString>

// Characters above code 255 (which no byte can hold) become "?".
QByteArray ToLatin1(const QString& text);
QString FromLatin1(const QByteArray& bytes);

// The whole file as text; false (and text emptied) when it cannot be read.
bool ReadLatin1File(const QString& path, QString& text);

// Writes the whole file through QSaveFile: the new bytes replace the old file
// only once they are all on disk, so a failed write leaves the old file whole
// and returns false.
bool SaveWholeFile(const QString& path, const QByteArray& bytes);
bool SaveLatin1File(const QString& path, const QString& text);

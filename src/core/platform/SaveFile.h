#pragma once
// Writes a whole file through QSaveFile: the new bytes replace the old file only
// once they are all on disk, so a failed save leaves the old file whole.
#include <QByteArray>
#include <QString>

// Returns false when the file could not be written; the old file is then unchanged.
bool SaveWholeFile(const QString& path, const QByteArray& bytes);

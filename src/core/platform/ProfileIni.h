#pragma once
// The tool's profile file, kestrane-vxl.ini in the configuration folder: the
// offline set-up defaults live here, one section per entry. Same rules as the
// Windows profile routines (see IniFile.h).
#include "core/platform/IniFile.h"

#include <QString>

// Full path of the profile file.
QString ProfileFilePath();

// The profile file read once, for a burst of lookups such as the offline
// defaults, which read some twenty entries at a time.
class ProfileFile {
public:
    ProfileFile();

    // As the free GetProfileString, from what was read.
    QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue = QString(),
                             int bufferSize = 128) const;

private:
    IniFile file_;
};

// The value of key in section, or defaultValue when the file, the section or
// the key is missing, cut to bufferSize - 1 characters as a caller's buffer of
// that size would hold it.
QString GetProfileString(const QString& section, const QString& key,
                         const QString& defaultValue = QString(), int bufferSize = 128);

// Creates the file, the section and the key as needed, or replaces the value.
// Returns false when the file could not be written.
bool WriteProfileString(const QString& section, const QString& key, const QString& value);

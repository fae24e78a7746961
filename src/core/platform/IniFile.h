#pragma once
// Initialization files read and written the way the Windows profile routines
// do: "[section]" lines open a section, "key=value" lines follow; section and
// key names match without regard to case and to blanks around them; a missing
// file, section or key gives the default; a write creates the file, the section
// and the key as needed and otherwise replaces the value. Bytes are Latin-1,
// lines end in CR LF when written (LF alone is read as well).
#include <QString>

// The value of key in section, or defaultValue when the file, the section or
// the key is missing. Blanks around the value are dropped, and so is one pair
// of matching quotes around it.
QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue = QString());

// Sets key in section to value. Returns false when the file could not be
// written; the old file is then left whole.
bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value);

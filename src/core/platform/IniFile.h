#pragma once
// Initialization files read and written the way the Windows profile routines
// do: "[section]" lines open a section, "key=value" lines follow; section and
// key names match without regard to case and to blanks around them; a missing
// file, section or key gives the default; a write creates the file, the section
// and the key as needed and otherwise replaces the value. Bytes are Latin-1,
// lines end in CR LF when written (LF alone is read as well).
#include <QByteArray>
#include <QHash>
#include <QString>
#include <QStringList>

// A file read once for a burst of lookups: each lookup then costs no reading,
// however large the file is.
class IniFile {
public:
    // The file as it stands now; a missing or unreadable file reads as empty.
    static IniFile read(const QString& path);
    explicit IniFile(const QByteArray& bytes);

    // The value of key in section (the first section of that name, the
    // first key of that name in it), or defaultValue when the section or the
    // key is missing. Blanks around the value are dropped, and so is one pair
    // of matching quotes around it.
    QString value(const QString& section, const QString& key, const QString& defaultValue = QString()) const;

    // Sets key in section to value, adding the section and the key as needed.
    // False, changing nothing, when the entry could not stand as one line:
    // a line break anywhere, a "]" in the section, a "=" in the key, a key
    // that begins with "[", or a blank key.
    bool setValue(const QString& section, const QString& key, const QString& value);

    // Every line, each ended by CR LF.
    QByteArray bytes() const;

private:
    void buildIndex();

    QStringList lines_;
    // Folded section name to folded key name to value.
    QHash<QString, QHash<QString, QString>> index_;
};

// The value of key in section of the file at path (see IniFile::value).
QString ReadIniString(const QString& path, const QString& section, const QString& key,
                      const QString& defaultValue = QString());

// Sets key in section to value. Returns false when the entry cannot stand as
// one line or the file could not be written; the old file is then left whole.
bool WriteIniString(const QString& path, const QString& section, const QString& key,
                    const QString& value);

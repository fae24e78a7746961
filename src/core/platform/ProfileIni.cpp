/*
 * Reads and writes one ini file, either from a snapshot taken at construction or through free
 * functions that go to the file on each call, so a snapshot does not see a later write.
 */
#include "core/platform/ProfileIni.h"

#include "core/platform/ConfigFolder.h"

QString ProfileFilePath()
{
    return ConfigFilePath("kestrane-vxl.ini");
}

ProfileFile::ProfileFile()
    : file_(IniFile::read(ProfileFilePath()))
{
}

QString ProfileFile::GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                                      int bufferSize) const
{
    const QString value = file_.value(section, key, defaultValue);
    // A size of 128 keeps 127 characters; a size of zero or less gives an empty string.
    return value.left(bufferSize > 0 ? bufferSize - 1 : 0);
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         int bufferSize)
{
    return ProfileFile().GetProfileString(section, key, defaultValue, bufferSize);
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return WriteIniString(ProfileFilePath(), section, key, value);
}

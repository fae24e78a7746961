#include "core/platform/ProfileIni.h"

#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"

QString ProfileFilePath()
{
    return ConfigFilePath("kestrane-vxl.ini");
}

QString GetProfileString(const QString& section, const QString& key, const QString& defaultValue,
                         int bufferSize)
{
    const QString value = ReadIniString(ProfileFilePath(), section, key, defaultValue);
    return value.left(bufferSize > 0 ? bufferSize - 1 : 0);
}

bool WriteProfileString(const QString& section, const QString& key, const QString& value)
{
    return WriteIniString(ProfileFilePath(), section, key, value);
}

/*
 * Looks a COM port number up in an ini file; a missing or blank entry gives the computed device,
 * so COM3 becomes /dev/ttyS2.
 */
#include "core/platform/PortMap.h"

#include "core/platform/ConfigFolder.h"
#include "core/platform/IniFile.h"

QString ComPortDevice(int comNumber)
{
    const QString fallback = "/dev/ttyS" + QString::number(comNumber - 1);
    const QString device = ReadIniString(ConfigFilePath("ports.ini"), "Ports",
                                         "COM" + QString::number(comNumber), fallback)
                               .trimmed();
    return device.isEmpty() ? fallback : device;
}

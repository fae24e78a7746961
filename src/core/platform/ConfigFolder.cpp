/*
 * Builds paths under the user's configuration location, running mkpath on each call, so a folder
 * deleted meanwhile is made again.
 */
#include "core/platform/ConfigFolder.h"

#include <QDir>
#include <QStandardPaths>

QString ConfigFolder()
{
    const QString folder =
        QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation) + "/kestrane-vxl";
    QDir().mkpath(folder);
    return folder;
}

QString ConfigFilePath(const QString& fileName)
{
    return ConfigFolder() + "/" + fileName;
}

/*
 * Works out the help file path anew on each call, with a settable override that wins over the
 * search.
 */
#include "core/help/HelpFile.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QStandardPaths>

namespace {

QString& overridePath()
{
    static QString path;
    return path;
}

} // namespace

QString LocateHelpFile()
{
    // The override is returned without a check that the file exists, so a wrong path goes on to
    // the reader as it is.
    if (!overridePath().isEmpty())
        return overridePath();
    const QString besideExecutable =
        QCoreApplication::applicationDirPath() + "/help/" + QLatin1String(HelpFileName);
    if (QFileInfo::exists(besideExecutable))
        return besideExecutable;
    const QString installed = QStandardPaths::locate(
        QStandardPaths::GenericDataLocation, "kestrane-vxl/help/" + QLatin1String(HelpFileName));
    return installed.isEmpty() ? besideExecutable : installed;
}

void SetHelpFileOverride(const QString& path)
{
    overridePath() = path;
}

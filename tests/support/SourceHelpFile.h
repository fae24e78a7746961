#pragma once
// Points the help viewer at the help file in the source tree, so that tests
// read the topics the tool ships without a copy beside the test executable.
#include "core/help/HelpFile.h"

#include <QDir>
#include <QFileInfo>

inline QString SourceHelpFilePath()
{
    return QDir::cleanPath(QFileInfo(QStringLiteral(__FILE__)).absolutePath()
                           + "/../../resources/help/" + QLatin1String(HelpFileName));
}

inline void UseSourceHelpFile()
{
    SetHelpFileOverride(SourceHelpFilePath());
}

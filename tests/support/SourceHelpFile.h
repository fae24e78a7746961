#pragma once
// Points the help viewer at the help file in the source tree, so that tests
// read the topics the tool ships without a copy beside the test executable.
// The source folder comes from the build, not from __FILE__, which a compiler
// cache may have made relative to the build folder.
#include "core/help/HelpFile.h"

#include <QDir>

inline QString SourceHelpFilePath()
{
    return QDir::cleanPath(QStringLiteral(KVXL_SOURCE_DIR) + "/resources/help/"
                           + QLatin1String(HelpFileName));
}

inline void UseSourceHelpFile()
{
    SetHelpFileOverride(SourceHelpFilePath());
}

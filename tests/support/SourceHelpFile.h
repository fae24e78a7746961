#pragma once
// Points the help viewer at the help file in the source tree, so that tests
// read the topics the tool ships without a copy beside the test executable.
#include "core/help/HelpFile.h"

#include <QDir>
#include <QFileInfo>

inline QString SourceHelpFilePath()
{
    // The test's source folder lies below the tree's root; __FILE__ would
    // not do, since a compiler cache may make it relative to the build.
    const QString file = QStringLiteral("resources/help/") + QLatin1String(HelpFileName);
    QDir dir(QStringLiteral(QT_TESTCASE_SOURCEDIR));
    while (!QFileInfo::exists(dir.filePath(file)) && dir.cdUp()) {
    }
    return QDir::cleanPath(dir.filePath(file));
}

inline void UseSourceHelpFile()
{
    SetHelpFileOverride(SourceHelpFilePath());
}

/*
 * Keeps one table for the whole run, in memory, keyed by lower-cased kind: "*.SRC" and "*.src"
 * share a folder.
 */
#include "core/platform/FileDialogFolders.h"

#include <QFileInfo>
#include <QHash>

namespace {

QHash<QString, QString>& folders()
{
    static QHash<QString, QString> byKind;
    return byKind;
}

} // namespace

QString LastFolderFor(const QString& kind)
{
    return folders().value(kind.toLower());
}

void RememberFolderFor(const QString& kind, const QString& chosenFile)
{
    // An empty name keeps the folder remembered before.
    if (!chosenFile.isEmpty())
        folders().insert(kind.toLower(), QFileInfo(chosenFile).absolutePath());
}

void ForgetFileDialogFolders()
{
    folders().clear();
}

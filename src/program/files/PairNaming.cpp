#include "program/files/PairNaming.h"

#include "core/text/WordSearch.h"

namespace {

bool lowerCase(const QString& extension)
{
    return !extension.isEmpty() && extension == extension.toLower() && extension != extension.toUpper();
}

// `path` with the extension of its file name replaced by `upper` or its
// lower-case form, or with "." + `upper` appended when the file name has none.
QString withExtension(const QString& path, const QString& upper)
{
    const qsizetype nameStart = path.lastIndexOf(u'/') + 1;
    const qsizetype dot = path.lastIndexOf(u'.');
    if (dot < nameStart)
        return path + u'.' + upper;
    return path.left(dot + 1) + (lowerCase(path.mid(dot + 1)) ? upper.toLower() : upper);
}

}  // namespace

QString ProgramFilePathFor(const QString& chosen)
{
    return withExtension(chosen, QStringLiteral("SRC"));
}

QString CodeFilePathFor(const QString& programPath)
{
    return withExtension(programPath, QStringLiteral("PRG"));
}

bool NamesProgramFile(const QString& path)
{
    return WordSearch::Holds(path, QLatin1String(".SRC")) || WordSearch::Holds(path, QLatin1String(".src"));
}

/*
 * Derives display names and write paths from "/"-separated paths by plain text search, without
 * touching the disk; NamePart and CodeFilePath both cut the folders off through FileNameOf first.
 */
#include "program/texteditor/CodeFileNames.h"

namespace {

constexpr int NameLength = 30;

}  // namespace

QString FileNameOf(const QString& path)
{
    // Without a "/" lastIndexOf gives -1, so mid starts at 0 and the whole path is the name.
    return path.mid(path.lastIndexOf(u'/') + 1);
}

QString NamePart(const QString& path, const QString& upperExt, const QString& lowerExt)
{
    const QString file = FileNameOf(path);
    // The first occurrence counts: "A.PRG.PRG" gives "A".
    qsizetype end = file.indexOf(upperExt);
    if (end < 0)
        end = file.indexOf(lowerExt);
    if (end < 0)
        end = file.lastIndexOf(u'.');
    const QString name = end < 0 ? file : file.left(end);
    return name.right(NameLength);
}

QString CodeFilePath(const QString& path)
{
    return FileNameOf(path).contains(u'.') ? path : path + QStringLiteral(".PRG");
}

bool ImportNameAllowed(const QString& name)
{
    for (const QChar ch : name) {
        if (ch.unicode() < 32 || ch.unicode() == 127)
            return false;
        if (QStringView(u"#~|\"{}").contains(ch))
            return false;
    }
    return !name.contains(QLatin1String(". "));
}

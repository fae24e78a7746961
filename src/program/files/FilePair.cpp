/*
 * Saves two byte arrays as a pair of files, preparing both before committing either, and reports
 * the first step that fails.
 */
#include "program/files/FilePair.h"

#include <QSaveFile>

namespace {

bool prepare(QSaveFile& file, const QByteArray& bytes, FilePairResult& result)
{
    // A short write counts as a failure just like a failed open.
    if (file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size())
        return true;
    result = {false, file.fileName(), file.errorString()};
    return false;
}

bool commit(QSaveFile& file, FilePairResult& result)
{
    if (file.commit())
        return true;
    result = {false, file.fileName(), file.errorString()};
    return false;
}

}  // namespace

FilePairResult SaveFilePair(const QString& firstPath, const QByteArray& first, const QString& secondPath,
                            const QByteArray& second)
{
    // The result starts as ok and is replaced only by a failing step, whose && chain stops the
    // later ones.
    FilePairResult result;
    QSaveFile firstFile(firstPath);
    QSaveFile secondFile(secondPath);
    // A QSaveFile that is not committed removes what it wrote when it goes.
    if (prepare(firstFile, first, result) && prepare(secondFile, second, result) && commit(firstFile, result))
        commit(secondFile, result);
    return result;
}

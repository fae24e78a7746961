#pragma once
// Writes the two files of a program together. Both are written beside their
// targets first (QSaveFile) and put in place only once both are complete, so
// a file that cannot be written leaves both old files whole. Only when the
// second file cannot be put in place after the first was is the first one new.
#include <QByteArray>
#include <QString>

struct FilePairResult {
    bool ok = true;
    QString failedPath;  // the file that could not be written
    QString reason;      // the file system's words for it
};

FilePairResult SaveFilePair(const QString& firstPath, const QByteArray& first, const QString& secondPath,
                            const QByteArray& second);

#include "core/text/Latin1.h"

#include <QFile>
#include <QSaveFile>

QByteArray ToLatin1(const QString& text)
{
    return text.toLatin1();
}

QString FromLatin1(const QByteArray& bytes)
{
    return QString::fromLatin1(bytes);
}

bool ReadLatin1File(const QString& path, QString& text)
{
    text.clear();
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return false;
    const QByteArray bytes = file.readAll();
    if (file.error() != QFileDevice::NoError)
        return false;
    text = FromLatin1(bytes);
    return true;
}

bool SaveLatin1File(const QString& path, const QString& text)
{
    return SaveWholeFile(path, ToLatin1(text));
}

bool SaveWholeFile(const QString& path, const QByteArray& bytes)
{
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    // The write only fills the file's buffer; a disk that is full shows when
    // the buffer goes out, and commit() would then put the cut copy in
    // place of the old file.
    if (file.write(bytes) != bytes.size() || !file.flush()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

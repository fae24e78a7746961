#include "program/texteditor/CodeFiles.h"

#include "core/text/ItemList.h"
#include "core/text/Latin1.h"
#include "program/texteditor/FileEditorText.h"

#include <QFile>

namespace {

const QLatin1String CRLF("\r\n");

}  // namespace

bool ReadCodeFile(const QString& path, QString& text)
{
    QString bytes;
    if (!ReadLatin1File(path, bytes))
        return false;
    QString joined;
    qsizetype start = 0;
    while (start < bytes.size()) {
        qsizetype end = start;
        while (end < bytes.size() && bytes[end] != u'\r' && bytes[end] != u'\n')
            ++end;
        joined += QStringView(bytes).mid(start, end - start);
        joined += CRLF;
        if (end < bytes.size() && bytes[end] == u'\r' && end + 1 < bytes.size() && bytes[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    joined.chop(joined.isEmpty() ? 0 : 2);
    text = joined;
    return true;
}

bool WriteCodeFile(const QString& path, const QString& text)
{
    return SaveLatin1File(path, text + CRLF);
}

ModuleFileRead ReadModuleFile(const QString& path)
{
    ModuleFileRead read;
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return read;
    ItemListReader items(file.readAll());
    QString header, writtenPath, code;
    const bool ok = items.readText(header) && header == FileEditorText::ModuleHeader && items.readText(writtenPath)
        && items.readText(code);
    read.result = ok ? ModuleFileRead::Result::Read : ModuleFileRead::Result::Unreadable;
    if (ok)
        read.code = code;
    return read;
}

/*
 * Converts code and module files between their bytes on disk and the CR LF text the editor holds.
 * Reading a code file normalises its line ends and drops the last one, and writing adds it again,
 * so a text survives the round trip. Module files go through the quoted item reader and writer,
 * and their code is held to the same line bound.
 */
#include "program/texteditor/CodeFiles.h"

#include "core/text/ItemList.h"
#include "core/text/Latin1.h"
#include "core/text/LineBound.h"
#include "program/texteditor/FileEditorText.h"

#include <QFile>

namespace {

const QLatin1String CRLF("\r\n");

}  // namespace

std::optional<QString> CodeFileText(const QString& fileText)
{
    if (!StretchesWithinBound(fileText, u"\r\n"))
        return std::nullopt;
    QString joined;
    qsizetype start = 0;
    while (start < fileText.size()) {
        qsizetype end = start;
        while (end < fileText.size() && fileText[end] != u'\r' && fileText[end] != u'\n')
            ++end;
        joined += QStringView(fileText).mid(start, end - start);
        joined += CRLF;
        // CR LF is one line end: stepping onto the LF here keeps it from counting as a further,
        // empty line. "A\r\n\r\nB" thus gives "A", "" and "B".
        if (end < fileText.size() && fileText[end] == u'\r' && end + 1 < fileText.size()
            && fileText[end + 1] == u'\n')
            ++end;
        start = end + 1;
    }
    // Each line was added with its CR LF, so the last two characters are always the final line
    // end; an empty file has added none.
    joined.chop(joined.isEmpty() ? 0 : 2);
    return joined;
}

bool ReadCodeFile(const QString& path, QString& text)
{
    QString fileText;
    if (!ReadLatin1File(path, fileText))
        return false;
    const std::optional<QString> joined = CodeFileText(fileText);
    if (!joined)
        return false;
    text = *joined;
    return true;
}

bool WriteCodeFile(const QString& path, const QString& text)
{
    return SaveLatin1File(path, text + CRLF);
}

ModuleFileRead ModuleFileOf(const QByteArray& bytes)
{
    ModuleFileRead read;
    ItemListReader items(bytes);
    QString header, writtenPath, code;
    // The items are read in file order, and a failed step stops the chain. The written path is
    // read only to reach the code behind it.
    const bool ok = items.readText(header) && header == FileEditorText::ModuleHeader && items.readText(writtenPath)
        && items.readText(code) && StretchesWithinBound(code, u"\r\n");
    read.result = ok ? ModuleFileRead::Result::Read : ModuleFileRead::Result::Unreadable;
    if (ok)
        read.code = code;
    return read;
}

ModuleFileRead ReadModuleFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return ModuleFileRead();
    return ModuleFileOf(file.readAll());
}

namespace {

// Both the bytes and the saved file come from this writer, so the two cannot differ in layout.
ItemListWriter moduleWriter(const QString& path, const QString& code)
{
    ItemListWriter writer;
    writer.addText(FileEditorText::ModuleHeader).endWrite();
    writer.addText(path).endWrite();
    writer.addText(code).endWrite();
    return writer;
}

} // namespace

QByteArray ModuleFileBytes(const QString& path, const QString& code)
{
    return moduleWriter(path, code).bytes();
}

bool WriteModuleFile(const QString& path, const QString& code)
{
    return moduleWriter(path, code).save(path);
}

/*
 * Loads and stores the table of I/O names as a flat list of texts. Reading and writing walk the
 * table in the same nested order, so a name's position in the file alone says which entry it
 * belongs to. Both orders must change together.
 */
#include "tools/rules/IONamesFile.h"

#include "core/platform/ConfigFolder.h"
#include "core/text/ItemList.h"
#include "core/text/Strings.h"

QString IONamesFilePath()
{
    return ConfigFilePath("KESTRVXL.TXT");
}

void ReadIONames(ItemListReader& reader, IONameTable& names)
{
    // Entries are replaced one by one: a list that ends after five texts leaves the other eleven
    // as the caller passed them.
    for (auto& pair : names) {
        for (QString& name : pair) {
            QString text;
            if (!reader.readText(text))
                return;
            // A name no rename could have stored would split the label's text
            // and the file's lines once written back.
            name = IsStorableIOName(text) ? text : QString();
        }
    }
}

void ReadIONamesFile(IONameTable& names)
{
    ItemListReader reader = ItemListReader::fromFile(IONamesFilePath());
    ReadIONames(reader, names);
}

bool WriteIONamesFile(const IONameTable& names)
{
    return IONamesWriter(names).save(IONamesFilePath());
}

ItemListWriter IONamesWriter(const IONameTable& names)
{
    ItemListWriter writer;
    for (const auto& pair : names)
        for (const QString& name : pair)
            writer.addText(name).endWrite();
    return writer;
}

QString HeldIOName(const QString& typed)
{
    return Basic::Space(9) + Basic::Left(typed, IONameLength);
}

bool IsStorableIOName(const QString& typed)
{
    for (const QChar c : typed)
        if (c == '"' || c.unicode() < 32 || c.unicode() == 127)
            return false;
    return true;
}

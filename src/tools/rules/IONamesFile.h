#pragma once
// The I/O names file KESTRVXL.TXT in the configuration folder: sixteen
// lines of one quoted text each, for k = 0 to 7 the name of input k + 1 and
// then the name of output k + 1, each as held in IONames ("" or nine blanks
// and at most 20 characters). No header, no count.
#include "core/text/ItemList.h"

#include <QString>

#include <array>

using IONameTable = std::array<std::array<QString, 2>, 8>;

QString IONamesFilePath();

// Reads the names in file order into the table. A missing file or a failed
// read stops there: the names read before it are taken, the others keep
// what they held. A name holding a control character or a double quote
// (which no rename stores) is taken as never named, so its label shows the
// default caption and the file gets "" for it at the next write.
void ReadIONamesFile(IONameTable& names);
// The same from the reader's items.
void ReadIONames(ItemListReader& reader, IONameTable& names);

// Writes all sixteen names anew; false when the file could not be written
// (the old file is then left whole).
bool WriteIONamesFile(const IONameTable& names);
// The sixteen lines of the names.
ItemListWriter IONamesWriter(const IONameTable& names);

// The longest name the rename dialog takes.
inline constexpr int IONameLength = 20;

// The name as held and stored: nine blanks and the first 20 characters typed.
QString HeldIOName(const QString& typed);

// Whether a typed name can be stored: a double quote would end the file's
// text early, and control characters would split its lines.
bool IsStorableIOName(const QString& typed);

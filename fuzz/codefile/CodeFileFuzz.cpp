// Feeds arbitrary bytes to the text file editor's readers, as a code file and
// as a module file. What they take must hold no line longer than the bound,
// and the code file's lines must be joined by CR LF alone.
#include "core/text/Latin1.h"
#include "core/text/LineBound.h"
#include "program/texteditor/CodeFiles.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    if (const std::optional<QString> text = CodeFileText(FromLatin1(bytes))) {
        if (!StretchesWithinBound(*text, u"\r\n"))
            std::abort();
        for (qsizetype i = 0; i < text->size(); ++i) {
            const bool crAlone = text->at(i) == u'\r' && (i + 1 == text->size() || text->at(i + 1) != u'\n');
            const bool lfAlone = text->at(i) == u'\n' && (i == 0 || text->at(i - 1) != u'\r');
            if (crAlone || lfAlone)
                std::abort();
        }
    }
    const ModuleFileRead module = ModuleFileOf(bytes);
    if (module.result == ModuleFileRead::Result::CannotOpen)
        std::abort();
    if (module.result == ModuleFileRead::Result::Read && !StretchesWithinBound(module.code, u"\r\n"))
        std::abort();
    return 0;
}

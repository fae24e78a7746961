// Feeds arbitrary bytes to the program file reader, and what it takes to the
// source generation that View Code and Save run over an opened program. The
// reader must never take more statements than the table holds.
#include "program/files/ProgramFileReader.h"
#include "program/files/SourceGeneration.h"

#include <cstddef>
#include <cstdint>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size)
{
    static ProgramState state;
    const QByteArray bytes(reinterpret_cast<const char*>(data), qsizetype(size));
    // A small table as well as the real one, so that a full table is reached.
    for (const int cells : {3, kStatementLimit}) {
        const ProgramFileContents contents = ReadProgramFile(bytes, cells);
        if (int(contents.Statements.size()) > cells)
            std::abort();
        for (std::size_t i = 0; i < contents.Statements.size(); ++i)
            state.ProgStatements[i] = contents.Statements[i];
        state.StatementCount = qint16(contents.Statements.size());
        const QString source = GenerateSource(state);
        if (!source.contains(QLatin1String("EN\r\n")))
            std::abort();
    }
    return 0;
}

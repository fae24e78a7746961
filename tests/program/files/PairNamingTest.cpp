// The names of a program's two files on a case-sensitive file system.
#include "program/files/PairNaming.h"

#include <gtest/gtest.h>

// The code name is derived from the program name, not from the chosen one, so an error in the
// first name carries into the second. A lower-case extension gives a lower-case pair, as
// /d/prog.txt gives /d/prog.src and then /d/prog.prg; none, a bare dot or a mixed-case one gives
// upper case. Just the last extension is replaced, and a dot in a folder name does not count as
// one.
TEST(PairNamingTest, ThePairKeepsTheCaseOfItsExtension)
{
    struct Case {
        const char* chosen;
        const char* program;
        const char* code;
    } cases[] = {
        {"/d/prog", "/d/prog.SRC", "/d/prog.PRG"},
        {"/d/prog.SRC", "/d/prog.SRC", "/d/prog.PRG"},
        {"/d/prog.src", "/d/prog.src", "/d/prog.prg"},
        {"/d/prog.Src", "/d/prog.SRC", "/d/prog.PRG"},
        {"/d/prog.txt", "/d/prog.src", "/d/prog.prg"},
        {"/d/prog.TXT", "/d/prog.SRC", "/d/prog.PRG"},
        {"/d/prog.tar.gz", "/d/prog.tar.src", "/d/prog.tar.prg"},
        {"/d/prog.", "/d/prog.SRC", "/d/prog.PRG"},
        {"/d/my.dir/prog", "/d/my.dir/prog.SRC", "/d/my.dir/prog.PRG"},
        {"/d/my.dir/prog.src", "/d/my.dir/prog.src", "/d/my.dir/prog.prg"},
        {"prog", "prog.SRC", "prog.PRG"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.chosen);
        const QString program = ProgramFilePathFor(QString::fromLatin1(c.chosen));
        EXPECT_EQ(program, QString::fromLatin1(c.program));
        EXPECT_EQ(CodeFilePathFor(program), QString::fromLatin1(c.code));
    }
}

TEST(PairNamingTest, OpenTakesTheTwoCasesOfTheExtensionOnly)
{
    EXPECT_TRUE(NamesProgramFile(QStringLiteral("/d/a.SRC")));
    EXPECT_TRUE(NamesProgramFile(QStringLiteral("/d/a.src")));
    EXPECT_TRUE(NamesProgramFile(QStringLiteral("/d/old.src/a")));
    EXPECT_FALSE(NamesProgramFile(QStringLiteral("/d/a.Src")));
    EXPECT_FALSE(NamesProgramFile(QStringLiteral("/d/a.prg")));
}

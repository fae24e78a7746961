// The catalogue as the resource gives it, its lookup and its check.
#include "catalogue/CommandCatalogue.h"

#include <QRegularExpression>

#include <gtest/gtest.h>

namespace {

// Holds the command catalogue to exact values: the index, list text, arguments, description and
// example of its entries. The tests of content read the one shared instance through this helper,
// while the tests of the check build catalogues of their own from range files, so a refused one
// cannot disturb the others. Entries are addressed by index or by code, and the size of 138 bounds
// the indexes from 0 to 137.
const CommandCatalogue& catalogue()
{
    return CommandCatalogue::Instance();
}

// Builds one entry as a JSON object. The arguments go in unquoted, so a caller can pass null, a
// list or a bare JSON string; code and title are put between quotes without escaping and must hold
// no quote or backslash.
QByteArray entryJson(int index, const char* code, const char* title, const char* arguments = "null")
{
    return QStringLiteral(R"({"index": %1, "code": "%2", "title": "%3", "description": null, "example": null,
                          "arguments": %4})")
        .arg(index)
        .arg(QLatin1String(code), QLatin1String(title), QLatin1String(arguments))
        .toUtf8();
}

}  // namespace

TEST(CommandCatalogue, TheResourcePassesItsCheckWith138EntriesInListOrder)
{
    // A catalogue is built afresh here, because the load returns its fault text, which then
    // explains a failure.
    QString fault;
    const CommandCatalogue checked = CommandCatalogue::FromRangeFiles(CatalogueResourceFiles(), &fault);
    EXPECT_TRUE(checked.isValid()) << fault.toStdString();
    // An assertion that stops the test, since the entries read below reach index 137.
    ASSERT_EQ(catalogue().size(), 138);
    EXPECT_EQ(catalogue().entry(0).listText(), "AB - Abort");
    EXPECT_EQ(catalogue().entry(34).listText(), "DV - Dual Velocity (Dual Loop)");
    EXPECT_EQ(catalogue().entry(72).listText(), "_LF - Forward Limit Switch Operand");
    EXPECT_EQ(catalogue().entry(79).listText(), "MC - Motion Complete - (In Position)");
    // This title holds " - " itself, the same mark that joins code and title in the list text, so
    // neither may be found by cutting the list text at its last dash.
    EXPECT_EQ(catalogue().entry(79).title, "Motion Complete - (In Position)");
    EXPECT_EQ(catalogue().entry(113).listText(), "TIME - Time Operand");
    EXPECT_EQ(catalogue().entry(122).listText(), "TW - Timeout for IN-Position (MC)");
    EXPECT_EQ(catalogue().entry(137).listText(), "ZS - Zero Subroutine Stack");
}

TEST(CommandCatalogue, IndexOfIsExactCaseSensitiveAndWhole)
{
    // "_L" begins both _LF and _LR yet finds neither, and "TI" and "TIME" are separate neighbours
    // at 112 and 113: a prefix is never a match here.
    const struct {
        const char* code;
        int index;
    } cases[] = {{"CE", 20}, {"ce", -1}, {"AB", 0}, {"ZS", 137}, {"TI", 112}, {"TIME", 113},
                 {"_LF", 72}, {"_LR", 75}, {"_L", -1}, {"C", -1}, {"", -1}, {"CEX", -1}};
    for (const auto& c : cases)
        EXPECT_EQ(catalogue().indexOf(QString::fromLatin1(c.code)), c.index) << c.code;
}

TEST(CommandCatalogue, TextsEndEveryLineWithCrLfAndAreEmptyWhenAbsent)
{
    // The last line gets its CR LF as well, and the blank that ends "two " is kept.
    EXPECT_EQ(JoinedText(QStringList{"one", "two "}), "one\r\ntwo \r\n");
    EXPECT_EQ(JoinedText(QStringList{}), "");
    EXPECT_EQ(JoinedText(std::nullopt), "");
    // 138 is one past the last entry and -1 is what a failed lookup gives; both yield an empty
    // text.
    EXPECT_EQ(catalogue().shownText(138, false), "");
    EXPECT_EQ(catalogue().argumentsText(-1), "");
}

TEST(CommandCatalogue, ItsCheckRefusesShiftedMisnamedOrSplitEntries)
{
    std::vector<QByteArray> files = CatalogueResourceFiles();
    // In the raw strings, \n and \r are still two characters, a JSON escape. They become real line
    // breaks only when the JSON is parsed, so the check of the parsed lines has to find them.
    const struct {
        const char* what;
        QByteArray first;
    } cases[] = {
        {"an entry missing", "[" + entryJson(1, "AC", "Acceleration") + "]"},
        {"a wrong title", "[" + entryJson(0, "AB", "Abort all") + "]"},
        {"a wrong code", "[" + entryJson(0, "ab", "Abort") + "]"},
        {"a line holding LF", "[" + entryJson(0, "AB", "Abort", R"(["ARGUMENTS: AB n\nx"])") + "]"},
        {"a line holding CR", "[" + entryJson(0, "AB", "Abort", R"(["ARGUMENTS: AB n\r"])") + "]"},
        {"a text that is no list", "[" + entryJson(0, "AB", "Abort", R"("ARGUMENTS: AB n")") + "]"},
        {"no JSON", "not json"},
    };
    for (const auto& c : cases) {
        // Each case starts from a fresh copy, so no fault carries over to the next and the full
        // set stays whole for the last check.
        std::vector<QByteArray> broken = files;
        broken[0] = c.first;
        QString fault;
        const CommandCatalogue refused = CommandCatalogue::FromRangeFiles(broken, &fault);
        EXPECT_FALSE(refused.isValid()) << c.what;
        // A refused catalogue is empty as well as invalid, so no partly loaded entries can be
        // used.
        EXPECT_EQ(refused.size(), 0) << c.what;
        EXPECT_FALSE(fault.isEmpty()) << c.what;
    }
    files.pop_back();
    EXPECT_FALSE(CommandCatalogue::FromRangeFiles(files).isValid()) << "a range file missing";
}

TEST(CommandCatalogue, NoLineHoldsALineBreakAndNoDescriptionLineIsLongerThan108)
{
    for (const CatalogueEntry& entry : catalogue().entries()) {
        // Pointers spare a copy of each text. The first dereference gives the optional, tested
        // before the second one reaches its lines.
        for (const std::optional<QStringList>* text : {&entry.description, &entry.example, &entry.arguments}) {
            if (*text) {
                for (const QString& line : **text)
                    EXPECT_FALSE(line.contains(u'\r') || line.contains(u'\n')) << entry.code.toStdString();
            }
        }
        // The limit of 108 characters holds for descriptions alone; lines of examples and
        // arguments are not measured.
        if (entry.description) {
            for (const QString& line : *entry.description)
                EXPECT_LE(line.size(), 108) << entry.code.toStdString() << ": " << line.toStdString();
        }
    }
}

TEST(CommandCatalogue, ExactTextsOfTheContourAndDualLoopEntries)
{
    const CommandCatalogue& c = catalogue();
    // The blank at the end belongs to the text, as the entries are kept character for character.
    EXPECT_EQ(c.entry(22).arguments->at(0), "ARGUMENTS: CM XYZW ");
    EXPECT_EQ(c.entry(24).arguments->at(0), "ARGUMENTS: COn where");
    EXPECT_TRUE(c.argumentsText(34).startsWith("ARGUMENTS: DV x,y,z,w\r\n"));
    EXPECT_EQ(c.entry(20).arguments->at(0), "ARGUMENTS: CE x,y,z,w   CEX=x");
    EXPECT_EQ(c.entry(26).arguments, QStringList{"ARGUMENTS: None"});
    // On a string list, contains() matches a whole line and not a part of one, so the spacing
    // before REM counts too.
    EXPECT_TRUE(c.entry(22).example->contains("V=_CM;V=                  REM Return the contour buffer state"));
    EXPECT_EQ(c.entry(32).example->at(3), "0000000,-0050000,0000200,0000400");
    // The flag chooses the text: false gives the description, true the example. Entry 23 has both,
    // so the two results differ.
    EXPECT_EQ(c.shownText(23, false),
              "     The CN command sets the polarity of the limit switches, of the home switch and of the latch "
              "input.\r\n");
    EXPECT_EQ(c.shownText(23, true),
              "CN 1,1                    REM Limit switches and home switch active high\r\n"
              "CN,, -1                   REM Latch input active low\r\n");
}

TEST(CommandCatalogue, OnlyLfLacksADescriptionAndEightEntriesLackAnExample)
{
    // The codes are gathered in catalogue order, so the comparison below fixes the order as well
    // as the names.
    QStringList withoutDescription;
    QStringList withoutExample;
    for (const CatalogueEntry& entry : catalogue().entries()) {
        EXPECT_TRUE(entry.arguments.has_value()) << entry.code.toStdString();
        if (!entry.description)
            withoutDescription << entry.code;
        if (!entry.example)
            withoutExample << entry.code;
    }
    EXPECT_EQ(withoutDescription, QStringList{"_LF"});
    EXPECT_EQ(withoutExample, (QStringList{"BP", "BV", "KP", "QD", "QU", "RS", "TR", "TW"}));
}

TEST(CommandCatalogue, WhatTheBoxesShowUnderEitherOption)
{
    const CommandCatalogue& c = catalogue();
    // _LF has no description, so its example is shown under both options.
    const QString lf = "MG _LF X     REM Display the status of the X axis forward limit switch\r\n";
    EXPECT_EQ(c.shownText(72, false), lf);
    EXPECT_EQ(c.shownText(72, true), lf);
    EXPECT_EQ(c.argumentsText(72), "ARGUMENTS: None \r\n");
    // The fallback does not work the other way: entry 15 has a description but no example, and
    // asking for the example gives an empty text.
    EXPECT_EQ(c.shownText(15, true), "");
    EXPECT_EQ(c.argumentsText(15), "ARGUMENTS: None\r\n");
    EXPECT_TRUE(c.shownText(15, false).startsWith("     "));
    EXPECT_EQ(c.argumentsText(56), "ARGUMENTS: NoneUSAGE:\r\n");
    EXPECT_EQ(c.argumentsText(102), "ARGUMENTS: NONE\r\n");
    EXPECT_EQ(c.argumentsText(113), "ARGUMENTS: NONE \r\n");
}

TEST(CommandCatalogue, ExactLinesTheEntriesQuote)
{
    const CommandCatalogue& c = catalogue();
    // Both helpers return a copy of the list. They dereference the optional without a test, so the
    // code must exist and its entry must have that text.
    const auto args = [&c](const char* code) { return *c.entry(c.indexOf(QString::fromLatin1(code))).arguments; };
    const auto example = [&c](const char* code) { return *c.entry(c.indexOf(QString::fromLatin1(code))).example; };
    EXPECT_EQ(args("EI").at(0), "ARGUMENTS: EI m,nwhere ");
    EXPECT_EQ(args("EI").at(1), "EI 0 clears the interrupt queue");
    EXPECT_EQ(args("RE").at(0), "RE n");
    EXPECT_EQ(args("GR").at(0), "ARGUMENTS: GR x,y,z,w   GRX=x ");
    EXPECT_EQ(args("GR").at(2), "0 disables gearing");
    EXPECT_EQ(args("IN").at(0), "ARGUMENTS: IN{P1 or P2} \"m\" , n {So}");
    EXPECT_EQ(args("BL").at(2), "-214783648 turns off the reverse limit.");
    EXPECT_EQ(args("PA").at(1), "where x,y,z,w are signed integers in the range -2147483647 to 2147483648 decimal");
    EXPECT_EQ(args("PR").at(1), "where x,y,z,w are signed integers in the range -2147483648 to 2147483647 decimal");
    // The entries are compared with each other: FE and FI share their second line, and so do FA
    // and FV, and MR and MF, below.
    EXPECT_EQ(args("FE").at(1), args("FI").at(1));
    EXPECT_EQ(args("FA").at(1), args("FV").at(1));
    EXPECT_EQ(args("MR").at(1), args("MF").at(1));
    EXPECT_TRUE(example("LZ").join("|").contains(" 0000021645.0000"));
    EXPECT_TRUE(example("LZ").last().startsWith("10.0000 "));
    EXPECT_EQ(example("AC").at(2).left(31), "0149504,0199680,0299008,0399360");
    EXPECT_EQ(example("TC").at(2).left(4), " 001");
    EXPECT_EQ(example("LA"), (QStringList{": LA", "CA [10]", "LA [5]", "NY [25]", "VA [17]"}));
    EXPECT_TRUE(example("RP").at(9).startsWith("$0000C8,$FFFFF6,$000000,$FFFF93 "));
    // Again a whole line must match, with its multiplication signs, not a part of one.
    EXPECT_TRUE(c.entry(c.indexOf("FA")).description->contains("Acceleration Feedforward Bias = FA × AC × 1.5 × 10-7"));
    // The stop code table has no code 5.
    EXPECT_FALSE(c.entry(c.indexOf("SC")).description->join("\n").contains(
        QRegularExpression("^5 ", QRegularExpression::MultilineOption)));
}

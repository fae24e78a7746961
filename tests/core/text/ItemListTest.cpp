/*
 * Checks a text format of comma-separated items, from the exact bytes the writer produces to the
 * values the reader takes back. The writer collects items until endWrite closes the line, and its
 * bytes go either straight to a reader or through a file. The reader hands out items strictly in
 * order, so the caller must ask for them in the sequence and kinds in which they were written. A
 * failed read is remembered by the reader: ok() turns false and later reads fail too, so one check
 * at the end of a sequence is enough.
 */
#include "core/text/ItemList.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ItemList, WriterSeparatesItemsByCommaAndEndsEachWriteWithCrLf)
{
    // Commas stand between items only, so a lone item has none, an unset item leaves nothing
    // between its commas, and "0" followed by an unset item gives "0,". An endWrite without items
    // still writes its CR LF.
    ItemListWriter writer;
    writer.addInteger(1).endWrite();
    writer.addText("9600").endWrite();
    // The comma inside "a,b" is protected by the quotes. 25.4f widened to double is about
    // 25.3999996185303, so a tenth of it shows as 2.53999996185303 and not as 2.54.
    writer.addText("a,b").addSingle(25400000.0f).addDouble(0.1 * static_cast<double>(25.4f));
    writer.addUnset().addInteger(-3).addSingle(0.5f).endWrite();
    writer.addInteger(0).addUnset().endWrite();
    writer.endWrite();
    // Items not yet closed by endWrite do not appear in bytes().
    writer.addText("not ended");

    EXPECT_EQ(writer.bytes(), QByteArray("1\r\n"
                                         "\"9600\"\r\n"
                                         "\"a,b\",2.54E+07,2.53999996185303,,-3,0.5\r\n"
                                         "0,\r\n"
                                         "\r\n"));
}

TEST(ItemList, ItemsReadBackInOrder)
{
    ItemListWriter writer;
    writer.addText("@Teach Mode Program Code").endWrite();
    writer.addInteger(3).addSingle(0.1f).addDouble(250.125).addText("").addUnset().endWrite();
    writer.addText(QString::fromLatin1("\xE9t\xE9")).addInteger(-7).endWrite();

    ItemListReader reader(writer.bytes());
    QString text;
    double number = -1;
    int whole = -1;
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "@Teach Mode Program Code");
    ASSERT_TRUE(reader.readInteger(whole));
    EXPECT_EQ(whole, 3);
    ASSERT_TRUE(reader.readNumber(number));
    // The single was written as the text 0.1, so it reads back as the double 0.1 and not as the
    // widened float, which is about 0.100000001490116.
    EXPECT_DOUBLE_EQ(number, 0.1);
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_DOUBLE_EQ(number, 250.125);
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "");
    // The unset item still counts as one item and must be read, or the reads after it would be
    // shifted by one.
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_EQ(number, 0.0);
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, QString::fromLatin1("\xE9t\xE9"));
    ASSERT_TRUE(reader.readInteger(whole));
    EXPECT_EQ(whole, -7);
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ok());
}

TEST(ItemList, QuotedTextKeepsCrLfAndCommas)
{
    const QString code = "#AUTO\r\nSP 1000,2000\r\nBG X\r\n";
    ItemListWriter writer;
    writer.addText(code).endWrite();
    writer.addText("after").endWrite();
    // Quoting adds nothing but the two quotes: line breaks and commas inside go out as they are,
    // without any escape.
    EXPECT_EQ(writer.bytes(), "\"" + code.toLatin1() + "\"\r\n\"after\"\r\n");

    ItemListReader reader(writer.bytes());
    QString text;
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, code);
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "after");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemList, LineBreaksDoNotMatterBetweenItems)
{
    // LF, CR, CR LF, empty lines and leading blanks are mixed here; none of them may produce an
    // extra item, or the count from 1 to 6 would slip.
    ItemListReader reader("1,2\r\n3\n4\r5\r\n\r\n\r\n  6\r\n");
    for (int expected = 1; expected <= 6; ++expected) {
        int whole = 0;
        ASSERT_TRUE(reader.readInteger(whole)) << expected;
        EXPECT_EQ(whole, expected);
    }
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemList, EmptyItemsReadAsUnset)
{
    // An empty item after a comma is there even at the end of a line or of
    // the file; the line end after a last item is no item.
    ItemListReader reader(",,\r\n5,\r\n\"x\",");
    // The bytes hold seven items: three empty ones on the first line, 5 and an empty one on the
    // second, then "x" and an empty one. The old values "old" and -1 show that an empty item
    // overwrites its target with "" or 0.
    QString text = "old";
    double number = -1;
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "");
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_EQ(number, 0.0);
    number = -1;
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_EQ(number, 0.0);
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_EQ(number, 5.0);
    number = -1;
    ASSERT_TRUE(reader.readNumber(number));
    EXPECT_EQ(number, 0.0);
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "x");
    // No bytes are left, but the comma after "x" announces one more item, so the reader is not at
    // its end yet.
    EXPECT_FALSE(reader.atEnd());
    text = "old";
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_TRUE(reader.ok());
}

TEST(ItemList, FewerItemsFailAndEveryLaterReadFailsToo)
{
    ItemListReader reader("1,\"COM\"\r\n");
    int whole = 0;
    QString text;
    ASSERT_TRUE(reader.readInteger(whole));
    ASSERT_TRUE(reader.readText(text));
    EXPECT_FALSE(reader.readText(text));
    EXPECT_FALSE(reader.ok());
    // The failure sticks whatever kind of item is asked for next.
    EXPECT_FALSE(reader.readInteger(whole));

    ItemListReader empty(QByteArray(""));
    EXPECT_FALSE(empty.readText(text));
    // Blanks and line ends alone hold no item, so the read fails, whereas an empty item before a
    // comma would read as 0.
    ItemListReader blank(QByteArray("  \r\n\r\n"));
    double number = 0;
    EXPECT_FALSE(blank.readNumber(number));
}

TEST(ItemList, NumberItemsOfTheWrongKindFail)
{
    struct Case {
        const char* bytes;
        bool ok;
        double value;
    };
    // The whole item must be a number: digits in quotes, trailing letters and an exponent without
    // digits fail, and so does 1E999, which no double can hold. D is accepted as an exponent
    // letter like E, so 1D3 is 1000.
    const Case cases[] = {
        {"12", true, 12},
        {" -3.5 ", true, -3.5},
        {".5", true, 0.5},
        {"-.5", true, -0.5},
        {"0.5", true, 0.5},
        {"+4", true, 4},
        {"2.54E+07", true, 25400000},
        {"1e-3", true, 0.001},
        {"1D3", true, 1000},
        {"\"12\"", false, 0},
        {"\"\"", false, 0},
        {"abc", false, 0},
        {"12abc", false, 0},
        {"1 2", false, 0},
        {"1.2.3", false, 0},
        {"1E", false, 0},
        {"-", false, 0},
        {".", false, 0},
        {"1E999", false, 0},
    };
    for (const Case& c : cases) {
        // The added ",9" puts a valid item behind each case, so a failure comes from the item
        // itself and not from running out of data.
        ItemListReader reader(QByteArray(c.bytes) + ",9");
        double value = -1;
        EXPECT_EQ(reader.readNumber(value), c.ok) << c.bytes;
        EXPECT_EQ(reader.ok(), c.ok) << c.bytes;
        if (c.ok) {
            EXPECT_DOUBLE_EQ(value, c.value) << c.bytes;
        } else {
            EXPECT_EQ(value, -1) << "a failed read leaves the value: " << c.bytes;
        }
    }
}

TEST(ItemList, IntegersAreRoundedHalfToEvenAndMustFitAnInt)
{
    // A half goes to the even neighbour, so 2.5 gives 2 and 3.5 gives 4. 2147483647 is the largest
    // int; one more fails and does not wrap around.
    const struct {
        const char* bytes;
        bool ok;
        int value;
    } cases[] = {
        {"2.5", true, 2}, {"3.5", true, 4}, {"-2.5", true, -2}, {"2147483647", true, 2147483647},
        {"2147483648", false, 0}, {"1E10", false, 0}, {"", true, 0},
    };
    for (const auto& c : cases) {
        // The comma turns the empty case into an empty item, which reads as 0; without it there
        // would be no item and the read would fail.
        ItemListReader reader(QByteArray(c.bytes) + ",");
        int value = -1;
        EXPECT_EQ(reader.readInteger(value), c.ok) << c.bytes;
        if (c.ok) {
            EXPECT_EQ(value, c.value) << c.bytes;
        }
    }
}

TEST(ItemList, TextItemsWithoutQuotesStandAsTheyAreWithoutBlanks)
{
    // Blanks around an item are dropped, but those inside quotes belong to the text.
    ItemListReader reader("  N , 12 ,\"  kept  \"  ,x\r\n");
    QString text;
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "N");
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "12");
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "  kept  ");
    ASSERT_TRUE(reader.readText(text));
    EXPECT_EQ(text, "x");
    EXPECT_TRUE(reader.atEnd());
}

TEST(ItemList, QuoteWithoutItsEndFails)
{
    // The line end does not close the quote, since CR LF may be part of a quoted text; the read
    // runs to the end of the data and fails.
    ItemListReader reader("\"cut short\r\n");
    QString text;
    EXPECT_FALSE(reader.readText(text));
    EXPECT_FALSE(reader.ok());
}

TEST(ItemList, FileRoundTripAndMissingFile)
{
    QTemporaryDir dir;
    ASSERT_TRUE(dir.isValid());
    const QString path = dir.filePath("SERIAL.VXL");

    ItemListWriter writer;
    writer.addInteger(1).endWrite().addText("9600").endWrite();
    ASSERT_TRUE(writer.save(path));

    ItemListReader reader = ItemListReader::fromFile(path);
    int port = 0;
    QString baud;
    ASSERT_TRUE(reader.readInteger(port));
    ASSERT_TRUE(reader.readText(baud));
    EXPECT_EQ(port, 1);
    EXPECT_EQ(baud, "9600");

    // fromFile returns a reader even for a missing file, so the caller learns of the failure from
    // the first read or from ok().
    ItemListReader missing = ItemListReader::fromFile(dir.filePath("NONE.VXL"));
    EXPECT_FALSE(missing.readInteger(port));
    EXPECT_FALSE(missing.ok());

    EXPECT_FALSE(writer.save(dir.filePath("no/such/folder/SERIAL.VXL")));
}

} // namespace

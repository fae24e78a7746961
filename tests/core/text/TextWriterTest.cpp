/*
 * Checks building up a QString through a TextWriter, by appending pieces and chopping characters
 * off the end. Each writer lives in a block of its own, and the text is compared only after that
 * block has ended and the writer is destroyed.
 */
#include "core/text/TextWriter.h"

#include <gtest/gtest.h>

#include <QStringBuilder>

namespace {

TEST(TextWriter, WritesEveryKindOfPieceAfterWhatTheTextHeld)
{
    QString text = QStringLiteral("%");
    {
        // The room of 4 is less than the pieces need, so the text must grow.
        TextWriter code(text, 4);
        code += QLatin1String("SP ");
        code += QStringView(u"1,2");
        code += u';';
        code += QChar(u'\u00e9');
        code += QStringLiteral("\r\n");
        code += QLatin1String("BG") % QStringView(u"XY") % QLatin1String(";AM") % QStringLiteral("XY\r\n");
    }
    EXPECT_EQ(text, QStringLiteral("%SP 1,2;\u00e9\r\nBGXY;AMXY\r\n"));
}

TEST(TextWriter, GrowsPastItsRoomAndKeepsEveryPiece)
{
    QString text;
    QString expected;
    {
        TextWriter code(text);
        // The numbers and commas come to 8890 characters, with no room asked for beforehand.
        for (int i = 0; i < 2000; ++i) {
            const QString piece = QString::number(i) + u',';
            code += piece;
            expected += piece;
        }
    }
    EXPECT_EQ(text, expected);
    EXPECT_EQ(text.size(), expected.size());
}

TEST(TextWriter, TakesBackItsLastCharacters)
{
    QString text = QStringLiteral("LI ");
    {
        TextWriter code(text, 64);
        code += QLatin1String("1,2,,,");
        EXPECT_TRUE(code.endsWith(u','));
        // The bound of 3 matches the three commas and ends the loop even if endsWith stayed true.
        for (int i = 0; i < 3 && code.endsWith(u','); ++i)
            code.chop(1);
        EXPECT_FALSE(code.endsWith(u','));
        code += QLatin1String(";X");
        // Chopping more than there is empties the text, including the "LI " it held before the
        // writer.
        code.chop(100);
        EXPECT_FALSE(code.endsWith(u'L'));
        code += QLatin1String("VP 5");
    }
    EXPECT_EQ(text, QStringLiteral("VP 5"));
}

TEST(TextWriter, LeavesACopyOfTheTextAsItWas)
{
    QString text = QStringLiteral("%CM XY\r\n");
    // Qt lets both strings share one buffer until one is changed, so writing into it without
    // detaching would alter the copy too.
    const QString copy = text;
    {
        TextWriter code(text, 16);
        code += QLatin1String("CD 1,2; WC\r\n");
    }
    EXPECT_EQ(copy, QStringLiteral("%CM XY\r\n"));
    EXPECT_EQ(text, QStringLiteral("%CM XY\r\nCD 1,2; WC\r\n"));
}

}  // namespace

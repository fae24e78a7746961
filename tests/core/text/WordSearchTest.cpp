#include "core/text/WordSearch.h"

#include <QString>
#include <gtest/gtest.h>

namespace {

// Rows long enough that the search runs over several groups of four
// characters, with the word's first character standing before the word.
const QString kRow = QStringLiteral("   ~ jog, Axis X, Incremental  12 in, speed 3 in/s, accel 20 in/s^2, smoothness 4.");

TEST(WordSearch, FindsTheFirstWordAtOrAfterTheStart)
{
    const struct {
        const char* what;
        QString text;
        const char* word;
        qsizetype from;
        qsizetype expected;
    } cases[] = {
        {"at the start", kRow, "   ~", 0, 0},
        {"after earlier first characters", kRow, "speed", 0, 38},
        {"the last word", kRow, "smoothness 4.", 0, 69},
        {"absent", kRow, "decel", 0, -1},
        {"cut off by the end", QStringLiteral("speed 3 in/s, acc"), "accel", 0, -1},
        {"from past an earlier find", QStringLiteral("in/s in/s^2"), "in/s", 1, 5},
        {"from its own place", QStringLiteral("in/s in/s^2"), "in/s", 5, 5},
        {"from a negative place", QStringLiteral("ab"), "ab", -3, 0},
        {"from past the end", QStringLiteral("ab"), "b", 5, -1},
        {"after a repeated first character", QStringLiteral("aaaaaaab"), "aab", 0, 5},
        {"the empty word at the start place", QStringLiteral("ab"), "", 1, 1},
        {"the empty word past the end", QStringLiteral("ab"), "", 3, -1},
        {"in the empty text", QString(), "a", 0, -1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(WordSearch::Find(c.text, QLatin1String(c.word), c.from), c.expected) << c.what;
        EXPECT_EQ(WordSearch::Find(c.text, QString::fromLatin1(c.word), c.from), c.expected) << c.what;
    }
}

TEST(WordSearch, FindsCharactersOfEveryCodeInEveryPlaceOfAGroup)
{
    // The characters above 0x7FFF fill a lane's top bit, which the test for
    // an equal lane must not mistake for one.
    for (const char16_t ch : {u'a', u'\u00e9', u'\u7fff', u'\u8000', u'\uffff'}) {
        for (qsizetype place = 0; place < 11; ++place) {
            QString text(11, QChar(ch == u'\uffff' ? u'\u8000' : u'\uffff'));
            text[place] = QChar(ch);
            EXPECT_EQ(WordSearch::Find(text, char16_t(ch)), place) << int(ch) << " at " << place;
            EXPECT_EQ(WordSearch::Find(text, char16_t(ch), place + 1), -1) << int(ch) << " after " << place;
            EXPECT_EQ(WordSearch::Find(text, QStringView(&text[place], 1)), place);
        }
    }
}

// A whole statement's text runs far past a row's length, where the search
// goes on in the library's scan: near and far finds, first characters
// before the word on either side of the change, and a miss.
TEST(WordSearch, FindsWordsFarIntoLongTexts)
{
    QString text(400, u'.');
    text[100] = u'i';
    text.replace(126, 4, QStringLiteral("in/x"));
    text.replace(300, 4, QStringLiteral("in/s"));
    text[390] = u'#';
    EXPECT_EQ(WordSearch::Find(text, QLatin1String("in/s")), 300);
    EXPECT_EQ(WordSearch::Find(text, QLatin1String("in/x")), 126);
    EXPECT_EQ(WordSearch::Find(text, QLatin1String("in/s"), 301), -1);
    EXPECT_EQ(WordSearch::Find(text, u'#'), 390);
    EXPECT_EQ(WordSearch::Find(text, u'#', 5), 390);
    EXPECT_EQ(WordSearch::Find(text, u'~'), -1);
}

TEST(WordSearch, HoldsTellsWhetherTheWordStandsAnywhere)
{
    EXPECT_FALSE(WordSearch::Holds(kRow, QLatin1String("no trippo")));
    EXPECT_TRUE(WordSearch::Holds(kRow, QLatin1String("Incremental")));
    EXPECT_TRUE(WordSearch::Holds(kRow, QStringView(u"in/s^2")));
}

}  // namespace

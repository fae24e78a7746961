#include "core/text/WordSearch.h"

#include <QString>
#include <algorithm>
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

// A whole statement's text runs far past a row's length: near and far
// finds, a word whose first and last characters stand apart from it, and a
// miss.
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

// Every place of a word against a group of eight and the places left over
// at the end, with near misses around it (its first and last characters in
// place but not its middle, its first character alone), checked against the
// library's search.
TEST(WordSearch, FindsWhatTheLibraryFindsInEveryPlace)
{
    const QString words[] = {QStringLiteral("~"), QStringLiteral("in"), QStringLiteral("a.a"),
                             QStringLiteral("speed"), QStringLiteral("#End of Subroutine"),
                             QStringLiteral("\u00e9\u8000\uffff")};
    for (const QString& word : words) {
        const bool latin1 =
            std::all_of(word.begin(), word.end(), [](QChar ch) { return ch.unicode() < 0x100; });
        QString nearMiss = word;
        if (word.size() > 2)
            nearMiss[1] = u'?';
        for (qsizetype length = 0; length < 40; ++length) {
            for (qsizetype place = 0; place + word.size() <= length; ++place) {
                QString text(length, u'a');
                for (qsizetype i = 0; i + nearMiss.size() <= place; i += nearMiss.size() + 1)
                    text.replace(i, nearMiss.size(), nearMiss);
                text.replace(place, word.size(), word);
                for (qsizetype from = 0; from <= length; from += 3) {
                    const qsizetype expected = QStringView(text).indexOf(word, from);
                    ASSERT_EQ(WordSearch::Find(text, QStringView(word), from), expected)
                        << qPrintable(word) << " in " << qPrintable(text) << " from " << from;
                    if (latin1) {
                        ASSERT_EQ(WordSearch::Find(text, QLatin1String(word.toLatin1()), from), expected)
                            << qPrintable(word) << " in " << qPrintable(text) << " from " << from;
                    }
                }
                if (word.size() == 1) {
                    ASSERT_EQ(WordSearch::Find(text, char16_t(word.front().unicode())), text.indexOf(word.front()));
                }
            }
        }
    }
}

TEST(WordSearch, HoldsTellsWhetherTheWordStandsAnywhere)
{
    EXPECT_FALSE(WordSearch::Holds(kRow, QLatin1String("no trippo")));
    EXPECT_TRUE(WordSearch::Holds(kRow, QLatin1String("Incremental")));
    EXPECT_TRUE(WordSearch::Holds(kRow, QStringView(u"in/s^2")));
}

}  // namespace

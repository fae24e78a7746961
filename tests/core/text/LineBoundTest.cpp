/*
 * Checks whether a text keeps each run of characters between separators within a fixed length.
 * Table cases place an overlong run first, last and in the middle, and try one, two or no
 * separators. The length of the whole text does not matter as long as its runs are short.
 */
#include "core/text/LineBound.h"

#include <gtest/gtest.h>

#include <QString>

namespace {

QString stretch(qsizetype length)
{
    return QString(length, u'a');
}

struct BoundCase {
    const char* what;
    QString text;
    // A set of characters, each of which ends a stretch by itself; an empty set makes the whole
    // text one stretch.
    const char16_t* separators;
    bool within;
};

TEST(LineBound, NoStretchBetweenSeparatorsIsLongerThanTheBound)
{
    // The bound is not passed to StretchesWithinBound, so this number must match the one applied
    // there. It is inclusive: 16384 characters pass and 16385 fail. The 400 lines of 100
    // characters pass although the text exceeds 40000.
    const qsizetype bound = 16384;
    const BoundCase cases[] = {
        {"a text no longer than the bound", stretch(bound), u"~", true},
        {"a text of one stretch over the bound", stretch(bound + 1), u"~", false},
        {"two stretches at the bound", stretch(bound) + u'~' + stretch(bound), u"~", true},
        {"the first stretch over the bound", stretch(bound + 1) + u'~' + stretch(10), u"~", false},
        {"the last stretch over the bound", stretch(10) + u'~' + stretch(bound + 1), u"~", false},
        {"a stretch over the bound between others", stretch(5) + u'~' + stretch(bound + 1) + u'~', u"~", false},
        {"separators next to each other", u'~' + stretch(bound) + QStringLiteral("~~") + stretch(bound) + u'~', u"~", true},
        {"lines ended by both separators", (stretch(100) + QStringLiteral("\r\n")).repeated(400), u"\r\n", true},
        {"lines ended by only one of the separators", (stretch(100) + u'\n').repeated(400), u"\r\n", true},
        {"one of the separators ends a long line", (stretch(100) + u'\n').repeated(200) + u'\r' + stretch(bound + 1),
         u"\r\n", false},
        {"the other separator ends a long line", stretch(bound) + u'\r' + stretch(bound) + u'\n' + stretch(bound + 1),
         u"\r\n", false},
        {"the separators alternate at the bound", stretch(bound) + u'\r' + stretch(bound) + u'\n' + stretch(bound),
         u"\r\n", true},
        {"no separator in a long text", stretch(bound + 1), u"", false},
    };
    for (const BoundCase& c : cases)
        EXPECT_EQ(StretchesWithinBound(c.text, QStringView(c.separators)), c.within) << c.what;
}

}  // namespace

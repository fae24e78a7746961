/*
 * Pins the two text helpers for controller replies, one reading a whole number and one picking a
 * field between commas, with most rows given to odd input.
 */
#include "core/link/LinkRoutines.h"

#include <gtest/gtest.h>

namespace {

struct IntCase {
    const char* reply;
    int value;
};

class ParseIntTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(ParseIntTest, TakesTheDigitsAfterTheSignPlace)
{
    EXPECT_EQ(ParseInt(GetParam().reply), GetParam().value) << GetParam().reply;
}

// The first character is taken as the sign place, so "123\r" loses its 1 and gives 23. Other
// characters that are not digits are skipped, which turns " 12.5\r" into 125. Without a carriage
// return, or beyond the range of a 32-bit int, the result is 0.
INSTANTIATE_TEST_SUITE_P(
    Replies, ParseIntTest,
    ::testing::Values(IntCase { " 123\r", 123 }, IntCase { "-45\r", -45 },
                      IntCase { "123\r", 23 }, IntCase { " 12.5\r", 125 },
                      IntCase { " 12.5", 0 }, IntCase { " 1.5000\r\n", 15000 },
                      IntCase { " 1a2\r9", 12 }, IntCase { "\r", 0 }, IntCase { "", 0 },
                      IntCase { " 2147483647\r", 2147483647 },
                      IntCase { "-2147483648\r", -2147483647 - 1 },
                      IntCase { " 2147483648\r", 0 }, IntCase { "-2147483649\r", 0 },
                      IntCase { " 99999999999999999999999\r", 0 }));

struct FieldCase {
    int n;
    const char* text;
    const char* field;
};

class CommaFieldTest : public ::testing::TestWithParam<FieldCase> {};

TEST_P(CommaFieldTest, TakesTheTextAfterTheNthComma)
{
    const FieldCase& c = GetParam();
    EXPECT_EQ(CommaField(c.n, c.text), c.field) << c.n << " of " << c.text;
}

// Field 1 follows the first comma, so the text before it cannot be reached, and 0 or less gives an
// empty string. An empty field and a missing one look the same to the caller.
INSTANTIATE_TEST_SUITE_P(
    Texts, CommaFieldTest,
    ::testing::Values(FieldCase { 1, "a,b,c", "b" }, FieldCase { 2, "a,b,c", "c" },
                      FieldCase { 3, "a,b,c", "" }, FieldCase { 0, "a,b,c", "" },
                      FieldCase { -1, "a,b,c", "" }, FieldCase { 1, ",5,6", "5" },
                      FieldCase { 1, "a,,c", "" }, FieldCase { 1, "abc", "" },
                      FieldCase { 1, "a,", "" }));

} // namespace

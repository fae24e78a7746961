/*
 * Pins the set-up file format in both directions. An axis table becomes a record, the record
 * becomes bytes, and the bytes must parse back to an equal record that can be applied to a table
 * or saved to disk. One known file with a single axis in use is the reference for writing, and
 * each refusal case damages a copy of it with one text replacement. A second record with three
 * axes in use serves the round trip, the apply and the save. The last tests cover the scale
 * limits, a save that fails midway and the wording of the axis-count message.
 */
#include "setup/SetupFile.h"
#include "support/FileSizeLimit.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

// The first line holds the highest axis index and four unit codes, and the other twelve hold four
// items each, so a whole file has 5 + 12 * 4 = 53 items. After the scales and motor types come KP,
// KI, KD, FV, FA, main encoder, auxiliary encoder, KS, smoothing and names. An item left empty is
// an unset optional, which is not the same as 0.
const QByteArray kStepperX = "0,0,0,0,0\r\n2000,0,0,0\r\n2,0,0,0\r\n,,,\r\n,,,\r\n0,0,0,0\r\n,,,\r\n0,0,0,0\r\n,,,\r\n"
                             "0,0,0,0\r\n4,,,\r\n0,0,0,0\r\n\"\",\"\",\"\",\"\"\r\n";

// Set, unset and zero values are mixed on purpose: FV is 10 for X, unset for Y and 0 for Z, so a
// round trip that turned unset into 0 would show. The index 2 puts three axes in use, and the
// fourth column is still stored.
SetupFileRecord threeAxes()
{
    AxisSetupTable t;
    t.SetupScale = {1000, 12.5f, 0.1f, 0};
    t.AxisUnitCode = {2, -1, 4, 0};
    t.AxisUserUnit = {"", "deg", "", ""};
    t.AxisMotorType = {1, 2, 1, 0};
    t.AxisKP = {{6, std::nullopt, 2.5, std::nullopt}};
    t.AxisKI = {{0.5, std::nullopt, std::nullopt, std::nullopt}};
    t.AxisKD = {64, 0, 8, 0};
    t.AxisFV = {{10, std::nullopt, 0, std::nullopt}};
    t.AxisFA = {20, 0, 4097, 0};
    t.AxisEncoder = {{2, std::nullopt, 3, std::nullopt}};
    t.AxisAuxEncoder = {8, 0, 12, 0};
    t.AxisKS = {{std::nullopt, 16, std::nullopt, std::nullopt}};
    t.AxisSmooth = {64, 0, 255, 0};
    return SetupFileRecordOf(t, 2);
}

// Compares field by field so that a failure points at the column. A field added to the record has
// to be added here too, or a difference in it goes unseen.
void expectSame(const SetupFileRecord& a, const SetupFileRecord& b)
{
    EXPECT_EQ(a.maxAxisIndex, b.maxAxisIndex);
    EXPECT_EQ(a.unitCode, b.unitCode);
    EXPECT_EQ(a.scale, b.scale);
    EXPECT_EQ(a.motorType, b.motorType);
    EXPECT_EQ(a.kp, b.kp);
    EXPECT_EQ(a.ki, b.ki);
    EXPECT_EQ(a.kd, b.kd);
    EXPECT_EQ(a.fv, b.fv);
    EXPECT_EQ(a.fa, b.fa);
    EXPECT_EQ(a.encoder, b.encoder);
    EXPECT_EQ(a.auxEncoder, b.auxEncoder);
    EXPECT_EQ(a.ks, b.ks);
    EXPECT_EQ(a.smooth, b.smooth);
    EXPECT_EQ(a.userUnit, b.userUnit);
}

} // namespace

// Only X's scale, motor type and KS are set, so the rest of the expected text comes from the
// table's defaults: 0 for plain numbers, nothing for optionals and "" for names. All four columns
// are written although the index is 0.
TEST(SetupFile, WritesThirteenLines)
{
    AxisSetupTable t;
    t.SetupScale[0] = 2000;
    t.AxisMotorType[0] = 2;
    t.AxisKS[0] = 4;
    EXPECT_EQ(SetupFileBytes(SetupFileRecordOf(t, 0)), kStepperX);
}

TEST(SetupFile, ReadsBackWhatItWrote)
{
    const std::optional<SetupFileRecord> read = ReadSetupFile(SetupFileBytes(threeAxes()));
    ASSERT_TRUE(read);
    expectSame(*read, threeAxes());
    // Writing the parsed record again must give the same bytes, so the text form itself is stable,
    // not just the values.
    EXPECT_EQ(SetupFileBytes(*read), SetupFileBytes(threeAxes()));
}

TEST(SetupFile, ApplyChangesOnlyTheFileColumns)
{
    AxisSetupTable t;
    // These three columns are not part of the file. They get values other than their defaults so
    // that an apply which reset the whole table would be noticed.
    t.AxisGN[0] = 7;
    t.CntlrScale[0] = 3;
    t.PrevAxisUnitCode[1] = 2;
    ApplySetupFileRecord(threeAxes(), t);
    expectSame(SetupFileRecordOf(t, 2), threeAxes());
    EXPECT_EQ(t.AxisGN[0], 7);
    EXPECT_EQ(t.CntlrScale[0], 3);
    EXPECT_EQ(t.PrevAxisUnitCode[1], 2);
}

// Only the first occurrence of the old text is replaced, so it must be long enough to hit the
// intended line. The name becomes part of the test's name and must be unique and made of letters
// and digits.
struct Damage {
    const char* name;
    QByteArray from;
    QByteArray to;
};

class UnreadableSetupFile : public ::testing::TestWithParam<Damage> {};

TEST_P(UnreadableSetupFile, IsRefusedWhole)
{
    QByteArray bytes = kStepperX;
    const Damage& d = GetParam();
    const qsizetype at = bytes.indexOf(d.from);
    // Stops a case whose text no longer occurs in the reference file, which would otherwise damage
    // nothing.
    ASSERT_GE(at, 0);
    bytes.replace(at, d.from.size(), d.to);
    EXPECT_FALSE(ReadSetupFile(bytes)) << bytes.toStdString();
}

// Neighbouring lines are included where a line alone is ambiguous. "0,0,0,0" occurs several times,
// so the auxiliary encoder is found by the KS line "4,,," after it, and smoothing by the same line
// before it. The values sit just outside what is accepted, such as 256 for smoothing.
INSTANTIATE_TEST_SUITE_P(
    Cases, UnreadableSetupFile,
    ::testing::Values(Damage{"AxisIndexSeven", "0,0,0,0,0\r\n", "7,0,0,0,0\r\n"},
                      Damage{"AxisIndexFraction", "0,0,0,0,0\r\n", "0.5,0,0,0,0\r\n"},
                      Damage{"FiftyTwoItems", ",\"\"\r\n", "\r\n"},
                      Damage{"FiftyFourItems", ",\"\"\r\n", ",\"\",\"\"\r\n"},
                      Damage{"ScaleNotANumber", "2000,", "abc,"},
                      Damage{"ScaleOfAxisInUseZero", "2000,", "0,"},
                      Damage{"ScaleBeyondACount", "2000,", "3E+09,"},
                      Damage{"ScaleOfTwentyDigits", "2000,", "1E+20,"},
                      Damage{"UnitCodeFive", "0,0,0,0,0\r\n", "0,5,0,0,0\r\n"},
                      Damage{"EmptyKd", "\r\n0,0,0,0\r\n,,,\r\n0,0,0,0\r\n,,,", "\r\n,0,0,0\r\n,,,\r\n0,0,0,0\r\n,,,"},
                      Damage{"MainEncoderFour", ",,,\r\n0,0,0,0\r\n4,,,", "4,,,\r\n0,0,0,0\r\n4,,,"},
                      Damage{"AuxEncoderFive", "\r\n0,0,0,0\r\n4,,,", "\r\n5,0,0,0\r\n4,,,"},
                      Damage{"SmoothingAbove255", "4,,,\r\n0,0,0,0", "4,,,\r\n256,0,0,0"},
                      Damage{"NameWithCrLf", "\"\",\"\",\"\",\"\"", "\"m\r\nBN\",\"\",\"\",\"\""},
                      Damage{"NameOfFourLetters", "\"\",\"\",\"\",\"\"", "\"abcd\",\"\",\"\",\"\""},
                      Damage{"MotorTypeText", "2,0,0,0", "\"a\",0,0,0"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SetupFile, ScaleOfAnAxisNotInUseMayBeZero)
{
    EXPECT_TRUE(ReadSetupFile(kStepperX));
    QByteArray bytes = kStepperX;
    // Raising the index to 1 brings Y into use. Its scale of 0, which was accepted a moment ago,
    // now makes the file unreadable.
    bytes.replace("0,0,0,0,0\r\n", "1,0,0,0,0\r\n");
    EXPECT_FALSE(ReadSetupFile(bytes));
}

TEST(SetupFile, TheLargestCountIsAReadableScale)
{
    AxisSetupTable t;
    // A float cannot hold 2147483647 and rounds it to 2147483648, so the limit for reading must
    // let that rounded value through, while 3E+09 is refused.
    t.SetupScale[0] = 2147483647.0f;
    t.AxisMotorType[0] = 2;
    t.AxisKS[0] = 4;
    const std::optional<SetupFileRecord> read = ReadSetupFile(SetupFileBytes(SetupFileRecordOf(t, 0)));
    EXPECT_TRUE(read);
}

TEST(SetupFile, SaveFailureLeavesTheOldFile)
{
    QTemporaryDir dir;
    const QString path = dir.filePath("axes.cfg");
    ASSERT_TRUE(SaveSetupFile(path, threeAxes()));
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray old = file.readAll();
    file.close();
    EXPECT_EQ(old, SetupFileBytes(threeAxes()));
    EXPECT_FALSE(SaveSetupFile(dir.filePath("missing/axes.cfg"), threeAxes()));

    // A save over the file that cannot be written in full keeps the old one whole.
    SetupFileRecord other = threeAxes();
    // The new record has to differ from the saved one, or a replaced file would look the same as a
    // kept one.
    other.maxAxisIndex = 1;
    {
        // Thirteen line ends alone take 26 bytes, so no record fits within 16 and the save must
        // fail partway.
        const FileSizeLimit full(16);
        EXPECT_FALSE(SaveSetupFile(path, other));
    }
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), old);
}

TEST(SetupFile, AxisCountMessage)
{
    // The first argument is the highest axis index and the second is a count: 3 gives "4-axis" and
    // 2 gives "2 axes".
    EXPECT_EQ(SetupFileAxisCountMessage(3, 2), "Setup file is for 4-axis system. Controller has 2 axes !!!");
}

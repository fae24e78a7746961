// The rows, values read back and code texts of the configuration statements.
#include "ConfigFixture.h"

#include "instructions/config/AccelDecel.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/DefinePosition.h"
#include "instructions/config/DriveEnable.h"
#include "instructions/config/EncoderConfig.h"
#include "instructions/config/VariableArray.h"

// Calls the converters of each configuration statement directly, without rebuilding a list. Values
// go out as row text and controller code, and rows come back as values; the encoder and drive
// checks feed a written row straight into its reader. Comparisons are exact down to blanks and
// full stops, because rows are the form in which statements are read back. Where a reader or check
// can refuse its input, the tables pair accepted texts with near misses.
TEST(AccelDecelWording, DoneTakesANumberOrAVariableName)
{
    // The whole text must fit one form, so "5abc" and "1.2.3" fail. A name needs "@" followed by a
    // letter, which rules out "@1A"; blanks around a number do no harm.
    const QList<std::pair<QString, bool>> cases = {
        {"10", true}, {"-5", true}, {".5", true}, {" 2.5 ", true}, {"@A", true}, {"@ACC1", true},
        {"", false},  {"-", false}, {".", false}, {"1.2.3", false}, {"@", false}, {"@1A", false}, {"5abc", false},
    };
    for (const auto& [box, accepted] : cases)
        EXPECT_EQ(AccelDecel::Acceptable(box), accepted) << box.toStdString();
}

TEST(AccelDecelWording, RowAndCodeOfTheBoxes)
{
    AxisSetupTable setup;
    // X has a scale that a float cannot hold exactly, so the expected code shows the widened float
    // with 15 significant digits: 1 * 2.54f prints as 2.53999996185303 and 200 * 2.54f as
    // 507.999992370605.
    setup.SetupScale = {2.54f, 1000, 1000, 1000};
    const AccelDecel::Values values{{"1", "@acc1"}, {"200", "50"}};
    // A variable loses its "@" and is put in capitals on its way into the row. In the code it is
    // copied unscaled, whereas Y's 50 becomes 50 * 1000 = 50000.
    EXPECT_EQ(AccelDecel::Row(values), "#Set Axes X,Y, Acceleration (1,ACC1), Deceleration (200,50).");
    EXPECT_EQ(AccelDecel::Code(values, setup), "%AC 2.53999996185303,ACC1\r\nDC 507.999992370605,50000\r\n");
}

TEST(AccelDecelWording, ReadRowLeavesSurplusValuesInTheLastAxis)
{
    // The second argument is the index of the last axis, so 1 means two fields. Splitting stops
    // there and "2,3,4" stays together.
    const AccelDecel::Values read =
        AccelDecel::ReadRow("#Set Axes X,Y,Z,W, Acceleration (1,2,3,4), Deceleration (5,ACC,7,8).", 1);
    EXPECT_EQ(read.accel, (QStringList{"1", "2,3,4"}));
    // The reader puts "@" back in front of a field that holds a name. It works on the whole field,
    // so the surplus text gets no mark of its own.
    EXPECT_EQ(read.decel, (QStringList{"5", "@ACC,7,8"}));
    // A row with fewer values than axes gives a shorter list; nothing is padded.
    const AccelDecel::Values shorter = AccelDecel::ReadRow("#Set Axes X, Acceleration (1), Deceleration ( 0 ).", 3);
    EXPECT_EQ(shorter.accel, QStringList{"1"});
    EXPECT_EQ(shorter.decel, QStringList{"0"});
}

TEST(VariableArrayWording, NamesAndTheirCanonicalForms)
{
    // Blanks go and so do trailing commas, so that no empty name reaches the list.
    EXPECT_EQ(VariableArray::trimSpc("A, B ,C,,"), "A,B,C");
    EXPECT_EQ(VariableArray::Names("A, B ,C,,"), (QStringList{"A", "B", "C"}));
    EXPECT_EQ(VariableArray::arrName("X[10]"), QString("X"));
    // Without an opening bracket there is no array name, and the result is absent instead of being
    // "X10]".
    EXPECT_FALSE(VariableArray::arrName("X10]"));
    // A legal name starts with a letter, holds letters and digits only and has at most eight
    // characters: "ABCDEFG8" just fits and "ABCDEFGH9" is one too long.
    const QList<std::pair<QString, bool>> variables = {
        {"A", true}, {"ABCDEFG8", true}, {"ABCDEFGH9", false}, {"A;XQ", false}, {"1A", false}, {"A_B", false}};
    for (const auto& [name, legal] : variables)
        EXPECT_EQ(VariableArray::IsVariableName(name), legal) << name.toStdString();
    // The size must be a whole number from 1 to 8000, and nothing may follow the closing bracket.
    const QList<std::pair<QString, bool>> arrays = {{"X[10]", true},   {"X[1]", true},   {"X[8000]", true},
                                                    {"X[8001]", false}, {"X[0]", false},  {"X", false},
                                                    {"X[1.5]", false},  {"X[10];", false}, {"[10]", false}};
    for (const auto& [declaration, legal] : arrays)
        EXPECT_EQ(VariableArray::IsArrayDeclaration(declaration), legal) << declaration.toStdString();
}

TEST(VariableArrayWording, RegistriesCompareWholeEntries)
{
    // "A" is part of the text "AB", so a plain text search would take it as present and never add
    // it. The second call shows that repeating a registration changes nothing.
    QString registry = ",AB";
    VariableArray::Register(registry, "A");
    VariableArray::Register(registry, "A");
    EXPECT_EQ(registry, ",AB,A");
    // Release removes the entry together with its comma and must not cut into "AB". Releasing an
    // unknown name leaves the registry as it was.
    VariableArray::Release(registry, "A");
    EXPECT_EQ(registry, ",AB");
    VariableArray::Release(registry, "Q");
    EXPECT_EQ(registry, ",AB");
    // Arrays are looked up by the name before the bracket, and the full entry with its size comes
    // back.
    EXPECT_EQ(VariableArray::ArrayEntryNamed(",X[10],Y[5]", "Y"), QString("Y[5]"));
}

TEST(VariableArrayWording, TheExampleStatement)
{
    VariableArray::Statement statement;
    statement.integer = "10";
    statement.fraction = "4";
    statement.declares = true;
    statement.variables = VariableArray::Part{VariableArray::Declare, {"A", "B"}};
    statement.arrays = VariableArray::Part{VariableArray::Declare, {"X[10]"}};
    EXPECT_EQ(VariableArray::TitleRow(statement), "#Configure Variable and Array, Format 10.4.");
    EXPECT_EQ(VariableArray::VariableRow(*statement.variables), "~ Declare variable(s) - A,B.");
    EXPECT_EQ(VariableArray::ArrayRow(*statement.arrays), "~ Declare array(s) - X[10].");
    // The format text is passed in separately and becomes the VF line. Each part after it opens
    // with a backslash, and a declared variable is set to zero.
    EXPECT_EQ(VariableArray::Code(statement, VariableArray::FormatText(statement)),
              "%VF 10.4\r\n\\A=0\r\nB=0\r\n\\DM X[10]\r\n");
    // Clearing this drops the format from the title even though integer and fraction still hold 10
    // and 4.
    statement.declares = false;
    statement.variables = VariableArray::Part{VariableArray::DeallocateAll, {}};
    statement.arrays = VariableArray::Part{VariableArray::Deallocate, {"X"}};
    EXPECT_EQ(VariableArray::TitleRow(statement), "#Configure Variable and Array.");
    EXPECT_EQ(VariableArray::TitleText(statement), "#Configure Variable and Array Configuration.");
    // The deallocate wording has no blank before its dash, unlike the declare row.
    EXPECT_EQ(VariableArray::ArrayRow(*statement.arrays), "~ Deallocate array(s)- X.");
    // An empty format text leaves out the VF line. Deallocating all needs no names and gives "*",
    // while a single array is written with index 0 whatever its size was.
    EXPECT_EQ(VariableArray::Code(statement, QString()), "%\\DA *\r\n\\DA X[0]\r\n");
}

TEST(DefinePositionWording, RowsByTheCheckedEncoders)
{
    DefinePosition::Entry entry;
    entry.mainValue = "0";
    entry.auxValue = "0";
    // A new entry stands for axis X in the configuration section with neither encoder marked, and
    // is written with both values. Marking one encoder names it in the row and keeps only its
    // value.
    EXPECT_EQ(DefinePosition::DetailRow(entry), "   ~ Axis X, define position ( 0, 0 ) Configuration.");
    entry.axis = u'Y';
    entry.aux = true;
    entry.auxValue = "2.5";
    entry.configuration = false;
    EXPECT_EQ(DefinePosition::DetailRow(entry), "   ~ Axis Y, define position aux encoder ( 2.5 ).");
    entry.aux = false;
    entry.main = true;
    EXPECT_EQ(DefinePosition::DetailRow(entry), "   ~ Axis Y, define position main encoder ( 0 ).");
}

TEST(DefinePositionWording, PositionsMustGiveA32BitCount)
{
    // The limits come from the count, not the position. At 1000 counts per unit, 2147483.647 gives
    // 2147483647, the largest 32-bit value, and 2147483.648 is one too many; the negative side
    // reaches one further. A variable name is refused here, as it has no count to check.
    const QList<std::pair<QString, bool>> cases = {{"0", true},      {" 12345.67 ", true}, {"-2147483.648", true},
                                                   {"2147483.647", true}, {"2147483.648", false}, {"3000000", false},
                                                   {"@P1", false},   {"", false},           {"5abc", false}};
    for (const auto& [box, fits] : cases)
        EXPECT_EQ(DefinePosition::CountFits(box, 1000), fits) << box.toStdString();
}

TEST(DefinePositionWording, TheLoaderReadsWhatTheRowHolds)
{
    const DefinePosition::Loaded both = DefinePosition::ReadRow("   ~ Axis Z, define position ( 1.5, -2 ).");
    EXPECT_EQ(both.axis, QChar(u'Z'));
    EXPECT_EQ(both.mainValue, QString("1.5"));
    EXPECT_EQ(both.auxValue, QString("-2"));
    EXPECT_TRUE(both.mainChecked && both.auxChecked);
    EXPECT_FALSE(both.configuration);
    const DefinePosition::Loaded aux =
        DefinePosition::ReadRow("   ~ Axis W, define position aux encoder ( 7 ) Configuration.");
    EXPECT_EQ(aux.auxValue, QString("7"));
    // The value the row does not hold stays absent and is not read as zero.
    EXPECT_FALSE(aux.mainValue);
    EXPECT_TRUE(aux.auxChecked && aux.configuration);
}

TEST(EncoderWording, RowsAndTheirReading)
{
    EncoderConfig::Entry entry;
    EXPECT_EQ(EncoderConfig::DetailRow(entry), "   ~ Axis X encoder type ( main, aux ) = ( 0, 0 ).Configuration.");
    entry.axis = u'Y';
    entry.main = 3;
    entry.aux = 8;
    entry.configuration = false;
    EXPECT_EQ(EncoderConfig::DetailRow(entry), "   ~ Axis Y encoder type ( main, aux ) = ( 3, 8 ).");
    entry.mainPosition = "1.5";
    entry.auxPosition = "4";
    const QString row = EncoderConfig::DetailRow(entry);
    EXPECT_EQ(row, "   ~ Axis Y encoder type ( main, aux ) = ( 3, 8 ), define position ( 1.5, 4 ).");
    const EncoderConfig::Loaded read = EncoderConfig::ReadRow(row);
    EXPECT_EQ(read.main, 3);
    // The main type comes back as its number, but the auxiliary type comes back as the position of
    // a choice: code 8 is option 2.
    EXPECT_EQ(read.auxOption, 2);
    EXPECT_EQ(read.axis, QChar(u'Y'));
    EXPECT_EQ(read.mainPosition, QString("1.5"));
    EXPECT_EQ(read.auxPosition, QString("4"));
    // Code 6 belongs to no auxiliary choice, so the option is absent; 0 would wrongly select the
    // first.
    EXPECT_FALSE(EncoderConfig::ReadRow("   ~ Axis X encoder type ( main, aux ) = ( 0, 6 ).").auxOption);
}

TEST(DriveWording, FormsByPolarityAndAction)
{
    struct Case {
        DriveRow::Values values;
        QString row;
        QString code;
    };
    // Polarity 0 is high output and 1 is low. The command depends on both flags: enabling at high
    // and disabling at low give SH, the other two give MO. A disable row shows its polarity only
    // by the dash before the letters.
    const QList<Case> cases = {
        {{true, 0, "XZ", false}, "#Enable Drive (High Output) - XZ.", "%SH XZ\r\n"},
        {{false, 0, "XYZW", false}, "#Disable Drive XYZW.", "%MO XYZW\r\n"},
        {{true, 1, "X", false}, "#Enable Drive (Low Output) - X.", "%MO X\r\n"},
        {{false, 1, "Y", true}, "#Disable Drive - Y Configuration. ", "%SH Y\r\n"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(DriveRow::Row(c.values), c.row);
        EXPECT_EQ(DriveRow::Code(c.values), c.code);
        EXPECT_EQ(DriveRow::RebuildLetters(c.row), c.values.letters) << c.row.toStdString();
        EXPECT_EQ(DriveRow::PolarityOf(c.row), c.values.polarity) << c.row.toStdString();
        // The second argument is the polarity opposite to the expected one, so the check holds
        // only if the reader takes the polarity from the row and not from what it was handed.
        const DriveRow::Values read = DriveRow::ReadRow(c.row, 1 - c.values.polarity);
        EXPECT_EQ(read.enable, c.values.enable);
        EXPECT_EQ(read.polarity, c.values.polarity);
        EXPECT_EQ(read.letters, c.values.letters);
        EXPECT_EQ(read.configuration, c.values.configuration);
    }
}

TEST(ConfigSectionReading, PerAxisListsEndAtTheLastAxis)
{
    // The limit is an axis index, so 2 allows three fields. Blanks are trimmed, surplus stays in
    // the last field, and a short list is left short.
    EXPECT_EQ(ConfigSection::AxisFields(" 1, 2 ,3", 2), (QStringList{"1", "2", "3"}));
    EXPECT_EQ(ConfigSection::AxisFields("1,2,3,4", 1), (QStringList{"1", "2,3,4"}));
    EXPECT_EQ(ConfigSection::AxisFields("1,2", 3), (QStringList{"1", "2"}));
    // The word "Configuration" in the row decides for -1 whatever layer is passed; without it the
    // passed layer is returned.
    EXPECT_EQ(ConfigSection::LayerOf("#Write Program Configuration. ", 0), -1);
    EXPECT_EQ(ConfigSection::LayerOf("#Write Program.", 1), 1);
}

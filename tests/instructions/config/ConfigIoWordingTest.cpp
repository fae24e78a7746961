// The rows and codes of the extended I/O statement, and the rows the
// dedicated-inputs and stepper pulse dialogs read back.
#include "instructions/config/DedicatedInputs.h"
#include "instructions/config/ExtendedIoConfig.h"
#include "instructions/config/StepperPulse.h"
#include "support/QtPrinting.h"

#include <gtest/gtest.h>

// Runs three families of statement text through their converters, with no editor state behind
// them. For the extended I/O statement the flags are turned into a row and a code, and the row is
// read back into the same flags. The dedicated-inputs and stepper checks hand the readers loosely
// written rows, which fixes what a reader accepts beyond what a writer produces.
TEST(ExtendedIoWording, EachBankChoiceGivesItsRowAndCode)
{
    struct Case {
        ExtendedIoConfig::Banks outputs;
        QString row;
        QString code;
    };
    // The code number is the three flags read as a binary number, with the first bank worth 4, the
    // second 2 and the third 1: {true, false, true} gives 4 + 1 = 5. The row spells "input" in
    // small letters for the first bank but "Input" for the other two, and the comparison is exact.
    const QList<Case> cases = {
        {{false, false, false},
         "#Set 25 - 32 points as input,33 - 40 points as Input, and 41 - 48 points as Input.",
         "%CO 0\r\n"},
        {{false, false, true}, "#Set 25 - 32 points as input,33 - 40 points as Input, and 41 - 48 points as output.",
         "%CO 1\r\n"},
        {{false, true, false}, "#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as Input.",
         "%CO 2\r\n"},
        {{false, true, true}, "#Set 25 - 32 points as input,33 - 40 points as output, and 41 - 48 points as output.",
         "%CO 3\r\n"},
        {{true, false, false}, "#Set 25 - 32 points as output,33 - 40 points as Input, and 41 - 48 points as Input.",
         "%CO 4\r\n"},
        {{true, false, true}, "#Set 25 - 32 points as output,33 - 40 points as Input, and 41 - 48 points as output.",
         "%CO 5\r\n"},
        {{true, true, false}, "#Set 25 - 32 points as output,33 - 40 points as output, and 41 - 48 points as Input.",
         "%CO 6\r\n"},
        {{true, true, true}, "#Set 25 - 32 points as output,33 - 40 points as output, and 41 - 48 points as output.",
         "%CO 7\r\n"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.code.toStdString());
        EXPECT_EQ(ExtendedIoConfig::Row(c.outputs), c.row);
        EXPECT_EQ(ExtendedIoConfig::Code(c.outputs), c.code);
        EXPECT_EQ(ExtendedIoConfig::ReadRow(c.row), c.outputs);
    }
}

TEST(ExtendedIoWording, OnlyTheExactWordOutputReadsAsOutputs)
{
    const ExtendedIoConfig::Banks read =
        ExtendedIoConfig::ReadRow("#Set 25 - 32 points as Output,33 - 40 points as  output , and 41 - 48 points as out.");
    // Blanks around the word are ignored, so the second bank counts as output, while "Output" with
    // a capital and the shortened "out" both fall back to input.
    EXPECT_EQ(read, (ExtendedIoConfig::Banks{false, true, false}));
}

TEST(DedicatedInputsWording, FieldsAreJudgedOnlyByTheirMinus)
{
    EXPECT_EQ(DedicatedInputs::ReadRow("#Dedicated Inputs (1,1,1)."), (DedicatedInputs::Levels{true, true, true}));
    // A field need not be a number: "x" and "0" read as true, and a bare "-" is enough for false.
    EXPECT_EQ(DedicatedInputs::ReadRow("#Configure Dedicated Inputs (x,-,0)."),
              (DedicatedInputs::Levels{true, false, true}));
    // Written rows use 1 and -1 for the levels, and the second argument chooses the title that
    // starts with "Configure".
    EXPECT_EQ(DedicatedInputs::Row({true, false, false}, false), "#Dedicated Inputs (1,-1,-1).");
    EXPECT_EQ(DedicatedInputs::Row({false, false, true}, true), "#Configure Dedicated Inputs (-1,-1,1).");
}

TEST(StepperPulseWording, TheCodeFollowsSwitches)
{
    EXPECT_EQ(StepperPulse::ReadRow("#Configure Switches 2."), "2");
    EXPECT_EQ(StepperPulse::ReadRow("#Configure Switches  9 ."), "9");
    // A row without the word gives no value at all, which a caller can tell from an empty one.
    EXPECT_EQ(StepperPulse::ReadRow("#Configure"), std::nullopt);
}

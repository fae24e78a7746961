// The program view: the text made from the records and the section rows.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

// viewProg builds the text from the records in state and also rewrites the list rows. With no
// records it still shows the main header and its end row. Lines are parted by CR LF, with none
// after the end row, and SubSectionUsed stays 0 as there is no subroutine.
TEST_F(ModelTest, EmptyProgramGivesTheMainSectionOnly)
{
    model.viewProg();
    EXPECT_EQ(model.progEditText(), QStringLiteral("---------- Main Program ----------\r\n#End of Main Program"));
    EXPECT_EQ(state->SubSectionUsed, 0);
    EXPECT_EQ(rows(), (QStringList{MH, EOM}));
}

TEST_F(ModelTest, ConfigurationAndMainCommentsGiveBothSections)
{
    // The first field is the layer, and it alone sends the two comments to different sections: -1
    // to the configuration, 0 to the main program. An empty line parts the sections.
    state->ProgStatements[0] = {-1, 1001, 1, QStringLiteral("#/ A."), {}};
    state->ProgStatements[1] = {0, 1001, 1, QStringLiteral("#/ B."), {}};
    state->StatementCount = 2;
    model.viewProg();
    EXPECT_EQ(model.progEditText(),
              QStringLiteral("---------- Configuration ----------\r\n#/ A.\r\n\r\n"
                             "---------- Main Program ----------\r\n#/ B.\r\n#End of Main Program"));
}

TEST_F(ModelTest, SubroutineRowsAreIndented)
{
    state->ProgStatements[0] = {0, 310, 1, QStringLiteral("#Wait 1 ms."), {}};
    state->ProgStatements[1] = {1, 307, 1, QStringLiteral("#Subroutine [A]."), {}};
    state->ProgStatements[2] = {1, 310, 1, QStringLiteral("#Wait 2 ms."), {}};
    // Three rows in one record. Each "~" part starts a new row with three blanks of its own, and
    // the subroutine adds three more, so these rows begin with six.
    state->ProgStatements[3] = {1, 500, 3, QStringLiteral("#Mathematical Equation.   ~X=1.   ~Y=2."), {}};
    state->ProgStatements[4] = {1, 300, 1, QStringLiteral("#End of Subroutine."), {}};
    state->StatementCount = 5;
    model.viewProg();
    // The rows that open and close the subroutine stay at the margin although their layer is 1;
    // the rows between them are indented. Unlike the main section, this one ends with a line break
    // and an empty line.
    EXPECT_EQ(model.progEditText(),
              QStringLiteral("---------- Main Program ----------\r\n#Wait 1 ms.\r\n#End of Main Program\r\n\r\n"
                             "---------- Subroutine(s) ----------\r\n#Subroutine [A].\r\n   #Wait 2 ms.\r\n"
                             "   #Mathematical Equation.   \r\n      ~X=1.   \r\n      ~Y=2.\r\n"
                             "#End of Subroutine.\r\n\r\n"));
    // The mark for a program that has subroutines; it is 0 for the empty program above.
    EXPECT_EQ(state->SubSectionUsed, 99);
    EXPECT_TRUE(model.progEditCaretAtEnd());
}

TEST_F(ModelTest, NumLinesDecidesHowManyRowsAStatementShows)
{
    // The break falls right before a "~", so the blanks ahead of it stay at the end of the upper
    // row. Three lines allow two breaks, and "~c" therefore stays on the row of "~b".
    state->ProgStatements[0] = {0, 207, 3, QStringLiteral("#T.   ~a   ~b   ~c"), {}};
    // A count of 1 does not keep the statement on one row: it is still broken once, before "~d".
    state->ProgStatements[1] = {0, 207, 1, QStringLiteral("#U.   ~d"), {}};
    state->StatementCount = 2;
    model.viewProg();
    EXPECT_EQ(model.progEditText(),
              QStringLiteral("---------- Main Program ----------\r\n#T.   \r\n   ~a   \r\n   ~b   ~c\r\n"
                             "#U.   \r\n   ~d\r\n#End of Main Program"));
}

TEST_F(ModelTest, AutomaticStartStandsFirstInTheConfiguration)
{
    state->ProgStatements[0] = {-1, 2, 1, QStringLiteral("#Write parameters."), {}};
    // The automatic start is second in the table but must come out first in the section, so the
    // text does not simply follow the record order here.
    state->ProgStatements[1] = {-1, 314, 1, QStringLiteral("#Automatically execute program in EEPROM."), {}};
    state->StatementCount = 2;
    list.setRows({CH, QStringLiteral("#Write parameters."), QString(), MH});
    model.viewProg();
    EXPECT_TRUE(model.progEditText().startsWith(
        QStringLiteral("---------- Configuration ----------\r\n#Automatically execute program in EEPROM.\r\n"
                       "#Write parameters.\r\n\r\n")));
}

TEST_F(ModelTest, ConfigurationOnlyProgramGetsItsHeaderRows)
{
    state->ProgStatements[0] = {-1, 2, 1, QStringLiteral("#Write parameters."), {}};
    state->StatementCount = 1;
    // The list begins without section rows. The view has to add the configuration header, the
    // empty row, the main header and the end row around the one statement.
    list.setRows({QStringLiteral("#Write parameters.")});
    model.viewProg();
    EXPECT_EQ(rows(), (QStringList{CH, QStringLiteral("#Write parameters."), QString(), MH, EOM}));
    EXPECT_EQ(state->ConfigHeaderCount, 1);
}

TEST_F(ModelTest, CurrentRowFollowsTheEditCommand)
{
    state->ProgStatements[0] = {0, 310, 1, QStringLiteral("#Wait 1 ms."), {}};
    state->ProgStatements[1] = {0, 310, 1, QStringLiteral("#Wait 2 ms."), {}};
    state->StatementCount = 2;
    const QStringList program{MH, QStringLiteral("#Wait 1 ms."), QStringLiteral("#Wait 2 ms."), EOM};

    // The rows are set again before the first three views, so that each starts from the same list.
    // One mode is switched off before the next is switched on, so a single one is in force at a
    // time.
    list.setRows(program);
    state->SelectedRow = 2;
    state->CopyMode = -1;
    model.viewProg();
    // After a copy the current row moves one below the selected row, 2 + 1 = 3. After a cut it
    // stays at 2.
    EXPECT_EQ(list.listIndex(), 3);

    list.setRows(program);
    state->CopyMode = 0;
    state->CutMode = -1;
    model.viewProg();
    EXPECT_EQ(list.listIndex(), 2);

    list.setRows(program);
    state->CutMode = 0;
    state->PasteMode = -1;
    model.viewProg();
    EXPECT_EQ(list.listIndex(), 2);
    // Paste makes row 2 current but leaves it unselected; with no mode set, the last view selects
    // it.
    EXPECT_FALSE(list.isSelected(2));

    state->PasteMode = 0;
    model.viewProg();
    EXPECT_TRUE(list.isSelected(2));
}

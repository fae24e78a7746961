// The list made from the records of a program file.
#include "ModelFixture.h"
#include "program/model/RowGrammar.h"

// Feeds statement records to ProgramModel::LoadToList and compares the rows it makes. records()
// copies them into the state's table, sets the count and loads, and the tests then read the list
// through rows(). Tests that load more than once empty the list and reset ListConfigOpen in
// between, because the fixture keeps both. Some tests feed the shown rows back in or rebuild the
// records with viewProg() and seleEdit(), to prove that a round trip changes nothing. The last
// test works on the list directly and checks commenting out and back in.
class LoadToListTest : public ModelTest {
protected:
    // The braces in the tests give layer, kind, number of lines, text and code, in that order.
    // Layer -1 is the configuration, 0 the main program and 1 a subroutine. Cells beyond the new
    // count keep what an earlier call put there, so the count alone marks the end of the program.
    void records(const std::vector<ProgStatement>& statements)
    {
        for (std::size_t i = 0; i < statements.size(); ++i)
            state->ProgStatements[i] = statements[i];
        // LoadToList() takes no arguments and works from the state, so the table and the count
        // must both be in place before the call.
        state->StatementCount = qint16(statements.size());
        model.LoadToList();
    }
};

TEST_F(LoadToListTest, StatementsGoIntoTheirSections)
{
    const QString C1 = QStringLiteral("#Set Error Limit (1) Configuration.");
    const QString M1 = QStringLiteral("#Wait 1 ms.");
    const QString M2 = QStringLiteral("#Wait 2 ms.");
    const QString Sub = QStringLiteral("#Subroutine [S].");
    const QString End = QStringLiteral("#End of Subroutine.");
    // M2 comes last, after the subroutine has ended, but its layer is 0, so it has to land
    // directly below M1 and above the end of the main program.
    records({{-1, 100, 1, C1, {}}, {0, 310, 1, M1, {}}, {1, 307, 1, Sub, {}}, {1, 300, 1, End, {}}, {0, 310, 1, M2, {}}});
    EXPECT_EQ(rows(), (QStringList{CH, C1, QString(), MH, M1, M2, EOM, QString(), SH, QString(), Sub, End, QString()}));
}

TEST_F(LoadToListTest, SectionRowsOfOtherShapes)
{
    const QString Sub = QStringLiteral("#Subroutine [S].");
    records({{1, 307, 1, Sub, {}}});
    // A subroutine without its end row leaves the list ending on the title, with no blank row
    // after it. The main header and its end row are there although no record belongs to the main
    // program.
    EXPECT_EQ(rows(), (QStringList{MH, EOM, QString(), SH, QString(), Sub}));

    // Rows and flag of the load before would otherwise still be there when the next program is
    // loaded.
    list.clear();
    state->ListConfigOpen = false;
    const QString W = QStringLiteral("#Write parameters.");
    const QString A = QStringLiteral("#Automatically execute program in EEPROM after recycling power.");
    // The second record is expected above the first: configuration rows need not keep the order of
    // their records. Without a subroutine the list ends at the main header, with no end row.
    records({{-1, 2, 1, W, {}}, {-1, 314, 1, A, {}}});
    EXPECT_EQ(rows(), (QStringList{CH, A, W, QString(), MH}));

    list.clear();
    state->ListConfigOpen = false;
    // The record of kind 501 leaves no row behind. The wait and the subroutine's end come without
    // their final dot and must get one in the list.
    records({{0, 501, 1, QStringLiteral("#VXL Source Code."), {}}, {0, 310, 1, QStringLiteral("#Wait 1 ms"), {}},
             {1, 307, 1, Sub, {}}, {1, 300, 1, QStringLiteral("#End of Subroutine"), {}}});
    EXPECT_EQ(rows(), (QStringList{MH, QStringLiteral("#Wait 1 ms."), EOM, QString(), SH, QString(), Sub,
                                   QStringLiteral("#End of Subroutine."), QString()}));
}

TEST_F(LoadToListTest, MultiRowStatementsGetOneRowPerContinuation)
{
    // The text is one string, cut in front of each "   ~": the title and two continuations make
    // three rows, matching the line count of 3.
    records({{0, 211, 3, QStringLiteral("#Motion Parameters.   ~ Parameters: X 1.   ~ Parameters: Y 2."), {}}});
    EXPECT_EQ(rows(), (QStringList{MH, QStringLiteral("#Motion Parameters."), QStringLiteral("   ~ Parameters: X 1."),
                                   QStringLiteral("   ~ Parameters: Y 2.")}));
}

TEST_F(LoadToListTest, OlderWordingsAreConverted)
{
    struct Case {
        qint16 layer;
        const char* text;
        const char* code;
        QStringList rows;
    };
    // Values missing from an older title are taken from the code: KP 1, KI 2 and KD 3 become "(1 )
    // (2) (3)", blank after the first included. A title that already has them must not get them
    // twice. In both single-axis entries just the last row gains "no trippoint.", and an existing
    // "jog," is not doubled.
    const Case cases[] = {
        {0, "#Set PID Gains.", "%KP 1\r\nKI 2\r\nKD 3\r\n", {MH, QStringLiteral("#Set PID Gains (1 ) (2) (3).")}},
        {0, "#Set PID Gains (1 ) (2) (3).", "%KP 1\r\nKI 2\r\nKD 3\r\n", {MH, QStringLiteral("#Set PID Gains (1 ) (2) (3).")}},
        {0, "#Variable Input", "", {MH, QStringLiteral("#User Interface.")}},
        {-1, "#Set Arm Latch X.", "%AL X\r\n",
         {CH, QStringLiteral("#Set Arm Latch X Configuration."), QString(), MH}},
        {0, "#Configure Position Format", "%PF 7.2\r\n", {MH, QStringLiteral("#Configure Position Format (7.2).")}},
        {0, "#Motion Parameters.   ~X speed 100.", "%SP 100\r\n",
         {MH, QStringLiteral("#Motion Parameters."), QStringLiteral("   ~ Parameters: X speed 100.")}},
        {0, "#/ Move to pos. 2.", "", {MH, QStringLiteral("#/ Move to pos. 2.")}},
        // An older single-axis row becomes a jog row unless the rows still to
        // come hold one already.
        {0, "#Single Axis Move.   ~ Axis X, Relative 10 in.   ~ jog, Axis Y, Relative 2 in.", "%PR 10000\r\nBGX\r\n",
         {MH, QStringLiteral("#Single Axis Move."), QStringLiteral("   ~ Axis X, Relative 10 in."),
          QStringLiteral("   ~ jog, Axis Y, Relative 2 in.no trippoint.")}},
        {0, "#Single Axis Move.   ~ jog, Axis Y, Relative 2 in.   ~ Axis X, Relative 10 in.", "%PR 10000\r\nBGX\r\n",
         {MH, QStringLiteral("#Single Axis Move."), QStringLiteral("   ~ jog, Axis Y, Relative 2 in."),
          QStringLiteral("   ~ jog, Axis X, Relative 10 in.no trippoint.")}},
    };
    for (const Case& c : cases) {
        list.clear();
        state->ListConfigOpen = false;
        // Kind 0 and a line count of 1 go with every entry, even where the text makes three rows,
        // so the conversion has to work from the layer, the text and the code.
        records({{c.layer, 0, 1, QString::fromLatin1(c.text), QString::fromLatin1(c.code)}});
        EXPECT_EQ(rows(), c.rows) << c.text;
    }
}

// Older files hold these titles both with and without their final ".": each
// reads the same either way, no letter of the title lost.
TEST_F(LoadToListTest, OlderTitlesReadTheSameWithAndWithoutTheirFinalDot)
{
    struct Case {
        qint16 layer;
        const char* text;
        const char* code;
        // The complete row expected for both forms of the title.
        const char* title;
    };
    // Command letters are dropped and the arguments kept, empty ones included: "GR ,0,,0" gives
    // "(,0,,0)", and the two lines FV 1,2 and FA 3,4 give "(1,2) (3,4)". The layer matters too:
    // "#Set Error Limit" with ER 100 ends in "(100)." in the main program and in "(100)
    // Configuration." in the configuration. Endings are compared to the letter, so blanks and
    // capitals count.
    const Case cases[] = {
        {-1, "#Set Arm Latch X", "%AL X\r\n", "#Set Arm Latch X Configuration."},
        {-1, "#Label #A", "%#A\r\n", "#Label #A configuration."},
        {0, "#Disable Electronic Gearing - YW", "%\\GR ,0,,0\r\n", "#Disable Electronic Gearing - YW(,0,,0)."},
        {0, "#Configure Dual Loop", "%DV 1,0\r\n", "#Configure Dual Loop (1,0)."},
        {0, "#Configure Dedicated Inputs", "%CN 1,-1\r\n", "#Configure Dedicated Inputs (1,-1)."},
        {0, "#Set Velocity & Acceleration Feedforward Gains", "%FV 1,2\r\nFA 3,4\r\n",
         "#Set Velocity & Acceleration Feedforward Gains (1,2) (3,4)."},
        {0, "#Set Bias Voltage in Motor Command Output", "%OF 1\r\n", "#Set Bias Voltage in Motor Command Output (1)."},
        {0, "#Set PID Gains", "%KP 1\r\nKI 2\r\nKD 3\r\n", "#Set PID Gains (1 ) (2) (3)."},
        {0, "#Set Error Limit", "%ER 100\r\n", "#Set Error Limit (100)."},
        {-1, "#Set Error Limit", "%ER 100\r\n", "#Set Error Limit (100) Configuration."},
        {0, "#Configure Position Format", "%PF 7.2\r\n", "#Configure Position Format (7.2)."},
        {0, "#Set Voltage Limit For Integrator Output", "%IL 5\r\n", "#Set Voltage Limit For Integrator Output (5)."},
        {0, "#Shut Motor Off upon Error", "%OE 1\r\n", "#Shut Motor Off upon Error (1)."},
        {0, "#Set Software Position Limit", "%FL 1\r\nBL 2\r\n", "#Set Software Position Limit (1) (2)."},
        {-1, "#Set Voltage Limit on Motor Command Output", "%TL 9\r\n",
         "#Set Voltage Limit on Motor Command OutputConfiguration."},
    };
    for (const Case& c : cases) {
        // Both forms run against the same expected title, so a conversion that cuts off a last
        // character without looking for the dot fails on the first.
        for (const char* ending : {"", "."}) {
            list.clear();
            state->ListConfigOpen = false;
            const QString text = QString::fromLatin1(c.text) + QLatin1String(ending);
            records({{c.layer, 0, 1, text, QString::fromLatin1(c.code)}});
            const QString title = QString::fromLatin1(c.title);
            // A configuration statement brings its header, a blank row and the main header with
            // it. A main statement has just the main header above it.
            const QStringList expected =
                c.layer == -1 ? QStringList{CH, title, QString(), MH} : QStringList{MH, title};
            EXPECT_EQ(rows(), expected) << c.text << ending;
        }
    }
}

TEST_F(LoadToListTest, AConfigurationRowThatEndsInConfigurationReadsBackUnchanged)
{
    const QString title = QStringLiteral("#Configure Encoder.");
    // The ending follows the dot without a blank. It has to be recognised in this form too, or
    // each load would add another "Configuration.".
    const QString row = QStringLiteral("   ~ Axis X, Main Encoder Normal Quadrature.Configuration.");
    QString text = title + row;
    // The first pass reads the given text, the later ones read what the list showed. An ending
    // added on every load would already fail in the second pass.
    for (int open = 0; open < 3; ++open) {
        list.clear();
        state->ListConfigOpen = false;
        records({{-1, 112, 2, text, QStringLiteral("%CE 0\r\n")}});
        // Must stop the test on a mismatch, since the next line reads rows 1 and 2 by index.
        ASSERT_EQ(rows(), (QStringList{CH, title, row, QString(), MH})) << open;
        // Joined without a separator, the way a record stores its rows.
        text = rows().at(1) + rows().at(2);
    }

    list.clear();
    state->ListConfigOpen = false;
    // The opposite case: a row without the ending does get one, so "   ~ Axis X 0." becomes "   ~
    // Axis X 0. Configuration.".
    records({{-1, 112, 2, QStringLiteral("#Define Position.   ~ Axis X 0."), QStringLiteral("%DP 0\r\n")}});
    EXPECT_EQ(rows().value(2), QStringLiteral("   ~ Axis X 0. Configuration."));
}

TEST_F(LoadToListTest, ConfigurationTitlesOfTodaysWordingReadBackUnchanged)
{
    // These titles already spell out the settings found in their code, so neither arguments nor a
    // second ending may be added. The double blank after "Interrupt," has to survive as well.
    const struct {
        const char* title;
        const char* code;
    } cases[] = {
        {"#Configure Communication Interrupt,  Port 1, Port 2, Enable Configuration.", "%CI 1,1\r\n"},
        {"#Configure Communication Interrupt,  Port 1 on any character, Port 2 Disable operator data mode "
         "for port 1 Configuration.",
         "%CI 2,0\r\n"},
        {"#Set Voltage Limit on Motor Command Output, Axis X (5) volt Configuration.", "%TL 5\r\n"},
    };
    for (const auto& c : cases) {
        const QString title = QString::fromLatin1(c.title);
        QString text = title;
        // Read again what the list shows, as a save and an open do.
        for (int open = 0; open < 2; ++open) {
            list.clear();
            state->ListConfigOpen = false;
            records({{-1, 0, 1, text, QString::fromLatin1(c.code)}});
            // value() gives an empty string if the row is missing, so a short list fails the
            // comparison here before at() below can read past its end.
            ASSERT_EQ(rows().value(1), title) << c.title << " open " << open;
            text = rows().at(1);
        }
    }
}

TEST_F(LoadToListTest, OlderVectorMoveRowsGetTheirShortEndingsAndCurrentRowsStay)
{
    struct Case {
        const char* text;
        const char* code;
        QStringList rows;
    };
    const QString circleTitle = QStringLiteral("#XY Circular Move.");
    const QString linearTitle = QStringLiteral("#XY Linear Interpolation, Incremental Displacement.");
    const QString currentCircle = QStringLiteral(
        "   ~ Radius 1 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, smoothness 0, Axis XY. Dir +X, +Y, CCW.");
    const QString currentLinear =
        QStringLiteral("   ~ Linear, Vector Position, Axis X 1 in, Axis Y 2 in, speed 1 in/s, smoothness 0.");
    // Rows that run on get "continuous to next", the last one does not. An older circle row gains
    // the axes from VM XY and keeps its final dot: "90 deg." becomes "90 deg Axis XY,  continuous
    // to next.". An older linear row gains "Linear," in front of its axis and loses the dot.
    const Case cases[] = {
        // An older circle that ends its move, and one that runs on into the next.
        {"#XY Circular Move.   ~ Radius 1 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s.",
         "%VM XY\r\nCR 1000,0,90\r\nVE\r\nBGS\r\n",
         {MH, circleTitle, QStringLiteral("   ~ Radius 1 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s Axis XY.")}},
        {"#XY Circular Move.   ~ Radius 1 in, sweep angle 90 deg.   ~ Radius 2 in, sweep angle 45 deg.",
         "%VM XY\r\nCR 1000,0,90\r\nCR 2000,0,45\r\nVE\r\nBGS\r\n",
         {MH, circleTitle, QStringLiteral("   ~ Radius 1 in, sweep angle 90 deg Axis XY,  continuous to next."),
          QStringLiteral("   ~ Radius 2 in, sweep angle 45 deg Axis XY.")}},
        // An older linear row: rebuilt from its "Axis", "continuous to next" when it runs on.
        {"#XY Linear Interpolation, Incremental Displacement.   ~ Axis X 1 in, speed 1 in/s.   ~ Axis X 2 in, "
         "speed 1 in/s.",
         "%VM XY\r\nLI 1000,0\r\nLI 2000,0\r\nLE\r\nBGS\r\n",
         {MH, linearTitle, QStringLiteral("   ~ Linear, Axis X 1 in, speed 1 in/s continuous to next"),
          QStringLiteral("   ~ Linear, Axis X 2 in, speed 1 in/s")}},
        // A "Radius" in the rows still to come marks a circle; one in a row
        // already read does not.
        {"#XY Linear Interpolation, Incremental Displacement.   ~ Axis X 1 in, Radius 3 in.   ~ Axis X 2 in.   ~ "
         "Axis X 3 in.",
         "%VM XY\r\nLI 1000,0\r\nLI 2000,0\r\nLI 3000,0\r\nLE\r\nBGS\r\n",
         {MH, linearTitle, QStringLiteral("   ~ Linear, Axis X 1 in, Radius 3 in Axis XY,  continuous to next"),
          QStringLiteral("   ~ Linear, Axis X 2 in continuous to next"), QStringLiteral("   ~ Linear, Axis X 3 in")}},
        {"#XY Linear Interpolation, Incremental Displacement.   ~ Axis X 1 in.   ~ Axis X 2 in.   ~ Axis X 3 in, "
         "Radius 3 in.",
         "%VM XY\r\nLI 1000,0\r\nLI 2000,0\r\nLI 3000,0\r\nLE\r\nBGS\r\n",
         {MH, linearTitle, QStringLiteral("   ~ Linear, Axis X 1 in Axis XY,  continuous to next"),
          QStringLiteral("   ~ Linear, Axis X 2 in Axis XY,  continuous to next"),
          QStringLiteral("   ~ Linear, Axis X 3 in, Radius 3 in Axis XY")}},
        // Rows of the current wording stay as they are.
        {"#XY Circular Move.   ~ Radius 1 in, start at 0 deg, sweep angle 90 deg, speed 1 in/s, smoothness 0, Axis "
         "XY. Dir +X, +Y, CCW.",
         "%VM XY\r\nCR 1000,0,90\r\nVE\r\nBGS\r\n", {MH, circleTitle, currentCircle}},
        {"#XY Linear Interpolation, Incremental Displacement.   ~ Linear, Vector Position, Axis X 1 in, Axis Y 2 in, "
         "speed 1 in/s, smoothness 0.",
         "%VM XY\r\nLI 1000,2000\r\nLE\r\nBGS\r\n", {MH, linearTitle, currentLinear}},
    };
    for (const Case& c : cases) {
        list.clear();
        state->ListConfigOpen = false;
        // The expected rows include the main header, which belongs to no statement. Four rows
        // therefore mean a statement of three lines.
        records({{0, 200, qint16(c.rows.size() - 1), QString::fromLatin1(c.text), QString::fromLatin1(c.code)}});
        // Compares the header and the statement's own rows, and leaves open whether more rows
        // follow.
        EXPECT_EQ(rows().mid(0, c.rows.size()), c.rows) << c.text;
    }
}

TEST_F(LoadToListTest, ImportCodesAreRefilledInListOrder)
{
    const QString Sub = QStringLiteral("#Subroutine [S].");
    // Loaded, the list reads A and C in the main program and then B in the subroutine. The code
    // table has to follow that order and not A, B, C as the records come.
    records({{0, 0, 1, QStringLiteral("#Import module - A.mod."), QStringLiteral("%A\r\n")},
             {1, 307, 1, Sub, {}},
             {1, 0, 1, QStringLiteral("#Import module - B.mod."), QStringLiteral("%B\r\n")},
             {1, 300, 1, QStringLiteral("#End of Subroutine."), {}},
             {0, 0, 1, QStringLiteral("#Import module - C.mod."), QStringLiteral("%C\r\n")}});
    EXPECT_EQ(state->ModCodeTable[0].CmdText, QStringLiteral("%A\r\n"));
    EXPECT_EQ(state->ModCodeTable[1].CmdText, QStringLiteral("%C\r\n"));
    EXPECT_EQ(state->ModCodeTable[2].CmdText, QStringLiteral("%B\r\n"));
    // As after an Open: the list is shown, then rebuilt.
    model.viewProg();
    model.seleEdit();
    // After the rebuild the records are in list order too: A, C, the subroutine title, B and its
    // end. Index 1 is therefore C and index 3 is B, each with its own code.
    EXPECT_EQ(state->ProgStatements[1].CmdText, QStringLiteral("%C\r\n"));
    EXPECT_EQ(state->ProgStatements[3].CmdText, QStringLiteral("%B\r\n"));
}

TEST_F(LoadToListTest, AReopenedProgramImportGetsItsCodeBack)
{
    // The code comes without a final line break on purpose. The rebuilt record is expected to have
    // one.
    records({{0, 555, 1, QStringLiteral("#Import prg - Part.prg."), QStringLiteral("%SP 1\r\nBG X")}});
    model.viewProg();
    model.seleEdit();
    // The two lines of code belong to the import and must not be counted as statements.
    ASSERT_EQ(state->StatementCount, 1);
    EXPECT_EQ(state->ProgStatements[0].InstType, 555);
    EXPECT_EQ(state->ProgStatements[0].CmdText, QStringLiteral("%SP 1\r\nBG X\r\n"));
}

TEST_F(LoadToListTest, OnlyWholeStatementsGoIntoAFullList)
{
    // One title and 6000 continuations make a statement of 6001 rows. Two of them with the header
    // would need 12003 rows, beyond the limit of 10001.
    QString big = QStringLiteral("#Motion Parameters.");
    for (int i = 0; i < 6000; ++i)
        big += QStringLiteral("   ~ Parameters: X 1.");
    records({{0, 211, 6001, big, {}}, {0, 211, 6001, big, {}}});
    // The header and the first statement stay. The second is refused whole, although 3999 of its
    // rows would still fit, since a statement cut short could not be read back.
    EXPECT_EQ(list.count(), 6002);
    EXPECT_EQ(messages.texts(),
              QStringList{QStringLiteral("The program list cannot hold more than 10001 rows! The rows are not added.")});
}

TEST_F(ModelTest, CommentOutAndBackInRestoresTheRows)
{
    // A statement of three rows followed by one of a single row, so the test also sees whether
    // commenting stops at the end of the chosen statement.
    const QStringList original{QString(Rows::MainHeader), QStringLiteral("#Motion Parameters."),
                               QStringLiteral("   ~ Parameters: X 1."), QStringLiteral("   ~ Parameters: Y 2."),
                               QStringLiteral("#Wait 1 ms."), QString(Rows::MainEnd)};
    list.setRows(original);
    // Row 1 is the title, and its two continuations must change along with it.
    state->SelectedRow = 1;
    state->CommentOutMode = -1;
    model.Comments(list.text(1));
    EXPECT_EQ(rows(), (QStringList{original[0], QStringLiteral("#/Motion Parameters."),
                                   QStringLiteral("   ~/ Parameters: X 1."), QStringLiteral("   ~/ Parameters: Y 2."),
                                   original[4], original[5]}));
    // Commented out, the statement still counts and keeps its kind, 211, so the title has to be
    // recognised behind its "#/".
    ASSERT_EQ(state->StatementCount, 2);
    EXPECT_EQ(state->ProgStatements[0].InstType, 211);
    EXPECT_EQ(state->CommentOutMode, 0);

    // The text is read from the list again, as the row now starts with "#/".
    state->UncommentMode = -1;
    model.Comments(list.text(1));
    EXPECT_EQ(rows(), original);

    // A plain comment has no statement behind it. It goes in at row 1, the row selected at the
    // start of the test, and taking its comment mark away must remove the row altogether.
    list.insert(1, ProgramModel::commentRow(QStringLiteral("ABC")));
    EXPECT_EQ(list.text(1), QStringLiteral("#/ ABC."));
    state->UncommentMode = -1;
    model.Comments(list.text(1));
    EXPECT_EQ(rows(), original);
}

// Comments: Comment Out and back in, Insert Comment above a statement, and a
// comment row reopened in the comment box.
#include "EditorFixture.h"

#include "program/editor/ProgramListView.h"

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTest>

namespace {

// Fixture for comments, starting from a program of two statements: "#T1." in row 1 with
// continuations in rows 2 and 3, and "#T2." in row 4. Tests either select a row from code or click
// it as a user would; menu actions then act on that row, and the resulting rows and mode flags are
// compared.
class CommentTest : public EditorTest {
protected:
    void SetUp() override
    {
        EditorTest::SetUp();
        open();
        setRows({Row::MainHeader, "#T1.", "   ~ A.", "   ~ B.", "#T2.", Row::MainEnd});
    }

    // A left mouse button pressed and released on a row of the list, as a person does it.
    void clickRow(int row)
    {
        auto* view = window->findChild<ProgramListView*>("mylist");
        const QRect rect = view->visualRect(view->model()->index(row, 0));
        // An item view takes its mouse events on the viewport, and visualRect gives coordinates of
        // that viewport, so the two belong together. The row has to be scrolled into view for the
        // click to hit it.
        QTest::mouseClick(view->viewport(), Qt::LeftButton, Qt::NoModifier, rect.center());
    }
};

TEST_F(CommentTest, CommentOutAndBackInRestoresTheStatementRows)
{
    clickRow(1);
    // Commenting out puts a slash after the leading mark, "#T1." becoming "#/T1.", in the title
    // and its continuations alike. The next statement stays as it is.
    trigger("MnuOut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#/T1.", "   ~/ A.", "   ~/ B.", "#T2.", Row::MainEnd}));
    EXPECT_EQ(Prog().CommentOutMode, 0);

    clickRow(1);
    // Clicking a commented-out row sets the check mark, and the same command then takes the
    // slashes out again.
    EXPECT_TRUE(action("MnuOut")->isChecked());
    trigger("MnuOut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#T1.", "   ~ A.", "   ~ B.", "#T2.", Row::MainEnd}));
    EXPECT_FALSE(action("MnuOut")->isChecked());
    EXPECT_EQ(Prog().UncommentMode, 0);
}

TEST_F(CommentTest, RowsOfOtherFormsComeBackExactly)
{
    const QStringList original = {Row::MainHeader, "#T1.",         "SP 1000",  "  ~ two blanks",
                                  "   ~~twice",    "   ~/slashed", "   ~ A.",  "#T2.",
                                  Row::MainEnd};
    setRows(original);
    select({1});
    trigger("MnuOut");
    // A row that does not have the usual form is wrapped whole behind "   ~/~". So is "
    // ~~twice": a mere added slash would give "   ~/~twice", which could not be told from a
    // wrapped "twice". "   ~/slashed" just gains a slash, and removing one restores it.
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#/T1.", "   ~/~SP 1000", "   ~/~  ~ two blanks",
                                   "   ~/~   ~~twice", "   ~//slashed", "   ~/ A.", "#T2.", Row::MainEnd}));
    clickRow(1);
    trigger("MnuOut");
    EXPECT_EQ(rows(), original);
}

// Row 5 is the program's end row and row 2 a continuation. The command must also leave its mode at
// 0, so that nothing stays half started.
TEST_F(CommentTest, CommentOutOnTheLastRowOrAContinuationDoesNothing)
{
    select({5});
    trigger("MnuOut");
    select({2});
    trigger("MnuOut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#T1.", "   ~ A.", "   ~ B.", "#T2.", Row::MainEnd}));
    EXPECT_EQ(Prog().CommentOutMode, 0);
}

// The comment is typed into the box that otherwise holds the application name. The box is emptied
// and its label hidden for the time being, and afterwards the name must be back in the box and
// unchanged in the program state.
TEST_F(CommentTest, InsertCommentPutsTheCommentDirectlyAboveTheStatement)
{
    window->appName()->setText("Lathe");
    clickRow(4);
    trigger("Mnucomm");
    auto* button = window->findChild<QPushButton*>("BtnCom");
    EXPECT_TRUE(button->isVisible());
    EXPECT_FALSE(window->Label3()->isVisible());
    EXPECT_EQ(window->appName()->text(), "");
    QTest::keyClicks(window->appName(), "ABC");
    QTest::mouseClick(button, Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#T1.", "   ~ A.", "   ~ B.", "#/ ABC.", "#T2.", Row::MainEnd}));
    EXPECT_EQ(window->appName()->text(), "Lathe");
    EXPECT_EQ(Prog().ProgAppName, "Lathe");
    EXPECT_FALSE(button->isVisible());
    EXPECT_EQ(window->Label3()->text(), "Application & name:");
    EXPECT_EQ(Prog().InsertMode, 0);
    // The comment is a statement of its own.
    const ProgStatement& comment = Prog().ProgStatements[0];
    EXPECT_EQ(comment.InstType, 1001);
    EXPECT_EQ(comment.StmtText, "#/ ABC.");
    EXPECT_EQ(comment.Layer, 0);
}

// Keys pressed while the button has the focus are passed on to the comment box, so typing "ab"
// there gives "AB".
TEST_F(CommentTest, TypingOnTheButtonGoesIntoTheCommentInUpperCase)
{
    select({4});
    trigger("Mnucomm");
    auto* button = window->findChild<QPushButton*>("BtnCom");
    button->setFocus();
    QTest::keyClicks(button, "ab");
    EXPECT_EQ(window->appName()->text(), "AB");
}

TEST_F(CommentTest, AnOpenedCommentIsChangedInPlace)
{
    setRows({Row::MainHeader, "#/ ABC.", "#T2.", Row::MainEnd});
    window->appName()->setText("Lathe");
    select({1});
    // Opening the row strips the marks, "#/ ABC." becoming "ABC", and sets the modify mode. The
    // button then replaces the row instead of inserting a new one above it.
    window->mylist_DblClick();
    EXPECT_EQ(window->appName()->text(), "ABC");
    EXPECT_EQ(window->appName()->palette().color(QPalette::Base), QColor(0, 0, 192));
    EXPECT_EQ(Prog().ModifyMode, -1);
    window->appName()->setText("XYZ");
    window->findChild<QPushButton*>("BtnCom")->click();
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#/ XYZ.", "#T2.", Row::MainEnd}));
    EXPECT_EQ(window->appName()->text(), "Lathe");
    EXPECT_EQ(Prog().ProgAppName, "Lathe");
    EXPECT_EQ(Prog().ModifyMode, 0);
}

// A comment starts with "#/" just like a statement that was commented out, but there is no
// statement to bring back. The command therefore deletes the row and does not turn it into "#
// ABC.".
TEST_F(CommentTest, CommentOutWithTheCheckMarkRemovesAComment)
{
    setRows({Row::MainHeader, "#/ ABC.", "#T2.", Row::MainEnd});
    clickRow(1);
    trigger("MnuOut");
    EXPECT_EQ(rows(), QStringList({Row::MainHeader, "#T2.", Row::MainEnd}));
}

TEST_F(CommentTest, TheContextMenuHidesViewCodeOnPrintRows)
{
    setRows({Row::MainHeader, "#PRINT {Hi}.", "   ~ A.", Row::MainEnd});
    clickRow(1);
    EXPECT_FALSE(action("mnuVwCode")->isVisible());
    clickRow(2);
    EXPECT_TRUE(action("mnuVwCode")->isVisible());
    // Row 2 is a continuation, and both comment commands work on whole statements, so they are
    // disabled there.
    EXPECT_FALSE(action("Mnucomm")->isEnabled());
    EXPECT_FALSE(action("MnuOut")->isEnabled());
}

}  // namespace

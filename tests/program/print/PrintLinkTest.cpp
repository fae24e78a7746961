// The print commands through the program window's File menu, printing to PDF
// files.
#include "core/CoreRegistration.h"
#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/state/AppState.h"
#include "program/editor/ProgRegistration.h"
#include "program/editor/frmProg.h"
#include "program/print/PrintLink.h"
#include "setup/AxisSetup.h"
#include "support/FindWidget.h"
#include "support/ScriptedMessages.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>
#include <gtest/gtest.h>

namespace {

// Each test gets a fresh frame with the program window opened from toolbar button 5. The
// registered print callback takes the place of the print dialog: it counts its calls and sends the
// output to listing.pdf in a temporary folder, so a test can judge a print by the files left
// there.
class PrintLinkTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        App().Offline = -1;
        AxisSetup().OffSetupFresh = -1;
        RegisterCore();
        RegisterProgramEditor();
        // The callback captures this fixture, so it may run only while the current test object
        // lives. SetUp registers a new one for each test.
        RegisterProgramPrinting([this](QPrinter& printer) {
            ++dialogs;
            printer.setOutputFormat(QPrinter::PdfFormat);
            printer.setOutputFileName(dir.filePath("listing.pdf"));
            return true;
        });
        MDIForm1::Get()->ShowFrame();
        MDIForm1::Get()->MyToolBarButtons(5)->click();
        window = frmProg::Loaded();
    }

    void TearDown() override
    {
        // The program window sits inside a parent widget, and deleting that parent takes the
        // window with it. This comes before the frame is deleted, while both are still valid.
        if (frmProg* loaded = frmProg::Loaded())
            delete loaded->parentWidget();
        delete frmCommErr::Loaded();
        delete MDIForm1::Loaded();
        HelpQuit();
        QApplication::processEvents();
    }

    // Runs the File menu entry and notes what the print message window says
    // while it waits to close.
    void print(const char* entry)
    {
        // trigger() returns only when the command is finished, so the text of the message window
        // has to be read from inside the command's own event loop. The timer fires there every 50
        // ms, and the last text seen stays in shownText.
        QTimer sampler;
        sampler.setInterval(50);
        QObject::connect(&sampler, &QTimer::timeout, [this] {
            if (auto* box = FindWidget<QDialog>("printMsg"); box && box->isVisible())
                shownText = box->findChild<QLabel*>("Label1")->text();
        });
        sampler.start();
        window->findChild<QAction*>(entry)->trigger();
    }

    QStringList files() const { return QDir(dir.path()).entryList(QDir::Files); }

    QTemporaryDir dir;
    ScriptedMessages messages;
    frmProg* window = nullptr;
    int dialogs = 0;
    QString shownText;
};

TEST_F(PrintLinkTest, PrintProgramOfTwoHundredRowsPrintsFourPageJobs)
{
    // 198 statements: with the main program's header and end, 200 rows.
    ProgramState& s = Prog();
    // Each statement becomes one list row, so four pages must take 50 rows each on average.
    for (int i = 0; i < 198; ++i)
        s.ProgStatements[std::size_t(i)] = {0, 501, 1, QStringLiteral("#Row %1.").arg(i), "%WT 1\r\n"};
    s.StatementCount = 198;
    window->LoadToList();
    window->viewProg();
    ASSERT_EQ(window->list().count(), 200);
    print("btnPntProg");
    EXPECT_EQ(messages.texts(), QStringList({"Send program to printer now !!!"}));
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(files(), QStringList({"listing-1.pdf", "listing-2.pdf", "listing-3.pdf", "listing-4.pdf"}));
    EXPECT_EQ(shownText, "4 pages are printed !");
    // Rows count from 0, so 199 is the last of the 200 rows: printing leaves it selected.
    EXPECT_EQ(window->list().listIndex(), 199);
}

TEST_F(PrintLinkTest, PrintCodeShowsTheCodeAndPrintsItsPages)
{
    ProgramState& s = Prog();
    for (int i = 0; i < 129; ++i)
        s.ProgStatements[std::size_t(i)] = {0, 501, 1, "#Raw.", QStringLiteral("%SP %1\r\n").arg(i)};
    s.StatementCount = 129;
    // Starting from the program view proves that the print command itself changes to the code
    // view, which the button states below confirm.
    window->viewProg();
    print("btnPntCode");
    EXPECT_EQ(dialogs, 1);
    EXPECT_EQ(files(), QStringList({"listing-1.pdf", "listing-2.pdf", "listing-3.pdf"}));
    EXPECT_EQ(shownText, "3 pages are printed !");
    EXPECT_TRUE(window->findChild<QPushButton*>("btnCode")->isEnabled());
    EXPECT_FALSE(window->findChild<QPushButton*>("btnProg")->isEnabled());
    EXPECT_EQ(window->codeViewShown(), -1);
}

}  // namespace

// The tool's one file dialog: what a double in the slot sees and what the
// caller gets back, and Qt's dialog behind it for a kind with several
// patterns.
#include "core/platform/FileDialogFolders.h"
#include "core/shell/FileChooser.h"
#include "support/FileDialogAnswer.h"

#include <QDir>
#include <QFileDialog>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <vector>

namespace {

// Stands in for the dialog: each request is kept in asked, and answer is handed back unchanged, so
// a test sees both sides of ChooseFile without a window opening.
class AnsweringChooser : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest& request) override
    {
        asked.push_back(request);
        return answer;
    }
    QString answer;
    std::vector<FileRequest> asked;
};

// The slot holds a bare pointer to a member of this fixture. TearDown must empty it before the
// fixture is destroyed, or a later ChooseFile would call a dead object and the Qt test below would
// not reach the real dialog.
class FileChooserTest : public ::testing::Test {
protected:
    void SetUp() override { SetFileChooser(&chooser); }
    void TearDown() override { SetFileChooser(nullptr); }
    AnsweringChooser chooser;
};

}  // namespace

TEST_F(FileChooserTest, ANameWithoutExtensionGetsTheRequestsDefault)
{
    // The extension is added only where the last part of the path has none: "/tmp/setup" becomes
    // "/tmp/setup.cfg", while the dot in the folder "run.d" does not count. An empty answer stays
    // empty instead of turning into ".dat".
    const struct {
        const char* answer;
        const char* extension;
        const char* expected;
    } cases[] = {
        {"/tmp/setup", ".cfg", "/tmp/setup.cfg"},
        {"/tmp/setup.CFG", ".cfg", "/tmp/setup.CFG"},
        {"/tmp/setup.txt", ".cfg", "/tmp/setup.txt"},
        {"/tmp/run.d/path", ".dat", "/tmp/run.d/path.dat"},
        {"", ".dat", ""},
        {"/tmp/prog", "", "/tmp/prog"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.answer);
        chooser.answer = c.answer;
        EXPECT_EQ(ChooseFile(nullptr, {FileRequest::Mode::Save, "Files|*.x", c.extension}), QString(c.expected));
    }
}

TEST_F(FileChooserTest, TheDoubleInTheSlotSeesTheRequest)
{
    chooser.answer = "/tmp/a.prg";
    EXPECT_EQ(ChooseFile(nullptr, {FileRequest::Mode::Open, "Application Files(*.PRG)|*.prg"}), QString("/tmp/a.prg"));
    // Stops the test here if no request arrived, since asked[0] below would read past an empty
    // vector.
    ASSERT_EQ(chooser.asked.size(), 1u);
    EXPECT_EQ(chooser.asked[0].mode, FileRequest::Mode::Open);
    EXPECT_EQ(chooser.asked[0].filter, QString("Application Files(*.PRG)|*.prg"));
    EXPECT_EQ(chooser.asked[0].defaultExtension, QString());
}

TEST(FileChooserQtTest, TheDialogShowsFilterNamesAndOpensInTheFolderOfTheFirstPattern)
{
    // Remembered folders outlive a single test, so they are forgotten both before and after this
    // one.
    ForgetFileDialogFolders();
    QTemporaryDir setups;
    // Only the folder of this path matters; old.cfg is never created.
    RememberFolderFor(QStringLiteral("*.cfg"), setups.filePath(QStringLiteral("old.cfg")));
    QStringList filters;
    QString folder;
    bool ownDialog = false;
    bool namesOnly = false;
    // Both modes start at values other than the expected ones, so the checks fail if the callback
    // never runs.
    QFileDialog::AcceptMode mode = QFileDialog::AcceptSave;
    QFileDialog::FileMode fileMode = QFileDialog::AnyFile;
    // Must exist before ChooseFile is called. It copies the dialog's settings while the dialog is
    // open, then rejects it so that the call can return with an empty name.
    const NextDialog looking([&](QFileDialog& dialog) {
        filters = dialog.nameFilters();
        folder = dialog.directory().absolutePath();
        ownDialog = dialog.testOption(QFileDialog::DontUseNativeDialog);
        namesOnly = dialog.testOption(QFileDialog::HideNameFilterDetails);
        mode = dialog.acceptMode();
        fileMode = dialog.fileMode();
        dialog.reject();
    });
    EXPECT_EQ(ChooseFile(nullptr, {FileRequest::Mode::Open,
                                   "Application Files(*.CFG)|*.cfg *.CFG *.Cfg|All files(*.*)|*.*", ".cfg"}),
              QString());
    // Each name|patterns pair becomes one Qt filter with the patterns in parentheses, and "*.*"
    // becomes "*".
    EXPECT_EQ(filters, (QStringList{"Application Files(*.CFG) (*.cfg *.CFG *.Cfg)", "All files(*.*) (*)"}));
    EXPECT_EQ(folder, QDir(setups.path()).absolutePath());
    EXPECT_TRUE(ownDialog);
    EXPECT_TRUE(namesOnly);
    EXPECT_EQ(mode, QFileDialog::AcceptOpen);
    EXPECT_EQ(fileMode, QFileDialog::ExistingFile);
    ForgetFileDialogFolders();
}

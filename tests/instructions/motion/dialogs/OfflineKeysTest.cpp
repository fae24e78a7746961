// The offline set-up keys as the README gives them are all a new user needs
// to program a two-axis linear move without a controller.
#include "DialogFixture.h"

#include "core/frmCommErr.h"
#include "core/platform/ProfileIni.h"
#include "core/state/AppState.h"
#include "instructions/motion/dialogs/frmProgMotLI.h"
#include "support/FindWidget.h"

#include <QFile>

namespace {

// The README's example, as a user would type it into the file.
const QByteArray ReadmeKeys = "[Number of Axis]\n"
                              "Default Number of Axis=1\n"
                              "[X Axis Unit Index]\n"
                              "Default X Axis Unit Index=2\n"
                              "[Y Axis Unit Index]\n"
                              "Default Y Axis Unit Index=2\n"
                              "[X Axis Scale Index]\n"
                              "Default X Axis Scale Index=1000\n"
                              "[Y Axis Scale Index]\n"
                              "Default Y Axis Scale Index=1000\n";

}  // namespace

TEST_F(VectorDialogTest, TheReadmesOfflineKeysGiveATwoAxisSetUpForALinearMove)
{
    QFile profile(ProfileFilePath());
    ASSERT_TRUE(profile.open(QIODevice::WriteOnly));
    profile.write(ReadmeKeys);
    profile.close();
    App().StartupInProgress = -1;

    frmCommErr* chooser = frmCommErr::Show();
    chooser->OptSelect_DblClick(2);
    window = frmProg::Loaded();
    ASSERT_TRUE(window);
    EXPECT_TRUE(messages.shown().isEmpty());
    EXPECT_EQ(App().MaxAxisIndex, 1);

    choosePalette(" Linear Interpolation");
    auto* dialog = FindWidget<frmProgMotLI>("frmProgMotLI");
    ASSERT_TRUE(dialog);
    type(dialog, "disp(0)", "10");
    type(dialog, "disp(1)", "20");
    type(dialog, "para(0)", "5");
    messages.answer(MsgResult::Yes);
    click(dialog, "btnAdd");
    EXPECT_TRUE(rows().contains("   ~ Linear, Vector Position, Axis X 10 mm, Axis Y 20 mm, speed 5 mm/s, smoothness 0."))
        << rows().join('\n').toStdString();
    QFile::remove(ProfileFilePath());
}

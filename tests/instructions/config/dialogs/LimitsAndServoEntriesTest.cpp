// Every entry of the palette's " Servo Settings" and " System Limits"
// groups opens its dialog, whose HELP opens its topic; the limit dialogs
// give the form name back to the program window when they close, the servo
// dialogs leave it to the window that comes next.
#include "ConfigDialogFixture.h"

#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "core/state/AppState.h"
#include "support/SourceHelpFile.h"

TEST_F(ConfigDialogTest, EachLimitAndServoEntryOpensItsDialog)
{
    struct Entry {
        int group;
        QString entry;
        QString formName;
        int topic;
        QString formNameAfterClose;
    };
    const QList<Entry> entries = {
        {5, " Dual Loop", "frmProgServoDV", 2110, "frmOther"},
        {5, " Feedforward", "frmProgServoFF", 2100, "frmOther"},
        {5, " Loop Rate", "frmProgServoLR", 1860, "frmOther"},
        {5, " Offset", "frmProgServoOF", 2130, "frmOther"},
        {5, " PID Gains", "frmProgServoPID", 2070, "frmOther"},
        {6, " Following Error", "frmProgLmtER", 2140, "frmProg"},
        {6, " Integrator", "frmProgLmtIL", 2150, "frmProg"},
        {6, " Motor Disable Upon Error", "frmProgLmtOE", 2090, "frmProg"},
        {6, " Position", "frmProgLmtPL", 2060, "frmProg"},
        {6, " Torque", "frmProgLmtTL", 2120, "frmProg"},
    };
    UseSourceHelpFile();
    openProgram(2);
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.entry.toStdString());
        choosePalette(e.group, e.entry);
        QWidget* dialog = loaded(e.formName);
        ASSERT_NE(dialog, nullptr);
        settle();
        App().ActiveFormName = "frmOther";
        click(dialog, "btnCancel");
        settle();
        EXPECT_EQ(App().ActiveFormName, e.formNameAfterClose);
    }
    for (const Entry& e : entries) {
        SCOPED_TRACE(e.entry.toStdString());
        choosePalette(e.group, e.entry);
        QWidget* dialog = loaded(e.formName);
        ASSERT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        click(dialog, "btnHelp");
        ASSERT_NE(OpenHelpViewer(), nullptr);
        EXPECT_EQ(OpenHelpViewer()->currentTopic(), e.topic);
        click(dialog, "btnCancel");
        settle();
        EXPECT_EQ(loaded(e.formName), nullptr);
    }
}

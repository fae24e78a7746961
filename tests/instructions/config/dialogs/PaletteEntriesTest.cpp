// Every configuration and I/O entry of the palette opens its dialog, whose
// HELP opens the dialog's topic.
#include "ConfigDialogFixture.h"

#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "support/SourceHelpFile.h"

namespace {

// One expected palette entry. The entry text starts with a blank, which is part of the name looked
// up in the palette.
struct Entry {
    QString entry;
    QString formName;
    int topic;
};

class PaletteEntryTest : public ConfigDialogTest {
protected:
    // Opens, checks, asks for help and cancels one dialog after the other within a single program.
    // It returns void because the fatal assertions leave the function on failure, which also skips
    // the remaining entries.
    void expectEachOpens(int group, const QList<Entry>& entries)
    {
        UseSourceHelpFile();
        openProgram(2);
        for (const auto& [entry, formName, topic] : entries) {
            WindowTest::choosePalette(group, entry);
            QWidget* dialog = loaded(formName);
            ASSERT_NE(dialog, nullptr) << entry.toStdString();
            EXPECT_TRUE(dialog->isVisible()) << entry.toStdString();
            click(dialog, "btnHelp");
            ASSERT_NE(OpenHelpViewer(), nullptr);
            // Comparing the topic, not just the presence of a viewer, ties the HELP button to this
            // entry.
            EXPECT_EQ(OpenHelpViewer()->currentTopic(), topic) << entry.toStdString();
            click(dialog, "btnCancel");
            settle();
            EXPECT_EQ(loaded(formName), nullptr) << entry.toStdString();
        }
        // Checked once after the loop, so a message from any of the dialogs fails the test.
        EXPECT_TRUE(messages.texts().isEmpty());
    }
};

}  // namespace

// Palette group 1 holds the configuration entries.
TEST_F(PaletteEntryTest, EachConfigurationEntryOpensItsDialog)
{
    expectEachOpens(1, {
        {" Accel and Decel", "frmProgCfgADC", 2770},   {" Analog Feedback", "frmProgCfgAF", 1970},
        {" Arm Latch", "frmProgCfgAL", 1980},          {" Extended I/O", "frmProgCfgEIO", 130},
        {" Communication", "frmProgCfgCOMM", 1900},    {" Define Position", "frmProgCfgDP", 2760},
        {" Drive", "frmProgCfgDv", 2740},              {" Encoder", "frmProgCfgENC", 1960},
        {" Motor", "frmProgCfgMT", 1990},              {" Position Format", "frmProgCfgPF", 1880},
        {" Record Data", "frmProgCfgRC", 1950},
        {" Variable and Array", "frmProgCfgVF", 1910}, {" Write to EEPROM", "frmProgCfgROM", 1920},
    });
}

// Palette group 2 holds the input and output entries; the Output dialog shares topic 110 with its
// send-data dialog.
TEST_F(PaletteEntryTest, EachIoEntryOpensItsDialog)
{
    expectEachOpens(2, {
        {" Output", "frmProgCfgOP", 110},
        {" Dedicated Inputs", "frmProgIOSW", 2040},
    });
}

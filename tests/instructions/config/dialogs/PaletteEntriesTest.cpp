// Every configuration entry of the palette opens its dialog, whose HELP
// opens the dialog's topic.
#include "ConfigDialogFixture.h"

#include "core/help/Help.h"
#include "core/help/HelpViewer.h"
#include "support/SourceHelpFile.h"

TEST_F(ConfigDialogTest, EachConfigurationEntryOpensItsDialog)
{
    struct Entry {
        QString entry;
        QString formName;
        int topic;
    };
    const QList<Entry> entries = {
        {" Accel and Decel", "frmProgCfgADC", 2770},   {" Define Position", "frmProgCfgDP", 2760},
        {" Drive", "frmProgCfgDv", 2740},              {" Encoder", "frmProgCfgENC", 1960},
        {" Motor", "frmProgCfgMT", 1990},              {" Position Format", "frmProgCfgPF", 1880},
        {" Variable and Array", "frmProgCfgVF", 1910}, {" Write to EEPROM", "frmProgCfgROM", 1920},
    };
    UseSourceHelpFile();
    openProgram(2);
    for (const auto& [entry, formName, topic] : entries) {
        QWidget* dialog = openEntry(entry, formName);
        ASSERT_NE(dialog, nullptr) << entry.toStdString();
        EXPECT_TRUE(dialog->isVisible()) << entry.toStdString();
        click(dialog, "btnHelp");
        ASSERT_NE(OpenHelpViewer(), nullptr);
        EXPECT_EQ(OpenHelpViewer()->currentTopic(), topic) << entry.toStdString();
        click(dialog, "btnCancel");
        settle();
        EXPECT_EQ(loaded(formName), nullptr) << entry.toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

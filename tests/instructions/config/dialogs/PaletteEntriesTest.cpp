// Every configuration entry of the palette opens its dialog.
#include "ConfigDialogFixture.h"

TEST_F(ConfigDialogTest, EachConfigurationEntryOpensItsDialog)
{
    const QList<std::pair<QString, QString>> entries = {
        {" Accel and Decel", "frmProgCfgADC"},    {" Define Position", "frmProgCfgDP"},
        {" Drive", "frmProgCfgDv"},               {" Encoder", "frmProgCfgENC"},
        {" Motor", "frmProgCfgMT"},               {" Position Format", "frmProgCfgPF"},
        {" Variable and Array", "frmProgCfgVF"},  {" Write to EEPROM", "frmProgCfgROM"},
    };
    openProgram(2);
    for (const auto& [entry, formName] : entries) {
        QWidget* dialog = openEntry(entry, formName);
        ASSERT_NE(dialog, nullptr) << entry.toStdString();
        EXPECT_TRUE(dialog->isVisible()) << entry.toStdString();
        click(dialog, "btnCancel");
        settle();
        EXPECT_EQ(loaded(formName), nullptr) << entry.toStdString();
    }
    EXPECT_TRUE(messages.texts().isEmpty());
}

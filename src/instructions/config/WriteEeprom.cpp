/*
 * Turns an EEPROM write type into its row text and command, and reads the type back from a row to
 * rebuild its code: "#Write Variables." gives type 2 and "%BV".
 */
#include "instructions/config/WriteEeprom.h"

#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"

using W = QLatin1String;

namespace WriteEeprom {

namespace {
// Both tables are indexed by Type, so their order must follow the enum.
const char* const Titles[] = {"#Write Controller Parameters", "#Write Program", "#Write Variables"};
const char* const Codes[] = {"%BN\r\n", "%BP\r\n", "%BV\r\n"};
}  // namespace

QString Row(Type type, bool configuration)
{
    // The configuration form ends in a blank.
    return QLatin1String(Titles[type]) + (configuration ? W(" Configuration. ") : W("."));
}

QString Code(Type type)
{
    return QLatin1String(Codes[type]);
}

int TypeOf(const QString& row)
{
    if (WordSearch::Holds(row, W("Controlle")))
        return Parameters;
    if (WordSearch::Holds(row, W("Program")))
        return Program;
    if (WordSearch::Holds(row, W("Variables")))
        return Variables;
    return -1;
}

}  // namespace WriteEeprom

void UpdateProgCfgROM(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    const int type = WriteEeprom::TypeOf(row);
    // The test for type >= 0 must come before the cast, because -1 would index outside Codes. A
    // row that gives no code is still stored, with an empty one.
    const QString code = RowGivesCode(LinNum, row) && type >= 0 ? WriteEeprom::Code(WriteEeprom::Type(type)) : QString();
    StoreOneRow(model, LinNum, WriteEeprom::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}

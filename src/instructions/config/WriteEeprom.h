#pragma once
// The "Write to EEPROM" statement (kind 2): one row that makes the running
// program store the controller parameters, the program or the variables.
#include <QString>

class ProgramModel;

namespace WriteEeprom {

inline constexpr qint16 Kind = 2;

// The type options, by their index.
enum Type { Parameters = 0, Program = 1, Variables = 2 };

QString Row(Type type, bool configuration);
QString Code(Type type);
// The type a row names ("Controlle", "Program", "Variables", tested in that
// order); nothing when it names none.
int TypeOf(const QString& row);

}  // namespace WriteEeprom

void UpdateProgCfgROM(ProgramModel& model, qint16 LinNum);

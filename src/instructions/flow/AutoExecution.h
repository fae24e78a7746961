#pragma once
// The automatic start: the row that has the controller run the program in its
// EEPROM when power comes back. It stands first in the configuration section,
// which is created for it when the program has none.
class ProgramModel;

void InstAuto(ProgramModel& model);

#pragma once
// The file steps both teach windows take on the step table: the table saved
// with its limits, and a teach data file read into it. A failure is reported
// through TeachInform and leaves the table as it was.
#include <QString>

// Writes Teach()'s limits and steps to the file; false when it cannot.
bool SaveTeachTable(const QString& path);
// Takes the file's limits and steps into Teach(); false when unreadable.
bool LoadTeachTable(const QString& path);

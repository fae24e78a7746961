/*
 * Runs the teach file steps on the shared table: a file is read completely before the table is
 * replaced, and a failure gives a message and a false result.
 */
#include "teach/TeachFileSteps.h"

#include "teach/TeachDataFile.h"
#include "teach/TeachMessage.h"
#include "teach/TeachState.h"

bool SaveTeachTable(const QString& path)
{
    const TeachState& teach = Teach();
    if (SaveTeachData(path, teach.TeachLimits, teach.TeachSteps.data(), teach.TeachStepCount))
        return true;
    TeachInform(CannotWriteText(path));
    return false;
}

bool LoadTeachTable(const QString& path)
{
    const TeachDataRead read = ReadTeachData(path);
    if (!read.ok) {
        TeachInform(UnreadableTeachDataText());
        return false;
    }
    TakeTeachData(read);
    return true;
}

/*
 * Decides whether the row of a one-row statement yields a command.
 */
#include "instructions/config/OneRowUpdate.h"

bool RowGivesCode(qint16 LinNum, const QString& row)
{
    return LinNum != 0 && !isCommentedOut(row);
}

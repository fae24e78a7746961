/*
 * Adds the automatic start row once, directly under the configuration header. A program without
 * that section gets one on top, and an empty program first gets its main header and end. Room is
 * checked before the first insert, so a refusal leaves the list unchanged.
 */
#include "instructions/flow/AutoExecution.h"

#include "core/platform/MessageBox.h"
#include "instructions/flow/ThreadTiming.h"
#include "program/model/ProgramModel.h"
#include "program/model/RowGrammar.h"

using W = QLatin1String;

void InstAuto(ProgramModel& model)
{
    ProgramList& list = model.list();
    for (const QString& row : list.rows()) {
        if (row.startsWith(W("#Automatically"))) {
            MsgBox(QStringLiteral("Automatic execution is already in the program !!!"), MsgButtons::Ok,
                   MsgIcon::Information, QStringLiteral("Program - Message"));
            return;
        }
    }
    const bool hasConfiguration = list.count() > 0 && list.text(0).contains(W("---- Configuration ----"));
    // One row joins an existing section; otherwise header, start row and blank make 3, plus the
    // two main rows for an empty list, 5.
    const int rows = hasConfiguration ? 1 : list.count() == 0 ? 5 : 3;
    if (!model.StatementRoomLeft() || !model.RowRoomLeft(rows))
        return;
    if (hasConfiguration) {
        list.insert(1, ThreadTiming::AutoRow);
    } else {
        if (list.count() == 0) {
            list.append(Rows::MainHeader);
            list.append(Rows::MainEnd);
        }
        // Inserting at 0, 1 and 2 pushes the existing rows down by three, behind the blank row.
        list.insert(0, Rows::ConfigHeader);
        list.insert(1, ThreadTiming::AutoRow);
        list.insert(2, QString());
    }
    model.seleEdit();
}

/*
 * Turns the text of a stored program row back into dialog settings. Most loaders follow one path:
 * a reader from the statement's own module parses the row, and ReopenDialog is given a callback
 * that puts the values into the dialog. Parsing stays out of the dialogs, so a change in a row's
 * wording belongs in the reader and in the code that writes the row. The jump, End and
 * input-interrupt loaders also touch the shared program state or a second dialog.
 */
#include "instructions/flow/dialogs/FlowLoaders.h"

#include "core/text/Strings.h"
#include "instructions/flow/InputInterrupt.h"
#include "instructions/flow/LabelJump.h"
#include "instructions/flow/RepeatLoop.h"
#include "instructions/flow/Routines.h"
#include "instructions/flow/ThreadTiming.h"
#include "instructions/flow/dialogs/frmProgFlowEN.h"
#include "instructions/flow/dialogs/frmProgFlowHX.h"
#include "instructions/flow/dialogs/frmProgFlowII.h"
#include "instructions/flow/dialogs/frmProgFlowJPBasic.h"
#include "instructions/flow/dialogs/frmProgFlowLabel.h"
#include "instructions/flow/dialogs/frmProgFlowRP.h"
#include "instructions/flow/dialogs/frmProgFlowSub.h"
#include "instructions/flow/dialogs/frmProgFlowWT.h"
#include "instructions/flow/dialogs/frmProgFlowXQ.h"
#include "instructions/flow/dialogs/frmProgFlowZS.h"
#include "program/model/ProgramModel.h"

using W = QLatin1String;

void LoadProgFlowLabel(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowLabel>(model, [&](frmProgFlowLabel& d) {
        // The second argument is a plain text search of the row, so the word "configuration" in
        // that exact case is what marks such a label.
        d.setLabel(LabelJump::ReadLabelName(Temp), Temp.contains(W("configuration")));
    });
}

void LoadProgFlowJP(ProgramModel& model, const QString& Temp)
{
    // The flag is set before the dialog is reopened, so it already holds when the dialog is built
    // and filled. LoadProgFlowJPBasic opens the same dialog without setting it.
    model.state().JumpCondModify = -1;
    ReopenDialog<frmProgFlowJPBasic>(model,
                                     [&](frmProgFlowJPBasic& d) { d.setJump(LabelJump::ReadExpressionRow(Temp)); });
}

void LoadProgFlowJPBasic(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowJPBasic>(model, [&](frmProgFlowJPBasic& d) { d.setJump(LabelJump::ReadInputRow(Temp)); });
}

void LoadProgFlowSub(ProgramModel& model, const QString& Temp)
{
    const Routines::SubroutineValues values = Routines::ReadSubroutineRow(Temp);
    ReopenDialog<frmProgFlowSub>(model, [&](frmProgFlowSub& d) { d.setRoutine(values.option, values.name); });
}

void LoadProgFlowEn(ProgramModel& model, const QString& Temp)
{
    // A negative comintOption means the row is not a communication-interrupt end, and then no
    // second dialog is made.
    const Routines::EndValues values = Routines::ReadEndRow(Temp);
    // The communication-interrupt end waits, hidden, with the row's choice.
    if (values.comintOption >= 0)
        frmProgFlowENIT::Fresh(model)->setOption(values.comintOption);
    // Both values are passed on because the digit decides which options the dialog offers and the
    // option decides which of them is checked.
    ReopenDialog<frmProgFlowEN>(model, [&](frmProgFlowEN& d) { d.setEnd(values.option, values.digit); });
}

void LoadProgFlowRP(ProgramModel& model, const QString& Temp)
{
    // The count is the text between the first "(" and the next ")" after it. A row holding "( 12
    // )" gives "12" once trimmed; a row lacking either bracket gives an empty count instead of a
    // wrong slice. Searching for ")" from `open` keeps an earlier ")" from producing a negative
    // length.
    const qsizetype open = Temp.indexOf(u'(');
    const qsizetype close = open < 0 ? -1 : Temp.indexOf(u')', open);
    const QString number = close < 0 ? QString() : Basic::Trim(Temp.mid(open + 1, close - open - 1));
    ReopenDialog<frmProgFlowRP>(model, [&](frmProgFlowRP& d) { d.setLoop(number, RepeatLoop::ReadHead(Temp)); });
}

void LoadProgFlowII(ProgramModel& model, const QString& Temp)
{
    ProgramState& s = model.state();
    if (s.ViewCodeMode == -1) {
        // The dialog cannot show a stored row: View Code shows the row's code
        // and ends as the dialog's unload would, leaving no edit mode on.
        const ProgStatement record = InputInterrupt::Rebuild(Temp, s.CurLayer);
        // The code and line count are copied into locals because viewOneModCode is handed
        // variables rather than the record's own fields.
        QString code = record.CmdText;
        qint16 lines = 1;
        model.viewOneModCode(code, lines, float(record.Layer));
        RunDialogUnload(model);
        return;
    }
    // Outside View Code the dialog opens fresh and Temp is not read, so the user makes the choices
    // again.
    ShowInstructionDialog(frmProgFlowII::Fresh(model));
}

void LoadProgFlowWT(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowWT>(model, [&](frmProgFlowWT& d) { d.setTime(ThreadTiming::ReadWaitTime(Temp)); });
}

void LoadProgFlowXQ(ProgramModel& model, const QString& Temp)
{
    const ThreadTiming::Execute values = ThreadTiming::ReadExecuteRow(Temp);
    ReopenDialog<frmProgFlowXQ>(model, [&](frmProgFlowXQ& d) { d.setExecute(values.name, values.thread); });
}

void LoadProgFlowHX(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowHX>(model, [&](frmProgFlowHX& d) { d.setThread(ThreadTiming::ReadHaltIndex(Temp)); });
}

void LoadProgFlowZS(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgFlowZS>(model,
                                [&](frmProgFlowZS& d) { d.setOption(ThreadTiming::ReadZeroStackOption(Temp)); });
}

/*
 * Builds the common layout from the dialog's size and packs one row of text with its code into a
 * statement for the editor. A derived dialog puts its controls into the frame, then calls
 * finishRow from its own DONE.
 */
#include "instructions/flow/dialogs/OneRowFlowDialog.h"

#include <QGroupBox>
#include <QPushButton>

OneRowFlowDialog::OneRowFlowDialog(const QString& formName, const QString& caption, QSize twips,
                                   const QString& messageTitle, const QString& frameCaption, int frameHeight,
                                   ProgramModel& model)
    : InstructionDialog(formName, caption, twips, messageTitle, model)
{
    const int width = twips.width() - 360;
    frame_ = new QGroupBox(frameCaption, this);
    frame_->setObjectName(QStringLiteral("Frame1"));
    PlaceTwips(frame_, 120, 60, width, frameHeight);
    const int top = 60 + frameHeight + 120;
    // Three equal buttons with two gaps of 120 fill the frame's width. A dialog 6000 wide has a
    // frame of 5640 and buttons of 1800, at 120, 2040 and 3960, so the last ends at 5760 like the
    // frame.
    const int button = (width - 240) / 3;
    done_ = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, top, button, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 240 + button, top, button, 375);
    addHelpButton(360 + 2 * button, top, button, 375);
}

void OneRowFlowDialog::finishRow(qint16 kind, const QString& row, const QString& code)
{
    DoneStatement done;
    done.record.InstType = kind;
    done.record.NumLines = 1;
    done.record.StmtText = row;
    done.record.CmdText = code;
    done.rows = {row};
    done.formName = objectName();
    finishStatement(done);
}

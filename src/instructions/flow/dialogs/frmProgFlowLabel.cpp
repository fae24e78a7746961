/*
 * Takes one name and turns it into a label statement, a list row with its code line. The
 * constructor builds the box and the buttons, a loader may then fill them through setLabel(), and
 * btnDone_Click() reads back both the name and the configuration flag before it hands the record
 * to finishStatement().
 */
#include "instructions/flow/dialogs/frmProgFlowLabel.h"

#include "instructions/flow/LabelJump.h"
#include "instructions/flow/dialogs/NameBox.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmProgFlowLabel::frmProgFlowLabel(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgFlowLabel"), QStringLiteral("Label"), {3732, 1944},
                        Flow::LabelNameRule().title, model)
{
    auto* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define Label "), {120, 60, 3375, 735});
    QLabel* caption = addLabel(QStringLiteral("Label1"), QStringLiteral("Label Name"), 120, 300, 1215, 255, frame);
    txtName_ = new NameBox(QStringLiteral("txtName"), Flow::LabelNameRule(), frame);
    PlaceTwips(txtName_, 1440, 270, 1815, 315);
    caption->setBuddy(txtName_);
    QPushButton* done = addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 960, 1035, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1290, 960, 1035, 375);
    addHelpButton(2460, 960, 1035, 375);
    txtName_->takeKeysFrom(done);
    txtName_->setFocus();
}

void frmProgFlowLabel::setLabel(const QString& name, bool configuration)
{
    txtName_->setText(name);
    // The flag stays false unless a loader sets it, so a newly typed label leaves CurLayer as it
    // is.
    configuration_ = configuration;
}

void frmProgFlowLabel::btnDone_Click()
{
    const bool viewCode = state().ViewCodeMode == -1;
    // With ViewCodeMode at -1 this check is skipped. Otherwise a refused name ends DONE here,
    // before CurLayer is changed or a record is built.
    if (!viewCode && !txtName_->charactersAllowed())
        return;
    const QString name = txtName_->doneName();
    DoneStatement done;
    done.record.InstType = LabelJump::LabelKind;
    done.record.NumLines = 1;
    done.record.StmtText = LabelJump::LabelRow(name, configuration_);
    done.record.CmdText = LabelJump::LabelCode(name);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    // The configuration section's statements have the section value -1.
    if (configuration_)
        state().CurLayer = -1;
    finishStatement(done);
}

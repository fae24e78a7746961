/*
 * Builds the Output dialog, fills it from an existing row and turns the choice back into a
 * statement. LoadProgIOOP reopens the dialog and hands the row to load, which sets the ON/OFF pair
 * and the port list. btnDone_Click reads those same two controls, so they carry the whole choice
 * from one step to the other.
 */
#include "instructions/config/dialogs/frmProgIOOP.h"

#include <QComboBox>
#include <QGroupBox>
#include <QPushButton>
#include <QRadioButton>

frmProgIOOP::frmProgIOOP(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgIOOP"), QStringLiteral("Output"), {5568, 1860},
                   QStringLiteral("Output - Message"), model)
{
    auto* set = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Set "), {120, 60, 3615, 1095});
    addLabel(QStringLiteral("Label1"), QStringLiteral("Output Port "), 60, 360, 1095, 255, set);
    inList_ = new QComboBox(set);
    inList_->setObjectName(QStringLiteral("inList"));
    PlaceTwips(inList_, 1200, 300, 1095, 315);
    // The item text includes the "#", because load searches the list with it and DONE passes the
    // whole text on to the row.
    for (int point = 1; point <= 8; ++point)
        inList_->addItem(QStringLiteral("#%1").arg(point));
    inList_->setCurrentIndex(0);
    bitOpt_ = addOptionPair(QStringLiteral("Frame3"), QString(), {2400, 120, 1095, 855}, QStringLiteral("bitOpt"),
                            {QStringLiteral(" ON"), QStringLiteral(" OFF")}, {60, 120, 975, 255}, {0, 360}, set);
    bitOpt_[0]->setChecked(true);
    addSectionOption(QStringLiteral("Frame2"), {120, 1260, 1695, 495}, {60, 180, 735, 255}, {780, 0}, true);
    // The section choice is built but hidden and disabled, so the user cannot change it here, and
    // DONE does not read it.
    sectionFrame()->hide();
    sectionFrame()->setEnabled(false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 3960, 120, 1455, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 3960, 600, 1455, 375);
    // This dialog's HELP has no action.
    addInertHelpButton(3960, 1080, 1455, 375);
}

void frmProgIOOP::load(const QString& Temp)
{
    // "#Set" anywhere in the row means ON; every other row opens as OFF.
    bitOpt_[Temp.contains(QLatin1String("#Set")) ? 0 : 1]->setChecked(true);
    const QString point = u'#' + OutputRow::OlderPoint(Temp);
    // A port of 12 is not among #1 to #8, so "#12" is appended and then found. Without this,
    // findText would return -1 and the list would end up with no selection for DONE to read.
    if (inList_->findText(point) < 0)
        inList_->addItem(point);
    inList_->setCurrentIndex(inList_->findText(point));
}

void frmProgIOOP::btnDone_Click()
{
    const QString point = inList_->currentText();
    const QString number = OutputRow::PointNumber(point);
    const bool on = bitOpt_[0]->isChecked();
    DoneStatement done;
    done.record.InstType = OutputRow::Kind;
    done.record.NumLines = 1;
    done.record.StmtText = on ? OutputRow::OlderSetRow(point) : OutputRow::ClearRow(point);
    done.record.CmdText = on ? OutputRow::SetCode(number) : OutputRow::ClearCode(number);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    finishStatement(done);
}

void LoadProgIOOP(ProgramModel& model, const QString& Temp)
{
    ReopenDialog<frmProgIOOP>(model, [&](frmProgIOOP& dialog) { dialog.load(Temp); });
}

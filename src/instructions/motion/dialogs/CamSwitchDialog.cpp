/*
 * Shows up to three slave axes with a position box each and turns them into one engage or
 * disengage row. The constructor starts from the slaves and master in Cam(); setPositions replaces
 * both with those of a stored row. DONE reads the boxes back, checks them and passes the row and
 * its code builder to finishRow. The boxes are ordered by slave letter, but CamSwitch::Positions
 * is indexed by axis number, so each crossing goes through MotionText::AxisOfLetter.
 */
#include "instructions/motion/dialogs/CamSwitchDialog.h"

#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/MotionText.h"
#include "setup/AxisSetup.h"

#include <QGroupBox>
#include <QLabel>

CamSwitchDialog::CamSwitchDialog(CamSwitch::Switch which, const Texts& texts, ProgramModel& model)
    : AxisStatementDialog(texts.formName, texts.caption, texts.twips, texts.caption + QLatin1String(" - Message"),
                          model)
    , which_(which)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), texts.frame, {120, 60, 3360, 1620});
    for (int k = 0; k < 3; ++k) {
        sAxis_[std::size_t(k)] = addLabel(QStringLiteral("sAxis(%1)").arg(k), QString(), 120, 330 + k * 420, 600,
                                          255, frame);
        auto* box = new ValueBox(QStringLiteral("txtEGpos(%1)").arg(k), frame);
        PlaceTwips(box, 780, 300 + k * 420, 1500, 315);
        box->setRule(&InputFilter::WithoutControlCharacters);
        box->setText(texts.firstText);
        txtEGpos_[std::size_t(k)] = box;
        unitLbl_[std::size_t(k)] = addLabel(QStringLiteral("unitLbl(%1)").arg(k), QString(), 2400, 330 + k * 420,
                                            840, 255, frame);
    }
    addButtons({3720, 180}, {0, 480}, {1455, 375});
    master_ = Cam().CamMasterAxis;
    showSlaves(Cam().CamSlaveAxes);
}

void CamSwitchDialog::showSlaves(const QString& slaves)
{
    // The form has three rows, so further letters are cut off; this also keeps every later loop
    // over `slaves_` inside the arrays.
    slaves_ = slaves.left(3);
    for (int k = 0; k < 3; ++k) {
        const bool slave = k < slaves_.size();
        const QString letter = slave ? QString(slaves_.at(k)) : QString();
        sAxis_[std::size_t(k)]->setText(letter);
        unitLbl_[std::size_t(k)]->setText(slave ? AxisMoveText::UnitName(MotionText::AxisOfLetter(letter)) : QString());
        txtEGpos_[std::size_t(k)]->setEnabled(slave);
    }
}

void CamSwitchDialog::setPositions(const CamSwitch::Positions& positions)
{
    master_ = positions.master;
    showSlaves(positions.slaves);
    // The slaves must be set first, because they decide which axis each box stands for. With
    // slaves "BD", box 0 takes the entry of B and box 1 that of D.
    for (int k = 0; k < slaves_.size(); ++k)
        txtEGpos_[std::size_t(k)]->setText(
            positions.typed[std::size_t(MotionText::AxisOfLetter(QString(slaves_.at(k))))]);
}

void CamSwitchDialog::btnDone_Click()
{
    CamSwitch::Positions positions;
    positions.slaves = slaves_;
    positions.master = master_;
    for (int k = 0; k < slaves_.size(); ++k) {
        const QString text = txtEGpos_[std::size_t(k)]->text().trimmed();
        // An empty box is accepted, and view-code mode skips the test. A bad number returns before
        // finishRow, so no row is written.
        if (!viewCode() && !text.isEmpty() && !AxisMoveText::IsNumber(text)) {
            message(QStringLiteral("Position of slave %1 is not a number !!!").arg(slaves_.at(k)));
            return;
        }
        positions.typed[std::size_t(MotionText::AxisOfLetter(QString(slaves_.at(k))))] = text;
    }
    // Copied to a local so that the lambda holds the value and not a pointer to this dialog.
    const CamSwitch::Switch which = which_;
    finishRow(CamSwitch::Kind, CamSwitch::Row(which, positions, AxisSetup().CntlrScale),
              [which](const QString& row) { return CamSwitch::Code(which, row); });
}

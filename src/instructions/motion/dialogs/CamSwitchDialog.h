#pragma once
// The frame of the electronic CAM engage and disengage dialogs: one
// position row per slave, in the order of the slave letters. A new
// statement takes the run's slaves and master; a reopened one those of its
// row. Engage and disengage differ in their texts, their boxes' first text
// and their command; the wording lives in instructions/motion/CamSwitch.h.
#include "instructions/motion/CamSwitch.h"
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <array>

class QLabel;
class ValueBox;

class CamSwitchDialog : public AxisStatementDialog {
    Q_OBJECT
public:
    void btnDone_Click() override;
    // What a loader sets: the slaves, master and positions of a row.
    void setPositions(const CamSwitch::Positions& positions);

protected:
    struct Texts {
        QString formName;
        QString caption;
        QSize twips;
        QString frame;
        QString firstText;  // of every position box
    };
    CamSwitchDialog(CamSwitch::Switch which, const Texts& texts, ProgramModel& model);

private:
    // The rows labelled and enabled for `slaves`.
    void showSlaves(const QString& slaves);

    CamSwitch::Switch which_;
    QString slaves_;
    QString master_;
    std::array<QLabel*, 3> sAxis_{};
    std::array<ValueBox*, 3> txtEGpos_{};
    std::array<QLabel*, 3> unitLbl_{};
};

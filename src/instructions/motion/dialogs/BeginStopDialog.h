#pragma once
// The frame of the Begin Motion and Stop Motion dialogs: the four axis
// boxes, "Coordinated" with its label, and the all-axes box, which excludes
// the others. Begin and Stop differ in their captions and their DONE.
#include "instructions/motion/BeginStopMotion.h"
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include <vector>

class QCheckBox;

class BeginStopDialog : public AxisStatementDialog {
    Q_OBJECT
public:
    // The one handler of the six boxes.
    void axisChk_Click(int index);
    // What a loader sets: the boxes the row names, ticked even when disabled.
    void setChoice(const BeginStopMotion::Choice& choice);

protected:
    struct Captions {
        QString frame;
        QString label;
        QString all;
    };
    BeginStopDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                    const Captions& captions, ProgramModel& model);

    BeginStopMotion::Choice currentChoice() const;
    bool nothingTicked() const;

    // Stop only: the row's answer to the trippoint question, kept for View Code.
    bool noTrippoint_ = false;

private:
    std::vector<QCheckBox*> axisChk_;
};

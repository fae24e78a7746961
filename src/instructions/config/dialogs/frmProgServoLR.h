#pragma once
// The "Loop Rate" dialog: the sampling period of the control loop, a box
// coupled to a scroll bar. Every load warns first that a new period
// uncalibrates speeds and accelerations. The wording lives in
// instructions/config/LoopRate.h.
#include "instructions/config/dialogs/ConfigDialog.h"

class BoxBarCoupling;
class QScrollBar;
class ValueBox;

class frmProgServoLR : public ConfigDialog, public DialogInstance<frmProgServoLR> {
    Q_OBJECT
public:
    explicit frmProgServoLR(ProgramModel& model);

    void btnDone_Click() override;
    void load(const QString& Temp);

private:
    QString rangeMessage() const;

    int minimum_;
    bool loading_ = false;
    QScrollBar* scrlTM_ = nullptr;
    ValueBox* txtTM_ = nullptr;
    BoxBarCoupling* coupling_ = nullptr;
};

void LoadProgServoLR(ProgramModel& model, const QString& Temp);

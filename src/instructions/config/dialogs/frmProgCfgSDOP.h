#pragma once
// The send-data dialog of the output statement: the data byte of points 1 to
// 8 and the extended data of points 25 to 48, by check box or typed. Its
// DONE confirms both texts and completes the output statement; closing it
// in any way closes the output dialog too.
#include "instructions/common/InstructionDialog.h"

#include <array>
#include <optional>

class QCheckBox;
class QLineEdit;

class frmProgCfgSDOP : public InstructionDialog, public DialogInstance<frmProgCfgSDOP> {
    Q_OBJECT
public:
    explicit frmProgCfgSDOP(ProgramModel& model);

    void btnDone_Click() override;
    // The loader's texts, and the boxes set from their whole values.
    void fill(const QString& data, const std::optional<QString>& extended);

protected:
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void oPort_Click();
    void txtData_Enter();
    void setBits(int first, int count, qint64 value);
    // The box's text checked against 0 to `maximum`; refused with `refusal`,
    // which empties the box.
    std::optional<QString> confirmed(QLineEdit* box, double maximum, const QString& refusal);

    // Boxes 0 to 7 for the data, 24 to 47 for the extended data.
    std::array<QCheckBox*, 48> oPort_{};
    QLineEdit* txtData_ = nullptr;
    QLineEdit* txtDataExtend_ = nullptr;
};

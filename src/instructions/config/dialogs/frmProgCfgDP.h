#pragma once
// The "Define Position" dialog: one detail row per ADD, each setting the
// main and/or auxiliary encoder position of an axis. The listing and REMOVE
// lie below the visible window. The wording lives in
// instructions/config/DefinePosition.h.
#include "instructions/config/DefinePosition.h"
#include "instructions/config/dialogs/RowByRowDialog.h"

#include <array>

class QCheckBox;
class QLabel;
class QRadioButton;
class ValueBox;

class frmProgCfgDP : public RowByRowDialog, public DialogInstance<frmProgCfgDP> {
    Q_OBJECT
public:
    explicit frmProgCfgDP(ProgramModel& model);

    void btnRemove_Click();
    void load(const QString& Temp);

protected:
    QString detailRow() const override;
    QString rowCode(const QString& row) const override;
    std::optional<QString> refusal() const override;

private:
    void axisOpt_Click(int axis);
    DefinePosition::Entry entry() const;

    std::array<QRadioButton*, 4> axisOpt_{};
    std::array<QCheckBox*, 2> mainChk_{};
    std::array<ValueBox*, 2> txtEnc_{};
    std::array<QLabel*, 2> unitLbl_{};
    QChar axis_ = u'X';
};

void LoadProgCfgDP(ProgramModel& model, const QString& Temp);

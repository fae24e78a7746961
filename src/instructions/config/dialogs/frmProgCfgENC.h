#pragma once
// The "Encoder" dialog: one detail row per ADD with an axis' main and
// auxiliary encoder types. HELP, the define-position boxes and the listing
// lie outside the visible window. The wording lives in
// instructions/config/EncoderConfig.h.
#include "instructions/config/EncoderConfig.h"
#include "instructions/config/dialogs/RowByRowDialog.h"

#include <array>

class QRadioButton;
class ValueBox;

class frmProgCfgENC : public RowByRowDialog, public DialogInstance<frmProgCfgENC> {
    Q_OBJECT
public:
    explicit frmProgCfgENC(ProgramModel& model);

    void load(const QString& Temp);

protected:
    QString detailRow() const override;
    QString rowCode(const QString& row) const override;

private:
    std::array<QRadioButton*, 4> axisOpt_{};
    std::array<QRadioButton*, 4> encoder_{};
    std::array<QRadioButton*, 4> auxEnc_{};
    std::array<ValueBox*, 2> txtEnc_{};
    QChar axis_ = u'X';
    int main_ = 0;
    int aux_ = 0;
};

void LoadProgCfgENC(ProgramModel& model, const QString& Temp);

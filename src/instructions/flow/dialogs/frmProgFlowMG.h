#pragma once
// The "Print" dialog: a line of messages, formatted variables and character
// codes sent on the main or the auxiliary port, built item by item. The
// wording lives in instructions/flow/PrintStatement.h.
#include "instructions/common/InstructionDialog.h"

#include <QStringList>
#include <array>

class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;
class ValueBox;

class frmProgFlowMG : public InstructionDialog, public DialogInstance<frmProgFlowMG> {
    Q_OBJECT
public:
    explicit frmProgFlowMG(ProgramModel& model);

    // ADD; false when it refused the item.
    bool btnAdd_Click();
    void btnDone_Click() override;
    void btnUndo_Click();
    void btnClear_Click();
    void optMsg_Click(int Index);
    void comPort_Click(int Index);

    // What the loader sets: the items, port and boxes of a list row.
    void setRow(const QString& row);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void showListing();
    bool auxiliary() const;

    std::array<QRadioButton*, 4> optMsg_{};
    std::array<QRadioButton*, 2> comPort_{};
    ValueBox* txtPrompt_ = nullptr;
    std::array<ValueBox*, 2> txtName_{};
    std::array<ValueBox*, 2> txtFormat_{};
    ValueBox* asciiCode_ = nullptr;
    QGroupBox* portFrame_ = nullptr;
    QPlainTextEdit* txtPrint_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    // The code items added so far: the item buffer, its count their number.
    QStringList items_;
    // Set once a key is typed into the character-code box.
    bool codeTyped_ = false;
};

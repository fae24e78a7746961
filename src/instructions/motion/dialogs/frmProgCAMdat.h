#pragma once
// The "Electronic CAM Data" window: the table of slave positions of the
// definition being edited, a header row and a point column around one data
// column per slave. Cells take digits, "-" and "." typed at their end and
// Backspace; COPY, PASTE and CLEAR work on the one selected block, COPY
// into the window's own buffer. DONE writes the table into the run's CAM
// state; every close gives the definition dialog back its edit modes.
#include "instructions/common/InstructionDialog.h"

#include <QStringList>

class QTableWidget;

class frmProgCAMdat : public InstructionDialog, public DialogInstance<frmProgCAMdat> {
    Q_OBJECT
public:
    // The table of the points 0 to `points` of the run's slaves.
    frmProgCAMdat(ProgramModel& model, int points);
    void btnDone_Click() override;
    void btnCopy_Click();
    void btnPaste_Click();
    void btnClear_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void Form_Unload() override;

private:
    struct Block {
        int top = 1;
        int left = 1;
        int bottom = 0;
        int right = 0;
    };
    // The selected block within the data cells; empty when none is selected.
    Block selectedBlock() const;
    // Rows separated by CR and cells by TAB fill the block from its top-left
    // cell; what lies beyond the block is dropped, cells the text does not
    // reach keep theirs.
    void setBlockText(const Block& block, const QString& text);
    QString cellText(int row, int column) const;
    void setCellText(int row, int column, const QString& text);

    QTableWidget* gridECAM_ = nullptr;
    QString slaves_;
    QString copyBuffer_;
};

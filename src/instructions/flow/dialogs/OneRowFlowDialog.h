#pragma once
// The frame the one-row thread and timing dialogs share: a frame holding the
// dialog's own controls, DONE, CANCEL and HELP in a row below it, and a DONE
// that hands one statement to the editor.
#include "instructions/common/InstructionDialog.h"

class QGroupBox;

class OneRowFlowDialog : public InstructionDialog {
    Q_OBJECT
protected:
    // The frame is `frameTwips` tall across the dialog's width; the buttons
    // go below it.
    OneRowFlowDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                     const QString& frameCaption, int frameHeight, ProgramModel& model);

    QGroupBox* frame() const { return frame_; }
    QPushButton* doneButton() const { return done_; }
    void finishRow(qint16 kind, const QString& row, const QString& code);

private:
    QGroupBox* frame_ = nullptr;
    QPushButton* done_ = nullptr;
};

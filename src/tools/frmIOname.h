#pragma once
// The rename dialog of the status display's input and output labels. It
// shows the old name and takes a new one of up to 20 characters; a double
// quote and control characters cannot be typed, since the names file could
// not hold them.
#include "core/shell/CoreDialog.h"

class QLabel;
class QLineEdit;

class frmIOname : public CoreDialog {
    Q_OBJECT
public:
    // Loads and shows the dialog (centred) with the old name in both the
    // caption and the entry box.
    static frmIOname* Open(const QString& oldName);
    // Closes the dialog if it is open.
    static void CloseOpen();

    void btnOK_Click();
    void btnCancel_Click();

signals:
    // "&OK": the new name as it is held, nine blanks and the first 20 characters.
    void renamed(const QString& heldName);

private:
    explicit frmIOname(const QString& oldName);

    QLabel* oldName_ = nullptr;
    QLineEdit* ioName_ = nullptr;
};

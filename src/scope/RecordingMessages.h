#pragma once
// The two small windows of the scope's PLOT: "frmRecWaitMsg" while an input
// trigger has not fired, with its text and OK, and "frmDatRecMsg" while the
// controller records, without a button; closing the latter (its close box or
// Escape) ends PLOT's wait.
#include "core/shell/CoreDialog.h"

class QLabel;

class frmRecWaitMsg : public CoreDialog {
    Q_OBJECT
public:
    static frmRecWaitMsg* Open(const QString& text);

private:
    frmRecWaitMsg();
    QLabel* myMsg_ = nullptr;
};

class frmDatRecMsg : public CoreDialog {
    Q_OBJECT
public:
    static frmDatRecMsg* Open();

protected:
    void keyPressEvent(QKeyEvent* event) override;

private:
    frmDatRecMsg();
};

#pragma once
// The offline configure page: per axis in use its motor type, scale and user
// unit. Every change of a unit, a unit name or a scale is written to the
// offline defaults at once; DONE stores the page into the set-up table and
// SAVE also writes a set-up file. While a servo or stepper page chosen here
// is open the page is disabled.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/AxisRows.h"

#include <array>

class frmOffSetup1 : public CoreDialog, public DialogInstance<frmOffSetup1> {
    Q_OBJECT
public:
    static QWidget* Show();

    // Enables the rows of the axes in use and disables the others; a count
    // axis' scale box stays disabled.
    void updateScale();
    void btnBack_Click();
    void btnSave_Click();
    void btnOK_Click1(const QString& fname);

    // A servo or stepper page for the axis is done (its values are in the
    // table), or closed without DONE.
    void pageDone(int axis, int motorType);
    void pageClosed();

    bool PageReady = false;

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmOffSetup1>;
    frmOffSetup1();
    void Form_Load();
    void scaleUnit_Click(int axis, int index);
    void txtUnit_Change(int axis);
    void txtScale_Change(int axis);
    void chooseMotor(int axis, int motorType);
    void storeSetup();

    AxisRows rows_;
    // While "count" is chosen: the scale box's text before; null otherwise.
    std::array<QString, AxisRowCount> beforeCount_;
    int pageAxis_ = -1;  // the axis whose servo or stepper page is open
};

#pragma once
// The online axis-count page: how many of the controller's axes the system
// uses. A button for fewer axes than the controller has asks first; the
// choice opens the configure page.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"

#include <array>

class QPushButton;

class frmSetup : public CoreDialog, public DialogInstance<frmSetup> {
    Q_OBJECT
public:
    static QWidget* Show();
    void Axis_Click(int index);

protected:
    void Form_Activate() override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmSetup>;
    frmSetup();
    void makeCountButtonDefault();

    std::array<QPushButton*, 4> axis_{};
};

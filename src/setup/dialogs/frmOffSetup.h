#pragma once
// The offline axis-count page: its button writes the axis count to the
// offline defaults and opens the offline configure page. Nothing is asked.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"

class frmOffSetup : public CoreDialog, public DialogInstance<frmOffSetup> {
    Q_OBJECT
public:
    static QWidget* Show();
    void Axis_Click(int index);

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmOffSetup>;
    frmOffSetup();
};

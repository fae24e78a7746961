#pragma once
// The offline chooser: shown whenever no controller answers. It offers the
// serial settings, the offline set-up, offline programming and offline mouse
// teach, besides EXIT and HELP, and it owns the reader of the offline defaults.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"

#include <array>

class QPushButton;
class QRadioButton;

class frmCommErr : public CoreDialog, public DialogInstance<frmCommErr> {
    Q_OBJECT
public:
    // Shows the chooser, loading it anew when it was closed, and returns it.
    static frmCommErr* Show();

    // Reads the offline set-up defaults into the set-up table.
    static void Loaddefualt();

    // 0 the default button (by the selected option), 1 EXIT.
    void reply_Click(int index);
    void OptSelect_Click(int index);
    void OptSelect_DblClick(int index);
    void btnhelp_Click();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmCommErr>;
    frmCommErr();
    void Form_Load();
    void buildWindow();
    // Options 2 and 3: false when the user refused the current settings.
    bool confirmOfflineWork(int option);
    void goOfflineSetup();

    std::array<QRadioButton*, 4> OptSelect_{};
    int selected_ = 0;
};

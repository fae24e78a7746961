#pragma once
// The scope set-up dialog in its two configurations: "frmScope" ("Scope
// Setup") for the scope window and "frmTuneScopeSetup" ("Manual Tuning -
// Scope Setup") for manual tuning. It edits the one scope set-up directly:
// ADD, REMOVE, RESET and the rate take effect at once, and CANCEL keeps them.
// DONE writes the legend and the graph's size into its owner; a close without
// DONE gives the owner back the legend boxes and graph size it had.
#include "core/shell/CoreDialog.h"
#include "scope/ScopePanel.h"
#include "tools/scope/ScopeTables.h"

#include <QPointer>

#include <array>

class ClickLabel;
class QFrame;
class QGroupBox;
class QLineEdit;
class QListWidget;
class QPushButton;
class QScrollBar;

class frmScope : public CoreDialog {
    Q_OBJECT
public:
    // Disables the owner window and opens the dialog over it; a close
    // without DONE gives the owner back its look from before its SETUP.
    static frmScope* Open(ScopeFlavour flavour, ScopePanel* owner, QWidget* ownerWindow,
                          const ScopePanel::Look& ownerLook);

    // The owner's chosen axis, 0 to 3, selected in the axis list.
    void SelectAxis(int axis);

    void DAQcontrol_Click(int Index);
    void txtSamples_KeyPress(int KeyAscii);
    void btnDone_Click();
    void btnCancel_Click();
    void btnHelp_Click();
    void dataTypeLbl_Click(int Index);
    void dataLabel_Click(int Index);
    void scopeFrame_Click();

    // Whether the row's description shows greyed (the selected row).
    bool DescriptionGreyed(int row) const { return greyed_[row]; }

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    frmScope(ScopeFlavour flavour, ScopePanel* owner, QWidget* ownerWindow, const ScopePanel::Look& ownerLook);
    void buildWindow();
    void Form_Load();
    bool manual() const { return flavour_ == ScopeFlavour::Manual; }
    void message(const QString& text);
    void addToList();
    void removeFromList();
    void resetList();
    // The sample count of Enter in txtSamples, also run by DONE.
    void applySampleCount();
    void setGreyed(int row, bool greyed);
    void showRow(int row);
    void clearRow(int row);
    QString tooManyText(int count, int max) const;

    ScopeFlavour flavour_;
    QPointer<ScopePanel> owner_;
    QPointer<QWidget> ownerWindow_;
    ScopePanel::Look ownerLook_;
    bool done_ = false;
    uint32_t penColor_ = 0;

    QGroupBox* scopeFrame_ = nullptr;
    QListWidget* axisList_ = nullptr;
    QListWidget* dataType_ = nullptr;
    QListWidget* colorList_ = nullptr;
    QListWidget* sRate_ = nullptr;
    QLineEdit* txtSamples_ = nullptr;
    QScrollBar* scrlSamples_ = nullptr;
    std::array<ClickLabel*, MaxScopeChannels> dataLabel_{};
    std::array<QFrame*, MaxScopeChannels> dataBox_{};
    std::array<ClickLabel*, MaxScopeChannels> dataTypeLbl_{};
    std::array<bool, MaxScopeChannels> greyed_{};
};

#pragma once
// The online configure page: per axis in use its scale, signal type and user
// unit; DONE commits the scales and downloads the set-up, the burn keeps it in
// the controller's EEPROM, and the set-up file saves and loads the table. A
// child of the main frame. While a servo or stepper page chosen here is open
// the page is disabled; while a download or burn runs the tool takes no input.
#include "core/shell/DialogInstance.h"
#include "core/shell/FrameChild.h"
#include "setup/AxisSetup.h"
#include "setup/dialogs/AxisRows.h"

class QLineEdit;

class frmSetup1 : public FrameChild, public DialogInstance<frmSetup1> {
    Q_OBJECT
public:
    // Shows the page in the main frame, loading it on first use.
    static QWidget* Show();
    // Closes an open page and loads it afresh from the table.
    static QWidget* ShowFresh();

    // Enables the rows of the axes in use, disables the others, and puts
    // SetupScale into the scale boxes of the axes in use (a count axis' box
    // keeps "1" and stays disabled).
    void updateScale();
    // Commits the scale boxes into SetupScale; false, with the message shown
    // and the focus in the box, when an axis in use has no scale above 0.
    bool updatePOS();
    // Takes the names, commits the scales and downloads unless a burn already
    // did in this visit; false when a scale was refused or the download failed.
    bool Done();
    void btnDone_Click();
    void btnSavFile_Click();
    void btnLoad_Click();
    void btnOK_Click1(const QString& path);
    void btnSaveBurn_Click();

    // A servo or stepper page for the axis is done: its values are in the
    // table. Marks the axis' label, enables the page and runs Done.
    void pageDone(int axis, int motorType);
    // A servo or stepper page closed without DONE.
    void pageClosed();

    bool SetupBurnt = false;
    bool UnitTyped = false;
    bool SetupReady = false;

protected:
    void Form_Activate() override;
    void keyPressEvent(QKeyEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend class DialogInstance<frmSetup1>;
    frmSetup1();
    void buildWindow();
    void Form_Load();
    // The scale box's text for that unit: "1" for a count axis, else the
    // committed scale.
    static QString scaleText(int axis, int unitCode);
    void scaleUnitOn_Click(int axis, int index);
    void txtUnitOn_Change(int axis);
    void typeLabel_Click(int axis, int motorType);
    // The unit names typed become the axes' user units; with `markSet` the
    // axes also count as having one.
    void takeNames(bool markSet);
    void deriveMotorTypes();
    void progressStep();
    void changed();
    bool startStream();
    void endStream();

    AxisRows rows_;
    QLineEdit* txtProgress_ = nullptr;
    bool streaming_ = false;
    bool filling_ = false;
};

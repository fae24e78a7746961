#pragma once
// The program window: a child of the main frame that shows the program's
// header fields, the instruction palette, the program as the rows of the list
// `mylist` (or, under it, as program text or generated source in `progEdit`),
// the transfer buttons and the menus of every editing, file and transfer
// command. One window at a time; the program itself lives on in the editor
// state (Prog()) while the window is closed and is listed again when it opens.
//
// Instruction dialogs use it as follows:
// - the palette opens a dialog by its form name through the window registry
//   (RegisterWindow(formName, opener), core/shell/WindowRegistry.h), which the
//   dialog's family registers beside its loaders and updaters;
// - the dialog's DONE fills the cell StatementCount of Prog().ProgStatements,
//   shows its code with viewOneModCode and places it with Addtolist or
//   addtocfg (AddMultLinToLis for each row of a multi-row dialog, then
//   seleEdit), or simply model().PlaceNewStatement();
// - the dialog's unload calls InstructionDialogUnloaded(), which enables this
//   window and brings it to the front, clears the modify and insert modes,
//   sets ActiveFormName to "frmProg" and enables the toolbar's Save and Open.
// Commands other folders carry out (files, transfer, print, find, imports)
// are named in ProgActions.h.
#include "core/shell/DialogInstance.h"
#include "core/shell/EditorHost.h"
#include "program/editor/ListEditing.h"
#include "program/model/ProgramList.h"
#include "program/model/ProgramModel.h"

#include <QWidget>

#include <array>
#include <memory>

class ProgFilesLink;

class PaletteList;
class ProgramListView;
class QAction;
class QGroupBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QProgressBar;
class QPushButton;
class QScrollBar;

class frmProg : public QWidget, public EditorHost, public DialogInstance<frmProg> {
    Q_OBJECT
public:
    // Shows the window in the main frame, loading it when it is not open, and returns it.
    static QWidget* Show();

    ~frmProg() override;

    // What the instruction dialogs reach through the editor host.
    QWidget* EditorWindow() override { return this; }
    ProgramModel& EditorModel() override { return model_; }

    ProgramModel& model() { return model_; }
    ProgramList& list() { return list_; }
    ListEditing& editing() { return editing_; }

    // --- The statement hand-over of the instruction dialogs ----------------
    void viewOneModCode(QString& buffe, qint16& Numlines, float Layer);
    void Addtolist();
    void addtocfg();
    void AddMultLinToLis(const QString& title, const QString& cmdLine, const QString& formName);
    void seleEdit();
    void viewProg();
    void LoadToList();
    DispatchResult SelectLoad(const QString& Temp);
    void Comments(const QString& Temp);
    // The common end of every instruction dialog (its unload).
    void InstructionDialogUnloaded() override;

    // --- Views --------------------------------------------------------------
    void btnVwProgram_Click();
    void btnVwCode_Click();
    void btnProg_Click();
    void btnCode_Click();

    // --- List editing (Edit menu) ---------------------------------------------
    void mylist_DblClick();
    void mnuVwCode_Click();
    void MnuOut_Click();

    // --- Comments -------------------------------------------------------------
    void Mnucomm_Click();
    void BtnCom_Click();
    void BtnCom_KeyPress(int& KeyAscii);
    void LoadProgcomm(const QString& Temp);

    // --- Palette ----------------------------------------------------------------
    void group_Click();
    void Inst_Click();

    // --- Hand-over and window --------------------------------------------------
    void Unload_Activ_form();
    void MaxProgSiz();
    void Form_MouseDown();
    void Form_MouseMove();
    void mnuExit_Click();
    // Closes the window (its unload runs), as the close box does.
    void Unload();
    void mnuHelpProg_Click();

    // Controls other folders fill (files, transfer, source generation).
    QLineEdit* appName() const { return appName_; }
    QPlainTextEdit* txtDesc() const { return txtDesc_; }
    QPlainTextEdit* progEdit() const { return progEdit_; }
    QPlainTextEdit* progEdit1() const { return progEdit1_; }
    QListWidget* progCode() const { return progCode_; }
    QLineEdit* txtProgress() const { return txtProgress_; }
    QProgressBar* ProgressBar1() const { return progressBar1_; }
    QLabel* Label3() const { return label3_; }
    QLabel* Label4() const { return label4_; }

    // CodeViewShown: -1 while the generated source is shown.
    int codeViewShown() const { return codeViewShown_; }
    void setCodeViewShown(int shown) { codeViewShown_ = shown; }

protected:
    void showEvent(QShowEvent* event) override;
    void closeEvent(QCloseEvent* event) override;
    void resizeEvent(QResizeEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;
    void changeEvent(QEvent* event) override;

private:
    friend class DialogInstance<frmProg>;
    frmProg();
    void buildControls();
    void buildMenus();
    void connectModel();
    void forgetWindow();
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    void Form_Resize();
    void layOutList(int groupHeightCut, int labelGap, bool innerHeightFromFrame);
    bool isMaximized() const;
    QWidget* framedWindow() const;

    void appName_Change();
    void txtDesc_Change();
    void showList();
    void restoreHeaderLabels();
    void setClipboardCommandsEnabled(bool enabled, bool all);
    void setToolbarEnabled(bool enabled);
    bool toolbarButton0Enabled() const;
    void showListOverPalette();
    void highlightInst(bool on);
    void keepListView(const std::function<void()>& command);
    void listMouseDown(Qt::MouseButton button, QPoint globalPos);
    void openDialog(const QString& formName);
    bool instructionChosen(int group, int code);
    bool subroutineChosen();
    void userSetupChosen();

    ProgramList list_;
    ProgramModel model_;
    ListEditing editing_;
    std::unique_ptr<ProgFilesLink> files_;

    QMenuBar* menuBar_ = nullptr;
    QWidget* client_ = nullptr;
    QLineEdit* appName_ = nullptr;
    QPlainTextEdit* txtDesc_ = nullptr;
    QPlainTextEdit* progEdit1_ = nullptr;
    QPlainTextEdit* progEdit_ = nullptr;
    QLabel* label1_ = nullptr;
    QLabel* label2_ = nullptr;
    QLabel* label3_ = nullptr;
    QLabel* label4_ = nullptr;
    QPushButton* BtnCom_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    QPushButton* btnExe_ = nullptr;
    QPushButton* btnDownload_ = nullptr;
    QPushButton* btnHalt_ = nullptr;
    QPushButton* btnBurn_ = nullptr;
    QPushButton* btnProg_ = nullptr;
    QPushButton* btnCode_ = nullptr;
    QGroupBox* frame1_ = nullptr;
    PaletteList* group_ = nullptr;
    PaletteList* Inst_ = nullptr;
    ProgramListView* mylist_ = nullptr;
    QScrollBar* HScroll1_ = nullptr;
    QListWidget* progCode_ = nullptr;
    QLineEdit* txtProgress_ = nullptr;
    QProgressBar* progressBar1_ = nullptr;

    QMenu* btnEdit_ = nullptr;
    QMenu* mnuView_ = nullptr;
    QMenu* btnStatus_ = nullptr;
    QMenu* mnuTrace_ = nullptr;
    QAction* MnuOut_ = nullptr;
    bool mnuOutChecked_ = false;
    QAction* mnuVwCode_ = nullptr;
    std::array<QAction*, 4> progStatus_{};
    std::array<QAction*, 4> btnXQ_{};

    int codeViewShown_ = 0;
    int lastProgWidth_ = 0;
    bool loaded_ = false;
    bool settingHeader_ = false;
    // Palette state.
    int PaletteGroup_ = -1;
    int PaletteItemCode_ = 0;
    bool InstKeyPressed_ = false;
    int InstLastKey_ = 0;
    // The application name while appName is lent to a comment.
    QString SavedAppName_;
    bool commentBoxActive_ = false;
};

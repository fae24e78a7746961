#pragma once
// The text file editor: a child window of the main frame that edits
// controller code as plain text. Opened from the terminal's EDITOR button it
// is a plain editor of code files with download to and upload from the
// controller; opened from the program window's imports, from the toolbar's
// code loading or by a double-click on an import row it holds the code that
// its DONE hands to the program. Its File menu opens, saves and prints code
// files in every use.
//
// The text is CR LF text ("SP 100\r\nBG X"); the text box shows it with line
// breaks. The edit commands use the editor's own clipboard and undo buffer,
// never the system clipboard; the text box's own copy, cut, paste and undo
// keys run them too.
#include "core/shell/DialogInstance.h"

#include <QString>
#include <QWidget>

class QAction;
class QLabel;
class QLineEdit;
class QMdiSubWindow;
class QMenu;
class QMenuBar;
class QPlainTextEdit;
class QPushButton;

class frmEditor : public QWidget, public DialogInstance<frmEditor> {
    Q_OBJECT
    using Instance = DialogInstance<frmEditor>;

public:
    // Shows the window in the main frame, loading it on first use, and returns it.
    static QWidget* Show();
    // The loaded window, loading it (not shown) when it is not loaded.
    static frmEditor* Get();

    ~frmEditor() override;

    // --- Files --------------------------------------------------------------
    void fileNew_Click();
    // Open; also the toolbar's Open while the editor is active.
    void fileopen_Click();
    void fileSave_Click();
    // Save File As; also the toolbar's Save while the editor is active.
    void fileSaveAs_Click();
    // Writes the text to `path`; false when nothing was written.
    bool btnOK_Click(const QString& path);
    // The code-file reader.
    void btnOK1_Click(const QString& fname);
    // The module reader.
    void load_mod_2_Edit(const QString& fname);
    void btnPrint_Click();
    void fileExit_Click();

    // --- Transfer (the terminal layout's two buttons) -----------------------
    void fileDownload_Click();
    void fileUpload_Click();

    // --- Edit -----------------------------------------------------------------
    void editUndo_Click();
    void editCopy_Click();
    void editCut_Click();
    void editPaste_Click();
    void editDelete_Click();
    void editFind_Click();

    // --- Into the program ---------------------------------------------------
    // DONE.
    void CmdExit_Click();
    void CmdCancel_Click();
    // The module and the program hand-over; true when the editor's work is
    // done (something was placed, or there was nothing to place).
    bool MnuLoadtoprogram_Click();
    bool Comexport_Click();

    // --- Layout set by the openers ------------------------------------------
    // The import layout: transfer buttons hidden; label, name box and Cancel
    // shown; the hidden download entry disabled, and the upload entry too
    // when `uploadToo`.
    void showImportLayout(bool uploadToo);
    // Whether the name box takes typing.
    void setNameBoxEditable(bool editable);

    // --- Text ---------------------------------------------------------------
    QString text() const;
    void setText(const QString& text);
    // The text box's caret goes to the end of the text.
    void caretToEnd();
    QString caption() const { return windowTitle(); }
    // -1 when the text has no unsaved changes, 0 when it has.
    qint16 EditorSaved() const { return EditorSaved_; }
    // The file last read or written; "" when none.
    const QString& currentFile() const { return currentFile_; }

    QPlainTextEdit* txtContent() const { return txtContent_; }
    QLabel* Label1() const { return Label1_; }
    QLineEdit* ModName() const { return ModName_; }

    // Closes the window; its unload runs.
    void Unload();

protected:
    void closeEvent(QCloseEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    friend Instance;
    frmEditor();
    void buildControls();
    void buildMenus();
    void addToFrame();
    QMdiSubWindow* frameWindow() const;
    void Form_Load();
    void Form_Activate();
    void Form_Unload();
    bool textKey(QEvent* event);

    // The text in upper case, the selection kept.
    void upperCaseText();
    QString selectedText() const;
    void replaceSelection(const QString& text);
    // The file has been read or written: caption, current file, saved.
    void fileTaken(const QString& path, bool module);
    // A current file that the direct save writes.
    bool hasCodeFile() const { return !currentFile_.isEmpty() && !currentIsModule_; }
    // The save question; true when the command goes on (No, or Yes and the
    // text was written), false on Cancel or when the save did not happen.
    bool saveQuestion(qint16 afterSave);
    // Yes to the save question: the direct save with a current file, else
    // Save File As with `afterSave` pending; true when the text was written.
    bool saveNow(qint16 afterSave);
    bool saveCurrentFile();
    void showOpenDialog(const QString& filter);
    bool handsOverAtDone() const;
    void bringTerminalBack();
    void takeTerminalBack();
    void setTransferEnabled(bool enabled);

    QMenuBar* menuBar_ = nullptr;
    QPlainTextEdit* txtContent_ = nullptr;
    QLabel* Label1_ = nullptr;
    QLineEdit* ModName_ = nullptr;
    QPushButton* CmdDowlod_ = nullptr;
    QPushButton* CmdUplod_ = nullptr;
    QPushButton* CmdCancel_ = nullptr;
    QPushButton* CmdExit_ = nullptr;
    QLineEdit* txtProgress_ = nullptr;
    QAction* fileDownload_ = nullptr;
    QAction* fileUpload_ = nullptr;

    qint16 EditorSaved_ = -1;
    QString currentFile_;
    QString undoBuffer_;
    int caretMark_ = 0;
    QString clipboard_;
    bool terminalLayout_ = false;
    bool currentIsModule_ = false;  // the current file is a module file, which the editor never writes
    bool unloaded_ = false;
};

#pragma once
// The "2 - Letter Source Code" dialog: controller source lines typed by hand,
// checked while typed against the command catalogue, and added as the detail
// rows of one statement (kind 501), each row going into the program list at
// its ADD. Beside the code box the catalogue shows the chosen entry's
// description or example and its arguments; View Code on any statement opens
// it at the statement's first command.
//
// The display runs from the list's current-row change, so a selection made
// by the lookup shows its entry before the selecting call returns, and
// selecting the current item again shows nothing new.
#include "instructions/common/InstructionDialog.h"

#include <array>

class QGroupBox;
class QLineEdit;
class QListWidget;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

class frmProg2Let : public InstructionDialog, public DialogInstance<frmProg2Let> {
    Q_OBJECT
public:
    // The load: the layout of the editor's mode, the catalogue list filled,
    // the code box empty.
    explicit frmProg2Let(ProgramModel& model);

    void btnDone_Click() override;
    // ADD; false when it added no row.
    bool btnAdd_Click();
    // A display run: shows the selected entry (and first the entry of
    // LookupCode when it holds one).
    void Cmdlis_Click();
    // The code lookup of LookupCode.
    void Load2Code();
    // Index 0 "Description", 1 "Example".
    void OptHelp_Click(int Index);

    // What the loader sets: the opened row's line and section; both section
    // options are disabled.
    void setOpenedLine(const QString& line, bool configuration);

    // Opened by View Code as another statement's catalogue: its close leaves
    // the editor modes and ActiveFormName to the window that is editing.
    void setOpenedAsCatalogue(bool asCatalogue);
    bool openedAsCatalogue() const { return openedAsCatalogue_; }

    qint16 catalogueIndex() const { return CatalogueIndex; }

protected:
    void Form_Activate() override;
    void Form_Unload() override;
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void txtEQ_Change();
    void setCodeColour(const QColor& colour);
    bool configurationChosen() const;
    // The "Config." placement of one row; false when it was refused.
    bool placeConfigurationRow(const QString& row);

    QListWidget* Cmdlis_ = nullptr;
    QLineEdit* txtEQ_ = nullptr;
    QGroupBox* Frame1_ = nullptr;
    QPlainTextEdit* TexExam_ = nullptr;
    QPlainTextEdit* TextArgmet_ = nullptr;
    std::array<QRadioButton*, 2> OptHelp_{};
    std::array<QRadioButton*, 2> btnLoc_{};
    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;

    qint16 ListClickMode = 0;
    qint16 CodeBoxChanging = 0;
    qint16 EnterPressed = 0;
    qint16 EqualSignPos = 0;
    qint16 HashPos = 0;
    qint16 ColonPos = 0;
    qint16 CatalogueIndex = 138;
    bool openedAsCatalogue_ = false;
    bool finished_ = false;  // DONE has handed the statement over
};

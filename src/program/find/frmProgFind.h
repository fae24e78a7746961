#pragma once
// The find dialog "Find": a small modeless window that searches one of four
// places, the program list and the source code of the program window, the
// text of the text file editor and the text of the terminal. Each window that
// offers Find gives it its places and opens it with only those enabled; the
// dialog lives until Cancel or its close box, and opening it again from any
// window resets the enabled places.
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "program/find/FindSearch.h"

#include <QPointer>

#include <array>
#include <functional>
#include <initializer_list>

class QCheckBox;
class QComboBox;
class QGroupBox;
class QPlainTextEdit;
class QPushButton;
class QRadioButton;

// The places, by the index of their option optSearch(n).
enum FindPlace { FindProgram = 0, FindSourceCode = 1, FindEditMode = 2, FindTerminal = 3 };

class frmProgFind : public CoreDialog, public DialogInstance<frmProgFind> {
    Q_OBJECT
public:
    // The dialog, loaded (centred, "Find Whole  Word " ticked) on first use.
    static frmProgFind* Load();

    ~frmProgFind() override;

    // The program list and what choosing "Program" shows (the program view).
    void setRowPlace(ProgramList* rows, std::function<void()> show);
    // The text box of a text place and what choosing the place shows.
    void setTextPlace(FindPlace place, QPlainTextEdit* box, std::function<void()> show);
    // Chooses `chosen`, enables only the `enabled` places and shows the dialog.
    void openFor(std::initializer_list<FindPlace> enabled, FindPlace chosen);

    // "Find &Next": one search step in the chosen place.
    void cmbFindNext_Click();
    // "Cancel": the next search starts from the top, and the dialog closes.
    void btnCancel_Click();

    const FindState& state() const { return state_; }

protected:
    void closeEvent(QCloseEvent* event) override;

private:
    friend class DialogInstance<frmProgFind>;
    frmProgFind();
    void Form_Load();
    void placeChosen(FindPlace place);
    void findInRows();
    void findInText(FindPlace place);

    QComboBox* cmbFdWhat_ = nullptr;
    std::array<QCheckBox*, 2> chkCase_{};
    QGroupBox* searchFrom_ = nullptr;
    std::array<QRadioButton*, 4> optSearch_{};
    QPushButton* cmbFindNext_ = nullptr;
    QPushButton* btnCancel_ = nullptr;

    FindState state_;
    QPointer<ProgramList> rows_;
    std::array<QPointer<QPlainTextEdit>, 4> boxes_{};
    std::array<std::function<void()>, 4> showPlace_{};
};

// Opens the dialog for a window whose only place is a text box: the text file
// editor (FindEditMode) or the terminal (FindTerminal); `show` shows that window.
void OpenFindForText(FindPlace place, QPlainTextEdit* box, std::function<void()> show);

// Registers Edit > "&Find" of the program window (places "Program" and
// "Source Code", "Program" chosen). Run by the composition root, beside
// RegisterProgramEditor.
void RegisterProgramFind();

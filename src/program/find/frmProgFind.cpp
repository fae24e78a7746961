/*
 * Runs the find dialog over up to four places: the program list and text boxes. An opener loads
 * the dialog, hands in each place with a callback that brings it into view, and then calls
 * openFor, which selects a place and runs its callback; the places must therefore be set first.
 * Find Next goes by the checked radio button to the row search or the text search, which share
 * state_, then reports the outcome and, in a text, selects the match. Closing unregisters the
 * dialog and deletes it.
 */
#include "program/find/frmProgFind.h"

#include "core/shell/Frame.h"
#include "core/shell/WindowRegistry.h"
#include "core/help/CenterForm.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/state/AppState.h"
#include "program/editor/ProgActions.h"
#include "program/editor/frmProg.h"

#include <QCheckBox>
#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QMainWindow>
#include <QTextCursor>

#include <algorithm>

namespace {

// Without a loaded frame the dialog has no parent and stands as a window of its own.
QWidget* frameParent()
{
    Frame* frame = LoadedFrame();
    return frame ? frame->FrameWindow() : nullptr;
}

QRect twips(int left, int top, int width, int height)
{
    return {TwipsToPixels(left), TwipsToPixels(top), TwipsToPixels(width), TwipsToPixels(height)};
}

void report(FindOutcome outcome)
{
    const QString message = FindMessage(outcome);
    if (!message.isEmpty())
        MsgBox(message, MsgButtons::Ok, MsgIcon::Information);
}

// The order must follow the FindPlace values, since the button at index i stands for FindPlace(i).
const char* const PlaceCaptions[] = {"Program", "Source Code", "Edit Mode", "Terminal mode"};

}  // namespace

frmProgFind* frmProgFind::Load()
{
    // Form_Load runs only for a new dialog; one that is open already keeps its texts and search
    // position.
    if (!Loaded())
        Get()->Form_Load();
    return Loaded();
}

frmProgFind::frmProgFind() : CoreDialog(QStringLiteral("frmProgFind"), frameParent())
{
    setWindowTitle(QStringLiteral("Find"));
    setWindowFlags(Qt::Tool | Qt::CustomizeWindowHint | Qt::WindowTitleHint | Qt::WindowCloseButtonHint);
    setAttribute(Qt::WA_DeleteOnClose);

    auto* label = new QLabel(QStringLiteral("&Find What:"), this);
    label->setObjectName(QStringLiteral("Label1"));
    label->setGeometry(twips(120, 180, 1000, 255));
    cmbFdWhat_ = new QComboBox(this);
    cmbFdWhat_->setObjectName(QStringLiteral("cmbFdWhat"));
    cmbFdWhat_->setEditable(true);
    cmbFdWhat_->setGeometry(twips(1140, 120, 3180, 315));
    label->setBuddy(cmbFdWhat_);

    const char* const checkCaptions[] = {"Find Whole  Word ", "Match Case"};
    for (int i = 0; i < 2; ++i) {
        auto* box = new QCheckBox(QString::fromLatin1(checkCaptions[i]), this);
        box->setObjectName(QStringLiteral("chkCase(%1)").arg(i));
        box->setGeometry(twips(120, 600 + i * 360, 1900, 300));
        chkCase_[std::size_t(i)] = box;
    }

    searchFrom_ = new QGroupBox(QStringLiteral("Search from"), this);
    searchFrom_->setObjectName(QStringLiteral("Frame1"));
    searchFrom_->setGeometry(twips(2100, 540, 2220, 1680));
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(QString::fromLatin1(PlaceCaptions[i]), searchFrom_);
        option->setObjectName(QStringLiteral("optSearch(%1)").arg(i));
        option->setGeometry(twips(120, 300 + i * 330, 1980, 300));
        // toggled also comes from the button that loses its check, so only the one switched on
        // counts.
        connect(option, &QRadioButton::toggled, this, [this, i](bool on) {
            if (on)
                placeChosen(FindPlace(i));
        });
        optSearch_[std::size_t(i)] = option;
    }

    cmbFindNext_ = new QPushButton(QStringLiteral("Find &Next"), this);
    cmbFindNext_->setObjectName(QStringLiteral("cmbFindNext"));
    cmbFindNext_->setGeometry(twips(4440, 120, 1260, 375));
    cmbFindNext_->setDefault(true);
    btnCancel_ = new QPushButton(QStringLiteral("Cancel"), this);
    btnCancel_->setObjectName(QStringLiteral("btnCancel"));
    btnCancel_->setGeometry(twips(4440, 600, 1260, 375));

    // New words start both searches from the top: FindNextInText goes by the count, so
    // FindMatchPos may keep its old value.
    connect(cmbFdWhat_, &QComboBox::editTextChanged, this, [this] {
        state_.FindMatchCount = 0;
        state_.FindNextRow = 0;
    });
    connect(cmbFindNext_, &QPushButton::clicked, this, &frmProgFind::cmbFindNext_Click);
    connect(btnCancel_, &QPushButton::clicked, this, &frmProgFind::btnCancel_Click);
}

frmProgFind::~frmProgFind()
{
    // closeEvent may have unregistered this dialog before its deletion, and a new one may be
    // loaded by then; that one must stay registered.
    if (Loaded() == this)
        Unloaded();
}

// Closed is not loaded: the next Find loads a new dialog, even before this
// one is deleted.
void frmProgFind::closeEvent(QCloseEvent* event)
{
    if (Loaded() == this)
        Unloaded();
    CoreDialog::closeEvent(event);
}

void frmProgFind::Form_Load()
{
    App().ActiveFormName = objectName();
    setFixedSize(TwipsToPixels(5868), TwipsToPixels(2616));
    CenterForm(this);
    chkCase_[0]->setChecked(true);
}

void frmProgFind::setRowPlace(ProgramList* rows, std::function<void()> show)
{
    rows_ = rows;
    showPlace_[FindProgram] = std::move(show);
}

void frmProgFind::setTextPlace(FindPlace place, QPlainTextEdit* box, std::function<void()> show)
{
    boxes_[std::size_t(place)] = box;
    showPlace_[std::size_t(place)] = std::move(show);
}

void frmProgFind::openFor(std::initializer_list<FindPlace> enabled, FindPlace chosen)
{
    searchFrom_->setEnabled(true);
    QRadioButton* option = optSearch_[std::size_t(chosen)];
    // A checked button that is checked again sends no toggled signal, so placeChosen has to be
    // called directly or the place would not be shown.
    if (option->isChecked())
        placeChosen(chosen);
    else
        option->setChecked(true);
    for (int i = 0; i < 4; ++i)
        optSearch_[std::size_t(i)]->setEnabled(std::find(enabled.begin(), enabled.end(), FindPlace(i)) != enabled.end());
    show();
    raise();
    activateWindow();
}

void frmProgFind::placeChosen(FindPlace place)
{
    // Text searches begin at the top again in the new place. FindNextRow is left alone, so the
    // list search goes on after its last match.
    state_.FindMatchCount = 0;
    if (const std::function<void()>& show = showPlace_[std::size_t(place)])
        show();
}

void frmProgFind::btnCancel_Click()
{
    state_.FindMatchCount = 0;
    close();
}

void frmProgFind::cmbFindNext_Click()
{
    // The buttons share one group box, so Qt lets at most one be checked, and the loop ends with
    // it.
    for (int i = 0; i < 4; ++i) {
        if (!optSearch_[std::size_t(i)]->isChecked())
            continue;
        if (i == FindProgram)
            findInRows();
        else
            findInText(FindPlace(i));
        return;
    }
}

void frmProgFind::findInRows()
{
    if (rows_)
        report(FindNextRow(state_, *rows_, cmbFdWhat_->currentText(), chkCase_[0]->isChecked()));
}

void frmProgFind::findInText(FindPlace place)
{
    QPlainTextEdit* box = boxes_[std::size_t(place)];
    if (!box)
        return;
    const QString what = cmbFdWhat_->currentText();
    int start = 0;
    const FindOutcome outcome = FindNextInText(state_, box->toPlainText(), what, start);
    report(outcome);
    // RegionSearched goes on from here, so the last match is selected again after the message.
    if (outcome == FindOutcome::NotFound)
        return;
    QTextCursor cursor = box->textCursor();
    // The first call sets the anchor and the second extends from it: start 4 with a text of 3
    // characters selects 4 to 7.
    cursor.setPosition(start);
    cursor.setPosition(start + int(what.size()), QTextCursor::KeepAnchor);
    // textCursor() gave a copy; the box shows the selection only once it is set back.
    box->setTextCursor(cursor);
}

void OpenFindForText(FindPlace place, QPlainTextEdit* box, std::function<void()> show)
{
    frmProgFind* dialog = frmProgFind::Load();
    dialog->setTextPlace(place, box, std::move(show));
    dialog->openFor({place}, place);
}

void RegisterProgramFind()
{
    RegisterWindowAction(QStringLiteral("frmProg"), ProgAction::Find, [] {
        const QPointer<frmProg> window = frmProg::Loaded();
        if (!window)
            return;
        frmProgFind* dialog = frmProgFind::Load();
        // The dialog may outlive the program window; the captured QPointer turns null with the
        // window and the callback then does nothing.
        dialog->setRowPlace(&window->list(), [window] {
            if (window)
                window->btnVwProgram_Click();
        });
        dialog->setTextPlace(FindSourceCode, window->progEdit(), [window] {
            if (window)
                window->btnVwCode_Click();
        });
        dialog->openFor({FindProgram, FindSourceCode}, FindProgram);
    });
}

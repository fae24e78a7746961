#pragma once
// The common frame of every instruction dialog: a fixed-size modeless dialog
// named after its form, sized from twips and centred by its load, that records
// its name in ActiveFormName at the load and at every activation (and becomes
// the help owner then), with DONE, CANCEL, the close box and, where the
// dialog has one, HELP at its window's help context id. Every way of closing
// runs the common unload: the program window is enabled and brought to the
// front, the editor's modify and insert modes are cleared, ActiveFormName
// becomes "frmProg" and the toolbar's Save and Open are enabled again.
//
// A dialog subclasses it, builds its controls in its constructor (its load)
// and implements btnDone_Click. It reaches the program through model(): the
// statement table, the program list and the editor procedures of frmProg.
// One window of each dialog exists at a time (DialogInstance).
#include "core/shell/CoreDialog.h"
#include "core/shell/DialogInstance.h"
#include "core/platform/MessageBox.h"
#include "instructions/common/ValueBox.h"
#include "program/model/StatementDone.h"

#include <QRect>
#include <QSize>

#include <array>
#include <functional>
#include <vector>

class ProgramModel;
struct ProgramState;
class QGroupBox;
class QLabel;
class QPushButton;
class QRadioButton;

// One value box of a dialog's table of fields: the box and its caption
// label (names, caption, places in twips), its input rule, the member of the
// kind's values struct that it edits, and the text it starts with.
template <class Values>
struct ValueField {
    QString boxName;
    QString captionName;
    QString caption;
    QRect captionTwips;
    QRect boxTwips;
    std::function<QString(const QString&)> rule;
    QString Values::*member;
    QString initial = QStringLiteral("0");
};
template <class Values>
using FieldTable = std::vector<ValueField<Values>>;

// Puts a control at a place and size given in twips.
void PlaceTwips(QWidget* widget, int left, int top, int width, int height);

class InstructionDialog : public CoreDialog {
    Q_OBJECT
public:
    ProgramModel& model() const { return model_; }
    ProgramState& state() const;

    // What a close leaves as it was, beside the common unload: a hand-over
    // keeps the editor's ModifyMode, InsertMode and InsertPointSet for the
    // window it hands over to; a close may leave ActiveFormName to the window
    // that comes next. Chosen at close time, by the dialog or by whoever
    // opened it; the choice holds for this window only.
    enum UnloadKeep : unsigned { KeepNothing = 0, KeepEditModes = 1u << 0, KeepActiveFormName = 1u << 1 };
    void setUnloadKeeps(unsigned keeps) { unloadKeeps_ = keeps; }
    unsigned unloadKeeps() const { return unloadKeeps_; }

    // DONE: builds the statement and hands it to the editor.
    virtual void btnDone_Click() = 0;
    void btnCancel_Click();
    void btnHelp_Click();

protected:
    // The start of every load: the caption, the fixed size, ActiveFormName
    // and the centring. `messageTitle` titles the dialog's message boxes.
    InstructionDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                      ProgramModel& model);

    // The dialog's buttons at their places in twips, wired to the handlers
    // above; DONE and CANCEL take their names and captions, since a dialog
    // may call its DONE "btnUpdate" and its ADD "btnDone".
    QPushButton* addDoneButton(const QString& objectName, const QString& caption, int left, int top, int width,
                               int height);
    QPushButton* addCancelButton(const QString& objectName, const QString& caption, int left, int top, int width,
                                 int height);
    QPushButton* addHelpButton(int left, int top, int width, int height);
    // A HELP button without an action, for the dialogs whose HELP does nothing.
    QPushButton* addInertHelpButton(int left, int top, int width, int height);
    // A frame of controls at its place in twips.
    QGroupBox* addFrame(const QString& objectName, const QString& caption, QRect twips, QWidget* parent = nullptr);
    // A plain label or button of the dialog's own at its place.
    QLabel* addLabel(const QString& objectName, const QString& caption, int left, int top, int width, int height,
                     QWidget* parent = nullptr);
    // A value box holding "0" at its place in twips, reached by the mnemonic
    // of its caption.
    ValueBox* addValueBox(const QString& objectName, QLabel* caption, QRect twips, QWidget* parent = nullptr);
    // The boxes of a table of fields with their captions, in table order,
    // and the values read from them or loaded into them, one loop each.
    template <class Values>
    std::vector<ValueBox*> addFields(const FieldTable<Values>& fields, QWidget* parent = nullptr)
    {
        std::vector<ValueBox*> boxes;
        for (const ValueField<Values>& field : fields) {
            const QRect at = field.captionTwips;
            QLabel* caption = addLabel(field.captionName, field.caption, at.x(), at.y(), at.width(), at.height(), parent);
            ValueBox* box = addValueBox(field.boxName, caption, field.boxTwips, parent);
            box->setText(field.initial);
            if (field.rule)
                box->setRule(field.rule);
            boxes.push_back(box);
        }
        return boxes;
    }
    template <class Values>
    static void readFields(const FieldTable<Values>& fields, const std::vector<ValueBox*>& boxes, Values& values)
    {
        for (std::size_t i = 0; i < fields.size() && i < boxes.size(); ++i)
            values.*fields[i].member = boxes[i]->text();
    }
    template <class Values>
    static void loadFields(const FieldTable<Values>& fields, const std::vector<ValueBox*>& boxes, const Values& values)
    {
        for (std::size_t i = 0; i < fields.size() && i < boxes.size(); ++i)
            boxes[i]->setText(values.*fields[i].member);
    }

    // A frame named `frameName` holding the two option buttons `optionName(0)`
    // and `optionName(1)`; places in twips, the second button `step` from the
    // first. No button is chosen yet.
    std::array<QRadioButton*, 2> addOptionPair(const QString& frameName, const QString& frameCaption, QRect frameTwips,
                                               const QString& optionName, const std::array<QString, 2>& captions,
                                               QRect firstTwips, QPoint stepTwips, QWidget* parent = nullptr);

    // The end of every DONE: the editor takes the statement, and the dialog
    // closes unless the editor keeps it open.
    void finishStatement(const DoneStatement& done, DoneOptions options = DoneOption::None);

    // An information box (or a question) titled with the dialog's message title.
    MsgResult message(const QString& text, MsgButtons buttons = MsgButtons::Ok,
                      MsgIcon icon = MsgIcon::Information) const;

    // Runs at the end of the common unload.
    virtual void Form_Unload() {}
    void closeEvent(QCloseEvent* event) override;

private:
    ProgramModel& model_;
    QString messageTitle_;
    unsigned unloadKeeps_ = KeepNothing;
};

// The parent of the instruction dialogs: the program window while it is
// open, else the main frame.
QWidget* InstructionDialogParent();

// The editor's side of every dialog's unload: the program window is enabled
// and brought to the front, ModifyMode, InsertMode and InsertPointSet are
// cleared, ActiveFormName becomes "frmProg" and Save and Open are enabled.
void RunDialogUnload(ProgramModel& model);

// Shows a dialog modeless and brings it to the front.
void ShowInstructionDialog(QWidget* dialog);

// A loader's frame: LoadingLine is -1 while `freshFilled` makes a fresh
// window and fills it from the row; the window is then shown, and in
// view-code mode its DONE runs at once.
void ReopenDialog(ProgramModel& model, const std::function<InstructionDialog*()>& freshFilled);

template <class Dialog, class Fill>
void ReopenDialog(ProgramModel& model, Fill fill)
{
    ReopenDialog(model, [&]() -> InstructionDialog* {
        Dialog* dialog = Dialog::Fresh(model);
        fill(*dialog);
        return dialog;
    });
}

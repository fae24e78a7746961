/*
 * Lets the user change recorded steps in a working grid. The constructor fills grid_ from the
 * teach state, menu items and typed keys change grid_ through the view, and DONE writes it back
 * before the dialog closes. The opener is disabled on opening and enabled again by the close
 * handling in TeachDialogFrame, which DONE, CANCEL and the close box share.
 */
#include "teach/windows/editTeach.h"

#include "core/help/Help.h"
#include "core/platform/Twips.h"
#include "core/shell/MenuCommand.h"
#include "core/state/AppState.h"
#include "teach/windows/TeachGridView.h"

#include <QGridLayout>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

TeachGridLayout EditorLayout()
{
    // MaxAxisIndex is the index of the last axis, so 0 means a single axis.
    return App().MaxAxisIndex == 0 ? TeachGridLayout::OneAxis : TeachGridLayout::MultiAxis;
}

QLabel* HelpText(const QString& name, const QString& text, const QString& colour, QWidget* parent)
{
    auto* label = new QLabel(text, parent);
    label->setObjectName(name);
    label->setWordWrap(true);
    if (!colour.isEmpty())
        label->setStyleSheet("color: " + colour);
    return label;
}

} // namespace

editTeach* editTeach::ShowFor(QWidget* opener, const TeachGridUnits& units, std::function<void()> stored)
{
    auto* editor = new editTeach(opener, units, std::move(stored));
    if (opener)
        opener->setEnabled(false);
    editor->present();
    // The editor deletes itself on close, so this pointer is good only until then.
    return editor;
}

editTeach::editTeach(QWidget* opener, const TeachGridUnits& units, std::function<void()> stored)
    : TeachDialogFrame("editTeach", "Edit Teach Data", opener)
    , grid_(EditorLayout(), App().MaxAxisIndex, "Edit Teach Mode Motion Parameters")
    , stored_(std::move(stored))
{
    auto* layout = new QVBoxLayout(this);
    auto* body = new QGridLayout;
    // The view works on grid_ by reference, so its commands and typed keys change this dialog's
    // grid directly.
    gridModify_ = new TeachGridView(grid_, this);
    // At 15 twips to a pixel this is 424 by 235 pixels.
    gridModify_->setFixedSize(TwipsToPixels(6360), TwipsToPixels(3525));
    body->addWidget(gridModify_, 0, 0);
    auto* buttons = new QVBoxLayout;
    connect(addButton(buttons, "btnDone", "&DONE"), &QPushButton::clicked, this, &editTeach::btnDone_Click);
    connect(addButton(buttons, "btnCANCEL", "&CANCEL"), &QPushButton::clicked, this, &editTeach::btnCANCEL_Click);
    // The editor has no help context id of its own: help opens at its contents.
    connect(addButton(buttons, "btnHelp", "&HELP"), &QPushButton::clicked, this, [] { HelpContext(0); });
    buttons->addStretch();
    body->addLayout(buttons, 0, 1);
    layout->addLayout(body);
    layout->addWidget(HelpText("AImsg",
                               "The wait for input command is used to wait until after the specific input has "
                               "occurred. If the value is positive, it waits for the input to go HIGH. If the value "
                               "is negative, it waits for the input to go LOW.",
                               "red", this));
    layout->addWidget(HelpText("Label2",
                               "Use 1 to 8 to set output HIGH, -1 to -8 to set output LOW, or 0x00 to 0xFF to set "
                               "outputs as a byte.",
                               "blue", this));
    layout->addWidget(HelpText("Label1", "'x' means not apply, 'DBRA' means determined by radius and angles.", "",
                               this));
    // Has to come after the layout and the view are made: the menu bar is hung on layout(), and
    // the commands are added through gridModify_.
    buildMenu();
    // The help texts take more than the original height once wrapped: the
    // width is the original one, the height what the texts need.
    setFixedWidth(TwipsToPixels(7536));
    setMinimumHeight(TwipsToPixels(4572));
    layout->setSizeConstraint(QLayout::SetFixedSize);

    // The view shows what grid_ holds when refresh() runs, so the fill must come first.
    grid_.fill(Teach(), units);
    gridModify_->refresh();
}

void editTeach::buildMenu()
{
    auto* bar = new QMenuBar(this);
    bar->setObjectName("menuBar");
    layout()->setMenuBar(bar);
    QMenu* edit = bar->addMenu("&Edit");
    edit->setObjectName("btnEdit");
    const auto command = [this](QMenu* menu, const QString& name, const QString& caption,
                                void (TeachGrid::*operation)(), const QKeySequence& keys = {}) {
        // The view's run() carries out the operation and then redraws the table, so no menu item
        // needs a refresh of its own.
        return gridModify_->addCommand(this, menu, name, caption, operation, keys);
    };
    command(edit, "btnCut", "Cu&t", &TeachGrid::cut, QKeySequence("Ctrl+X"));
    command(edit, "btnCopy", "&Copy", &TeachGrid::copy, QKeySequence("Ctrl+C"));
    command(edit, "btnPaste", "Paste", &TeachGrid::paste, QKeySequence("Ctrl+V"));
    command(edit, "btnDelete", "Delete", &TeachGrid::deleteCells, QKeySequence(Qt::Key_Delete));
    edit->addSeparator();
    QMenu* insert = edit->addMenu("Insert Teach Data");
    insert->setObjectName("btnInsert");
    command(insert, "btnInsLnr", "Linear Move", &TeachGrid::insertLinear);
    // One axis has no arc columns, and every reader ignores arcs there.
    command(insert, "btnInsArc", "Arc Move", &TeachGrid::insertArc)->setEnabled(App().MaxAxisIndex != 0);
    QMenu* wait = edit->addMenu("Insert Wait Command");
    wait->setObjectName("btnInsWt");
    command(wait, "btnWtInp", "Wait for Input", &TeachGrid::insertWaitInput);
    command(wait, "btnWtTime", "Wait Time", &TeachGrid::insertWaitTime);
    command(edit, "btnOutCmd", "Insert Output Command", &TeachGrid::insertOutput);
}

void editTeach::btnDone_Click()
{
    TeachState& teach = Teach();
    // A refused write leaves the editor open and skips everything below: the replay position
    // stays, `stored` is not called and the opener remains disabled. The table is redrawn in both
    // cases.
    const bool stored = grid_.writeBack(teach);
    gridModify_->refresh();
    if (!stored)
        return;
    // The steps may have changed in number or order, so an old replay position might point at a
    // different step.
    teach.ReplayIndex = 0;
    // Runs while the opener is still disabled; close() enables it afterwards.
    if (stored_)
        stored_();
    close();
}

void editTeach::btnCANCEL_Click()
{
    // Nothing has to be undone: the edits live in grid_, which goes away with the dialog.
    close();
}

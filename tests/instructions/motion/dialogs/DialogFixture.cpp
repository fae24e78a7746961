/*
 * Drives the program window and its dialogs by clicks and keys and reads back what they leave:
 * list rows, statement records and shown code. SetUp puts the global states back to their defaults
 * and creates the main frame; openProgram then sets the window pointer that the palette, row and
 * code helpers use, so it has to run before them. A closed dialog can still exist until settle has
 * run, so a test calls settle before it looks for the dialog again.
 */
#include "DialogFixture.h"

#include "core/MDIForm1.h"
#include "core/frmCommErr.h"
#include "core/help/Help.h"
#include "core/state/AppState.h"
#include "instructions/common/AccelDefaults.h"
#include "instructions/motion/VectorMoveState.h"
#include "instructions/motion/dialogs/VectorMoveKinds.h"
#include "program/editor/PaletteList.h"
#include "program/editor/ProgRegistration.h"
#include "program/model/KindRegistry.h"
#include "setup/AxisSetup.h"

#include <QAbstractButton>
#include <QApplication>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

// The states are globals that outlive a test, so each is replaced by a fresh value before the
// frame is made.
void VectorDialogTest::SetUp()
{
    App() = AppState{};
    App().Offline = -1;
    AxisSetup() = AxisSetupTable{};
    Prog() = ProgramState{};
    VectorMoves() = VectorMoveState{};
    AccelDefaults() = AccelDefaultsState{};
    RegisterProgramEditor();
    RegisterVectorMoves(Kinds());
    frame = MDIForm1::Get();
    frame->ShowFrame();
}

void VectorDialogTest::TearDown()
{
    for (const char* name : {"frmProgMotLI", "frmProgMotCir", "frmProgMotTN"})
        delete FindWidget(name);
    // Deleting the parent widget deletes the program window inside it as well; the window alone
    // would leave its parent behind.
    if (frmProg* loaded = frmProg::Loaded())
        delete loaded->parentWidget();
    delete frmCommErr::Loaded();
    delete MDIForm1::Loaded();
    HelpQuit();
    QApplication::processEvents();
}

void VectorDialogTest::openProgram(int axes)
{
    App().AxisCount = axes;
    App().MaxAxisIndex = axes - 1;
    AxisSetupTable& setup = AxisSetup();
    // All four axes are filled whatever the count. With 1000 counts per unit, 5 in/s becomes 5000
    // in the code.
    for (int axis = 0; axis < 4; ++axis) {
        setup.SetupScale[axis] = 1000;
        setup.CntlrScale[axis] = 1000;
        setup.AxisUnitCode[axis] = 0;
    }
    setup.OffSetupFresh = -1;
    frame->MyToolBarButtons(5)->click();
    window = frmProg::Loaded();
    ASSERT_NE(window, nullptr);
}

void VectorDialogTest::choosePalette(const QString& entry)
{
    auto* group = window->findChild<PaletteList*>("group");
    auto* inst = window->findChild<PaletteList*>("Inst");
    // An item view gets its mouse events on the viewport, so the click goes there, at the centre
    // of the row.
    const auto clickRow = [](PaletteList* list, int row) {
        QTest::mouseClick(list->viewport(), Qt::LeftButton, Qt::NoModifier,
                          list->visualItemRect(list->item(row)).center());
    };
    clickRow(group, 3);
    const QList<QListWidgetItem*> found = inst->findItems(entry, Qt::MatchExactly);
    // A failed ASSERT returns from this helper only, so the calling test still has to check its
    // dialog pointer.
    ASSERT_EQ(found.size(), 1) << entry.toStdString();
    clickRow(inst, inst->row(found.first()));
}

void VectorDialogTest::setRows(const QStringList& rows)
{
    window->list().setRows(rows);
    // seleEdit builds the statement records from the new rows, which recordAt then reads.
    window->model().seleEdit();
    window->list().clearSelection();
}

QStringList VectorDialogTest::rows() const
{
    return window->list().rows();
}

void VectorDialogTest::reopen(int row)
{
    window->list().clearSelection();
    window->list().setSelected(row, true);
    window->list().setListIndex(row);
    Prog().SelectedRow = qint16(row);
    window->mylist_DblClick();
}

void VectorDialogTest::viewCode(int row)
{
    window->list().clearSelection();
    window->list().setSelected(row, true);
    window->list().setListIndex(row);
    window->mnuVwCode_Click();
}

void VectorDialogTest::settle()
{
    QTest::qWait(20);
    // deleteLater only posts a DeferredDelete event; sending these events here makes closed
    // dialogs go at once.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
}

void VectorDialogTest::type(QWidget* dialog, const QString& box, const QString& text)
{
    auto* edit = control<QLineEdit>(dialog, box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    edit->setFocus();
    // Nothing is selected and the cursor is at the end, so the keys are appended. To replace a
    // value, a test clears the box or sends backspaces first.
    edit->end(false);
    QTest::keyClicks(edit, text);
}

void VectorDialogTest::click(QWidget* dialog, const QString& button)
{
    auto* found = control<QAbstractButton>(dialog, button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    // On a disabled button this does nothing, and on a check box it toggles.
    found->click();
}

void VectorDialogTest::choose(QWidget* dialog, const QString& combo, const QString& text)
{
    auto* box = control<QComboBox>(dialog, combo);
    ASSERT_NE(box, nullptr) << combo.toStdString();
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // Qt emits activated for a user's choice but not for setCurrentIndex, so it is emitted by
    // hand.
    emit box->activated(index);
}

QString VectorDialogTest::text(QWidget* dialog, const QString& name)
{
    if (auto* edit = control<QLineEdit>(dialog, name))
        return edit->text();
    if (auto* label = control<QLabel>(dialog, name))
        return label->text();
    if (auto* button = control<QAbstractButton>(dialog, name))
        return button->text();
    return QStringLiteral("<no control %1>").arg(name);
}

QString VectorDialogTest::shownCode() const
{
    QString code = window->progEdit1()->toPlainText();
    code.remove(u'\r');
    while (code.endsWith(u'\n'))
        code.chop(1);
    return code;
}

const ProgStatement& VectorDialogTest::recordAt(int row) const
{
    // The row gives the statement's number and that gives the record, so the rows of one statement
    // can share a record.
    return Prog().ProgStatements.at(std::size_t(Prog().LineToStatement.at(std::size_t(row))));
}

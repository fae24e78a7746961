/*
 * Drives the program window and its dialogs by calling their handlers and finding controls by
 * object name. openProgram must run first, because the row and code helpers use the window it
 * stores. The dialog helpers are static and take the dialog as an argument. Actions on a missing
 * control fail an assertion, while the text readers return a marker or an empty list.
 */
#include "support/window/DialogTest.h"

#include "support/FindWidget.h"

#include "core/state/AppState.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>


void DialogTest::openProgram(int axes)
{
    setAxes(axes);
    // The qualifier is needed: a plain openProgram() would call this method again through its
    // default of 2 axes, without end.
    window = WindowTest::openProgram();
    // A failed ASSERT leaves this helper only; the calling test carries on.
    ASSERT_NE(window, nullptr);
}

void DialogTest::setRows(const QStringList& rows)
{
    window->list().setRows(rows);
    window->model().seleEdit();
    window->list().clearSelection();
}

QStringList DialogTest::rows() const
{
    return window->list().rows();
}

void DialogTest::reopen(int row)
{
    window->list().clearSelection();
    window->list().setSelected(row, true);
    window->list().setListIndex(row);
    // The double-click handler is called directly with no mouse event, so the selection, the list
    // index and the selected row are all set by hand.
    Prog().SelectedRow = qint16(row);
    window->mylist_DblClick();
}

void DialogTest::reopenAndDone(int row, const QString& formName)
{
    reopen(row);
    QWidget* dialog = FindWidget<QWidget>(formName);
    ASSERT_NE(dialog, nullptr) << formName.toStdString();
    click(dialog, "btnDone");
    // Pending events run before the check that the dialog is gone.
    settle();
    EXPECT_EQ(FindWidget<QWidget>(formName), nullptr) << formName.toStdString();
}

void DialogTest::viewCode(int row)
{
    window->list().clearSelection();
    window->list().setSelected(row, true);
    window->list().setListIndex(row);
    window->mnuVwCode_Click();
}

void DialogTest::type(QWidget* dialog, const QString& box, const QString& text)
{
    auto* edit = control<QLineEdit>(dialog, box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    edit->setFocus();
    // The cursor goes to the end without selecting, so the keys add to the text already there:
    // "12" typed after "3" gives "312".
    edit->end(false);
    QTest::keyClicks(edit, text);
}

void DialogTest::click(QWidget* dialog, const QString& button)
{
    auto* found = control<QAbstractButton>(dialog, button);
    ASSERT_NE(found, nullptr) << button.toStdString();
    found->click();
}

void DialogTest::choose(QWidget* dialog, const QString& combo, const QString& text)
{
    auto* box = control<QComboBox>(dialog, combo);
    ASSERT_NE(box, nullptr) << combo.toStdString();
    const int index = box->findText(text);
    ASSERT_GE(index, 0) << text.toStdString();
    box->setCurrentIndex(index);
    // Setting the index from code does not emit activated, which Qt keeps for a user's choice, so
    // it is emitted here.
    emit box->activated(index);
}

void DialogTest::checkVariableNameCut(QWidget* dialog, const QString& box)
{
    auto* edit = control<QLineEdit>(dialog, box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    edit->clear();
    // insert() puts in the whole text as one change, like a paste, whereas type() below sends
    // single keys. Each half starts from an empty box because both add to what is there.
    edit->insert("@x;bg");
    EXPECT_EQ(edit->text(), "@X") << box.toStdString();
    edit->clear();
    type(dialog, box, "@x;bg");
    EXPECT_EQ(edit->text(), "@XBG") << box.toStdString();
}

QString DialogTest::text(QWidget* dialog, const QString& name)
{
    if (auto* edit = control<QLineEdit>(dialog, name))
        return edit->text();
    if (auto* label = control<QLabel>(dialog, name))
        return label->text();
    if (auto* button = control<QAbstractButton>(dialog, name))
        return button->text();
    // The name in the marker makes a failed comparison tell which control was absent.
    return QStringLiteral("<no control %1>").arg(name);
}

QString DialogTest::comboText(QWidget* dialog, const QString& name)
{
    auto* combo = control<QComboBox>(dialog, name);
    return combo ? combo->currentText() : QStringLiteral("<no combo>");
}

QStringList DialogTest::items(QWidget* dialog, const QString& name)
{
    QStringList list;
    if (auto* combo = control<QComboBox>(dialog, name))
        for (int i = 0; i < combo->count(); ++i)
            list << combo->itemText(i);
    return list;
}

QString DialogTest::shownCode() const
{
    QString code = window->progEdit1()->toPlainText();
    // Carriage returns go first, so that the loop sees bare line feeds at the end:
    // "A\r\nB\r\n\r\n" becomes "A\nB".
    code.remove(u'\r');
    while (code.endsWith(u'\n'))
        code.chop(1);
    return code;
}

const ProgStatement& DialogTest::recordAt(int row) const
{
    // Two lookups: the list row gives a statement index, and that index gives the record.
    return Prog().ProgStatements.at(std::size_t(Prog().LineToStatement.at(std::size_t(row))));
}

#include "support/window/DialogTest.h"

#include "core/state/AppState.h"
#include "program/files/ProgramFiles.h"
#include "program/files/ProgramWindowPort.h"

#include <QAbstractButton>
#include <QComboBox>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

namespace {

// The program window's side of the file commands, for saving and opening in a test.
class FileWindow : public ProgramWindowPort {
public:
    void setCaption(const QString&) override {}
    QString appNameText() const override { return QStringLiteral("App"); }
    QString descriptionText() const override { return QStringLiteral("Desc"); }
    void setHeaderTexts(const QString&, const QString&) override {}
    QString progEditText() const override { return QString(); }
    bool programListShown() const override { return true; }
    void showSource(const QString&) override {}
    void clearTexts() override {}
    void resetStatementBox() override {}
    void resetCopiedImportCounters() override {}
    void closeWindow() override {}
};

class NoChooser : public ProgramFileChooser {
public:
    QString saveFileName() override { return QString(); }
    QString openFileName() override { return QString(); }
};

}  // namespace

void DialogTest::openProgram(int axes)
{
    setAxes(axes);
    window = WindowTest::openProgram();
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

void DialogTest::saveAndOpen()
{
    QTemporaryDir folder;
    FileWindow fileWindow;
    NoChooser chooser;
    ProgramFiles files(window->model(), fileWindow, chooser);
    QString name = folder.filePath(QStringLiteral("prog"));
    ASSERT_TRUE(files.btnOK_Click1(name));
    window->list().clear();
    ASSERT_TRUE(files.Openfile(folder.filePath(QStringLiteral("prog.SRC"))));
    window->model().seleEdit();
}

void DialogTest::reopen(int row)
{
    window->list().clearSelection();
    window->list().setSelected(row, true);
    window->list().setListIndex(row);
    Prog().SelectedRow = qint16(row);
    window->mylist_DblClick();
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
    emit box->activated(index);
}

void DialogTest::checkVariableNameCut(QWidget* dialog, const QString& box)
{
    auto* edit = control<QLineEdit>(dialog, box);
    ASSERT_NE(edit, nullptr) << box.toStdString();
    edit->clear();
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
    return QStringLiteral("<no control %1>").arg(name);
}

QString DialogTest::shownCode() const
{
    QString code = window->progEdit1()->toPlainText();
    code.remove(u'\r');
    while (code.endsWith(u'\n'))
        code.chop(1);
    return code;
}

const ProgStatement& DialogTest::recordAt(int row) const
{
    return Prog().ProgStatements.at(std::size_t(Prog().LineToStatement.at(std::size_t(row))));
}

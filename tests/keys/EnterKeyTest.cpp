// Enter in a box of any window does what that box gives it and presses no
// button of the window but the default one the window names: the program and
// its records stay as they were, no message comes and the window stays open.
#include "support/window/DialogTest.h"

#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "core/state/Timing.h"
#include "program/model/ProgramState.h"

#include <QAbstractSpinBox>
#include <QComboBox>
#include <QLineEdit>
#include <QMap>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QPointer>
#include <QTest>

namespace {

// What the program holds, row by row and record by record.
QStringList programSnapshot(const QStringList& rows)
{
    QStringList snapshot = rows;
    const ProgramState& s = Prog();
    for (int i = 0; i < s.StatementCount && i < int(s.ProgStatements.size()); ++i) {
        const ProgStatement& record = s.ProgStatements[std::size_t(i)];
        snapshot << QStringLiteral("%1 %2 %3 %4 %5")
                        .arg(record.Layer)
                        .arg(record.InstType)
                        .arg(record.NumLines)
                        .arg(record.StmtText, record.CmdText);
    }
    return snapshot;
}

// The boxes a person can type into and press Enter in.
QList<QLineEdit*> enterableBoxes(QWidget* window)
{
    QList<QLineEdit*> boxes;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        const QWidget* holder = box->parentWidget();
        if (qobject_cast<const QComboBox*>(holder) || qobject_cast<const QAbstractSpinBox*>(holder))
            continue;
        if (box->isVisible() && box->isEnabled() && !box->isReadOnly())
            boxes << box;
    }
    return boxes;
}

// The windows that give Enter in their boxes a job of its own, and what it
// shows here (offline, no controller).
const QMap<QString, QStringList> EnterJobs = {
    // Enter presses DONE, which downloads the set-up to the controller.
    {"frmSetup1", {"Controller does not respond to setup download !!!"}},
};

// The default button of each window that names one; every other window has none.
const QMap<QString, QString> DefaultButtons = {
    {"frmCommErr", "reply(0)"},
    {"frmSetup", "Axis(3)"},  // the button of the axis count, four here
    {"frmTune", "btnOK"},
};

void closeWindow(QWidget* window)
{
    if (auto* sub = qobject_cast<QMdiSubWindow*>(window->parentWidget()))
        sub->close();
    else
        window->close();
}

class EnterKeyTest : public DialogTest {
protected:
    // Opening a window here needs no answer: the manual tuning window's
    // opening pause takes 50 ms instead of 2 s, and the joystick window's
    // unanswered query of the positions 0.64 s instead of 3.2 s.
    void SetUp() override
    {
        DialogTest::SetUp();
        Timing().TuneOpeningPause = std::chrono::milliseconds(50);
        Timing().ReplyPollInterval = std::chrono::milliseconds(20);
    }
};

}  // namespace

TEST_F(EnterKeyTest, EnterInABoxOfAnyWindowPressesNoButtonButTheWindowsDefault)
{
    openProgram(4);
    setRows({Row::MainHeader, "#Wait 0 ms.", Row::MainEnd});
    for (const QString& name : RegisteredWindowNames()) {
        const auto open = [&name] {
            App().ActiveFormName = name;
            QPointer<QWidget> window = OpenWindow(name);
            settle();
            return window && window->isVisible() ? window : QPointer<QWidget>();
        };
        QPointer<QWidget> window = open();
        // Boxes by their place in the window, which a reopened window keeps.
        for (int index = 0; window && index < enterableBoxes(window).size(); ++index) {
            QLineEdit* box = enterableBoxes(window)[index];
            SCOPED_TRACE((name + " " + box->objectName()).toStdString());
            const QStringList before = programSnapshot(rows());
            messages.clear();
            // The box's own text, valid as the window gave it, typed anew in one
            // edit; a lone 0 (which the first key clears) becomes 1.
            box->setFocus();
            const QString typed = box->text() == "0" ? QStringLiteral("1") : box->text();
            box->selectAll();
            box->insert(typed);
            QTest::keyClick(box, Qt::Key_Return);
            settle();
            EXPECT_TRUE(window && window->isVisible());
            EXPECT_EQ(programSnapshot(rows()), before);
            EXPECT_EQ(messages.texts(), EnterJobs.value(name));
            if (!window || !window->isVisible())
                window = open();
        }
        if (window && name != "frmProg")
            closeWindow(window);
        settle();
    }
}

TEST_F(EnterKeyTest, OnlyTheWindowsThatNameADefaultButtonHaveOne)
{
    openProgram(4);
    for (const QString& name : RegisteredWindowNames()) {
        App().ActiveFormName = name;
        QPointer<QWidget> window = OpenWindow(name);
        settle();
        if (!window)
            continue;
        QStringList defaults;
        for (const QPushButton* button : window->findChildren<QPushButton*>())
            if (button->isDefault())
                defaults << button->objectName();
        EXPECT_EQ(defaults.join(','), DefaultButtons.value(name)) << name.toStdString();
        if (name != "frmProg")
            closeWindow(window);
        settle();
    }
}

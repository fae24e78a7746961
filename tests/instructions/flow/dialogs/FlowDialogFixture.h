#pragma once
// The flow dialogs on the program window of an offline two-axis run: the
// palette's Program Flow group, and a look at a dialog's controls by name.
#include "support/window/DialogTest.h"

#include <QComboBox>
#include <QRadioButton>

namespace Row {
inline const QString SubHeader = QStringLiteral("---------- Subroutine(s) ----------");
inline const QString ConfigHeader = QStringLiteral("---------- Configuration ----------");
}  // namespace Row

class FlowDialogTest : public DialogTest {
protected:
    void SetUp() override
    {
        DialogTest::SetUp();
        openProgram(2);
    }
    void chooseFlow(const QString& entry) { WindowTest::choosePalette(4, entry); }
    template <class T = QWidget>
    static T* dialogNamed(const QString& name)
    {
        return FindWidget<T>(name);
    }
    static bool enabled(QWidget* dialog, const QString& name)
    {
        QWidget* found = control(dialog, name);
        return found && found->isEnabled();
    }
    static bool checked(QWidget* dialog, const QString& name)
    {
        auto* option = control<QRadioButton>(dialog, name);
        return option && option->isChecked();
    }
    // The record DONE counted last.
    static const ProgStatement& lastRecord()
    {
        return Prog().ProgStatements.at(std::size_t(Prog().StatementCount - 1));
    }
    // Done and settled.
    void done(QWidget* dialog)
    {
        click(dialog, "btnDone");
        settle();
    }
};

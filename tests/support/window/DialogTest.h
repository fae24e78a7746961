#pragma once
// The program window of a fresh offline run, the message boxes answered by
// script, and helpers to drive the instruction dialogs by their control
// names: the rows of the program list, a reopen or View Code of a row, the
// code the window shows and the record of a row.
#include "program/editor/frmProg.h"
#include "support/FindWidget.h"
#include "support/window/WindowFixture.h"

class QAbstractButton;
class QComboBox;
class QLineEdit;

class DialogTest : public WindowTest {
protected:
    // Opens the program window of an offline controller with `axes` axes,
    // scales 1000 and inch units.
    void openProgram(int axes = 2);
    // The rows of the program list, then a rebuild so that the table matches them.
    void setRows(const QStringList& rows);
    QStringList rows() const;
    // Reopens the row (a double-click), or asks for its code (View Code).
    void reopen(int row);
    // Reopens the row, presses DONE of the dialog named `formName` and lets
    // the event loop run; the dialog must have opened and closed again.
    void reopenAndDone(int row, const QString& formName);
    void viewCode(int row);
    template <class T = QWidget>
    static T* control(QWidget* dialog, const QString& name)
    {
        for (T* found : dialog->findChildren<T*>())
            if (found->objectName() == name)
                return found;
        return nullptr;
    }
    static void type(QWidget* dialog, const QString& box, const QString& text);
    static void click(QWidget* dialog, const QString& button);
    static void choose(QWidget* dialog, const QString& combo, const QString& text);
    static QString text(QWidget* dialog, const QString& name);
    // A combo box's text and its items.
    static QString comboText(QWidget* dialog, const QString& name);
    static QStringList items(QWidget* dialog, const QString& name);
    // A variable pasted into a value box is cut after its name ("@x;bg"
    // leaves "@X"); typed key by key the same keys give "@XBG".
    static void checkVariableNameCut(QWidget* dialog, const QString& box);

    // The code the program window's "Program Code:" box shows.
    QString shownCode() const;
    // The record of the statement whose title row is `row`.
    const ProgStatement& recordAt(int row) const;

    frmProg* window = nullptr;
};

namespace Row {
inline const QString MainHeader = QStringLiteral("---------- Main Program ----------");
inline const QString MainEnd = QStringLiteral("#End of Main Program");
}  // namespace Row

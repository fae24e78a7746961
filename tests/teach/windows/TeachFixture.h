#pragma once
// The teach-by-mouse window in a fresh run: two inch axes of 1000 counts
// per inch, opened offline unless a test goes online first, with the teach
// file dialogs answered by script.
#include "core/shell/FileChooser.h"
#include "support/window/WindowFixture.h"

#include <QString>
#include <QStringList>
#include <QTemporaryDir>

#include <string>
#include <vector>

class QLineEdit;
class QScrollBar;
class frmTeachByMouse;

class ScriptedTeachFiles : public FileChooser {
public:
    QString chooseFile(QWidget*, const FileRequest&) override
    {
        ++asked;
        return names.isEmpty() ? QString() : names.takeFirst();
    }
    QStringList names;
    int asked = 0;
};

class TeachTest : public WindowTest {
protected:
    void SetUp() override;
    void TearDown() override;

    static frmTeachByMouse* openTeach();
    static frmTeachByMouse* teach();
    static void click(const QString& name);
    static QLineEdit* box(const QString& name);
    static QScrollBar* bar(const QString& name);
    static QString text(const QString& labelName);
    // Replaces the box's text by typing it.
    static void type(const QString& boxName, const QString& typed);
    static void enter(const QString& boxName);
    // The limits of an axis typed into its boxes and applied with Enter.
    static void limits(int axis, const QString& maximum, const QString& minimum);
    // Sets the three speed rows through their bars.
    static void speeds(int speed, int accel, int decel);
    // Puts a click at that point of the drawing area, in drawing units.
    static void clickAt(double x, double y);

    // Waits until the lines the simulator received, without the status polls
    // unless asked, are these, then for a short spell in which no further
    // such line may come; forgets what was received.
    void expectSentLines(const std::vector<std::string>& lines, bool withPolls = false);

    ScriptedTeachFiles files;
    QTemporaryDir dir;
};

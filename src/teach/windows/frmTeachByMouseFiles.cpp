// The mouse window's files: the teach data file saved and loaded (a load
// ends teaching and opens playback), and the code saved as a module file.
// A save that fails is reported and changes nothing.
#include "teach/windows/frmTeachByMouse.h"

#include "core/state/AppState.h"
#include "core/link/LinkRoutines.h"
#include "program/files/ProgramFilesState.h"
#include "setup/AxisSetup.h"
#include "teach/TeachCode.h"
#include "teach/TeachDataFile.h"
#include "teach/TeachFileSteps.h"
#include "teach/TeachState.h"
#include "teach/windows/TeachFileChooser.h"
#include "teach/windows/TeachModuleSave.h"
#include "teach/windows/editTeach.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include <algorithm>

// Saving, loading and module writing share one path: a command stops at once while a call is in
// progress, gets a file name from a chooser, and hands it to btnOK_Click1, which picks the work by
// the mode number in the shared teach state. The eight limit texts go into that state before a
// save, and a load splits them back into the boxes. An empty name ends a command without touching
// a file.
std::array<QString, 8> frmTeachByMouse::limitTexts() const
{
    std::array<QString, 8> texts;
    for (int i = 0; i < 8; ++i)
        texts[i] = txtScale_[i]->text();
    return texts;
}

void frmTeachByMouse::btnSave_Click()
{
    if (inCall())
        return;
    TeachState& teach = Teach();
    // Taken from the boxes before the chooser opens, so the stored limits change even when no file
    // is picked.
    teach.TeachLimits = MouseTeachLimits(limitTexts());
    const QString name = ChooseTeachFile(this, TeachFileUse::WriteData);
    if (!name.isEmpty())
        btnOK_Click1(name);
}

void frmTeachByMouse::btnLoad_Click()
{
    if (inCall())
        return;
    const QString name = ChooseTeachFile(this, TeachFileUse::ReadData);
    if (!name.isEmpty())
        btnOK_Click1(name);
}

void frmTeachByMouse::btnModule_Click()
{
    if (inCall())
        return;
    // The box passed here is the one writeModule later saves from, so code and file stay in step.
    const QString name = ShowModuleAndChooseFile(
        this, progCode_, MouseTeachCode(CodeInputOf(Teach(), AxisSetup().SetupScale, App().MaxAxisIndex)));
    if (name.isEmpty())
        return;
    btnOK_Click1(name);
}

void frmTeachByMouse::btnOK_Click1(const QString& fname)
{
    // Remembered before the mode is looked at, hence also when the read or write then fails.
    ProgFiles().DialogPath = fname;
    switch (Teach().TeachFileMode) {
    case 1: saveData(fname); break;
    case 2: loadData(fname); break;
    case 3: writeModule(fname); break;
    default: break;
    }
}

void frmTeachByMouse::saveData(const QString& fname)
{
    if (SaveTeachTable(fname))
        captionFor(fname);
}

void frmTeachByMouse::loadData(const QString& fname)
{
    if (!LoadTeachTable(fname))
        return;
    showStepCount();
    // A copy, so nothing the Enter handling below does to the teach state can alter fields still
    // to be read.
    const QString limits = Teach().TeachLimits;
    for (int axis = 0; axis <= std::clamp(App().MaxAxisIndex, 0, 3); ++axis) {
        // Fields run in pairs per axis, maximum first: for Z (axis 2), field 5 goes to box 2 and
        // field 6 to box 6. Both are filled before Enter is simulated, so the pair is applied
        // together.
        txtScale_[axis]->setText(CommaField(1 + 2 * axis, limits));
        txtScale_[axis + 4]->setText(CommaField(2 + 2 * axis, limits));
        txtScale_KeyDown(axis, Qt::Key_Return);
    }
    // Index 5 is the DONE button of the teaching column.
    cmdTeach_Click(5);
    applyScale_->setEnabled(false);
    captionFor(fname);
}

void frmTeachByMouse::writeModule(const QString& fname)
{
    WriteModuleFromBox(fname, progCode_);
}

void frmTeachByMouse::btnPos_Click()
{
    editTeach::ShowFor(this, {unitLabel_[0]->text(), unitLabel_[1]->text(), unitLabel_[2]->text()}, [this] {
        showStepCount();
        replayPT_->setText("0");
    });
}

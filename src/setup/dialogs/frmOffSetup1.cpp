/*
 * Lets the user set motor type, scale and unit for each axis without a controller. Edits run
 * through one handler per field, and these write unit codes, unit names and scales as profile
 * strings while the user types. Choosing a motor type disables the page and opens the servo or
 * stepper page; pageDone or pageClosed enables it again. The shared set-up table gets the page's
 * rows only through storeSetup, which DONE and SAVE call once the scales are accepted.
 */
#include "setup/dialogs/frmOffSetup1.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/platform/ProfileIni.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/Frame.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFilesState.h"
#include "setup/OfflineDefaults.h"
#include "setup/OfflineStore.h"
#include "setup/ScaleBox.h"
#include "setup/SetupFile.h"
#include "setup/SetupPagesState.h"
#include "setup/dialogs/AxisRows.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupFileChooser.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmOffSetup2.h"
#include "setup/dialogs/frmOffSetup3.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

void writeEntry(const ProfileEntry& entry, const QString& value)
{
    WriteProfileString(entry.section, entry.key, value);
}

} // namespace

// A page that is already open is only brought to the front, so what was typed stays; the load runs
// just for a new page.
QWidget* frmOffSetup1::Show()
{
    frmOffSetup1* page = Loaded();
    if (!page) {
        page = Get();
        page->Form_Load();
    }
    BringToFront(page);
    return page;
}

frmOffSetup1::frmOffSetup1()
    : CoreDialog("frmOffSetup1", SetupWindowParent())
{
    setWindowTitle("Offline Setup - Configure");
    setAttribute(Qt::WA_DeleteOnClose);
    auto* layout = new QVBoxLayout(this);
    auto* frames = new QHBoxLayout;
    const AxisRowFrames rowFrames = rows_.build(
        this, {"LblScale", "txtScale", "LblCount", "LblMotor", "LblUnit", "scaleUnit", "txtUnit", true});
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        const AxisRow& row = rows_[axis];
        // The list counts from 0 and motor types from 1, so entry 0 is type 1 (servo) and entry 1
        // is type 2 (stepper). The activated signal comes only from the user, so setCurrentIndex
        // in chooseMotor does not start a second round.
        connect(row.motor, &QComboBox::activated, this, [this, axis](int index) { chooseMotor(axis, index + 1); });
        connect(row.servo, &ClickLabel::clicked, this, [this, axis] { chooseMotor(axis, 1); });
        connect(row.stepper, &ClickLabel::clicked, this, [this, axis] { chooseMotor(axis, 2); });
        // textChanged also fires for text set by code, so a scale put in by scaleUnit_Click goes
        // through txtScale_Change like a typed one.
        connect(row.scale, &QLineEdit::textChanged, this, [this, axis] { txtScale_Change(axis); });
        // Set before textChanged is connected below, so this first name does not reach
        // txtUnit_Change and writes no entry.
        row.name->setText("in");
        connect(row.unit, &QComboBox::activated, this, [this, axis](int index) { scaleUnit_Click(axis, index); });
        connect(row.name, &QLineEdit::textChanged, this, [this, axis] { txtUnit_Change(axis); });
    }
    frames->addWidget(rowFrames.signal);
    frames->addWidget(rowFrames.scaling);
    frames->addWidget(rowFrames.units);
    layout->addLayout(frames);
    auto* buttons = new QHBoxLayout;
    connect(AddButton(this, buttons, "btnBack", "&DONE"), &QPushButton::clicked, this, &frmOffSetup1::btnBack_Click);
    connect(AddButton(this, buttons, "btnSave", "&SAVE"), &QPushButton::clicked, this, &frmOffSetup1::btnSave_Click);
    connect(AddButton(this, buttons, "btnHelp", "&HELP"), &QPushButton::clicked, this, [] { HelpContext(2210); });
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmOffSetup1::Form_Load()
{
    CenterForm(this);
    updateScale();
    LoadOfflineDefaults();
    // While this is false, scaleUnit_Click passes false on to takeUnit, which can so tell the
    // filling of the page from a user's choice.
    PageReady = false;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        if (!rows_.load(axis, App().MaxAxisIndex))
            continue;
        // QLineEdit sends textChanged only when the text differs, so this call runs the handler
        // even for a row whose name came out unchanged.
        txtUnit_Change(axis);
        if (const std::optional<int> code = rows_.listedUnit(axis))
            scaleUnit_Click(axis, *code);
    }
    PageReady = true;
    SetupPages().CfgFileMode = 0;
}

void frmOffSetup1::updateScale()
{
    const int maxAxis = App().MaxAxisIndex;
    rows_.enable(maxAxis, false);
    // A row with text in its name box carries its own unit name, so its unit list is disabled;
    // btnBack_Click stores code -1 for such a row.
    for (int axis = 0; axis < AxisRowCount; ++axis)
        if (axis <= maxAxis && !rows_[axis].name->text().isEmpty())
            rows_[axis].unit->setEnabled(false);
}

// Code 4 is the count unit, whose scale is fixed at 1. With "2000" in the box, choosing it keeps
// "2000" in beforeCount_ and shows "1"; choosing another unit puts "2000" back and makes the kept
// text null again. The null test matters when count is chosen twice: without it the second choice
// would keep "1" and lose the "2000".
void frmOffSetup1::scaleUnit_Click(int axis, int index)
{
    const int16_t code = rows_.takeUnit(axis, index, PageReady);
    writeEntry(AxisUnitEntry(axis), QString::number(code));
    AxisRow& row = rows_[axis];
    const bool count = code == 4;
    if (count && beforeCount_[axis].isNull()) {
        beforeCount_[axis] = row.scale->text();
        row.scale->setText(QStringLiteral("1"));
    } else if (!count && !beforeCount_[axis].isNull()) {
        row.scale->setText(beforeCount_[axis]);
        beforeCount_[axis] = QString();
    }
}

void frmOffSetup1::txtUnit_Change(int axis)
{
    writeEntry(AxisUserUnitEntry(axis), rows_.takeName(axis));
}

void frmOffSetup1::txtScale_Change(int axis)
{
    // The entry keeps the last scale that is a number above 0.
    const QString text = rows_[axis].scale->text();
    if (IsWholePositiveNumber(text))
        writeEntry(AxisScaleEntry(axis), text);
}

// The servo and stepper labels come here with the type itself, so the list is moved to match: type
// 2 selects entry 1. The page is disabled before the other page opens, and the check at the top
// keeps a second choice from opening another one meanwhile.
void frmOffSetup1::chooseMotor(int axis, int motorType)
{
    if (!isEnabled())
        return;
    rows_[axis].motor->setCurrentIndex(motorType - 1);
    pageAxis_ = axis;
    setEnabled(false);
    if (motorType == 1)
        frmOffSetup2::Open(axis);
    else
        frmOffSetup3::Open(axis);
}

void frmOffSetup1::pageDone(int axis, int motorType)
{
    setEnabled(true);
    rows_.markType(axis, motorType);
    pageAxis_ = -1;
    raise();
}

// chooseMotor has already moved the list to the new type, so the row is marked again with the type
// the table holds. With pageAxis_ at -1 no row is touched.
void frmOffSetup1::pageClosed()
{
    setEnabled(true);
    if (pageAxis_ >= 0)
        rows_.markType(pageAxis_, AxisSetup().AxisMotorType[pageAxis_]);
    pageAxis_ = -1;
    raise();
}

void frmOffSetup1::storeSetup()
{
    PerAxis<OfflinePageRow> page;
    for (int axis = 0; axis < AxisRowCount; ++axis)
        page[axis] = {rows_[axis].scale->text(), rows_.markedType(axis), rows_[axis].name->text()};
    StoreOfflinePage(page, App().MaxAxisIndex, AxisSetup());
}

// Nothing is stored and the page stays open if a scale is refused. The unit codes go into the
// table before storeSetup hands that table on.
void frmOffSetup1::btnBack_Click()
{
    if (!rows_.scalesAccepted(App().MaxAxisIndex))
        return;
    AxisSetupTable& t = AxisSetup();
    for (int axis = 0; axis <= App().MaxAxisIndex; ++axis) {
        const AxisRow& row = rows_[axis];
        // A row with a name gets -1, a row without one its list entry: name "in" gives -1, an
        // empty name with entry 4 selected gives 4.
        t.AxisUnitCode[axis] = int16_t(row.name->text().isEmpty() ? row.unit->currentIndex() : -1);
        t.PrevAxisUnitCode[axis] = t.AxisUnitCode[axis];
    }
    t.OffSetupFresh = -1;
    storeSetup();
    close();
}

// The page is stored before the file is asked for, so cancelling the chooser keeps the values in
// the table and leaves the page open. CfgFileMode must be 1 by the time btnOK_Click1 runs, or that
// returns without writing.
void frmOffSetup1::btnSave_Click()
{
    if (!rows_.scalesAccepted(App().MaxAxisIndex))
        return;
    storeSetup();
    SetupPages().CfgFileMode = 1;
    const QString name = ChooseSetupFileToSave(this);
    if (name.isEmpty())
        return;
    ProgFiles().DialogPath = name;
    btnOK_Click1(name);
}

void frmOffSetup1::btnOK_Click1(const QString& fname)
{
    if (SetupPages().CfgFileMode != 1)
        return;
    if (!SaveSetupFile(fname, SetupFileRecordOf(AxisSetup(), App().MaxAxisIndex)))
        MsgBox("Cannot write file " + fname + " !!!", MsgButtons::Ok, MsgIcon::Exclamation, "Setup Message");
}

void frmOffSetup1::closeEvent(QCloseEvent* event)
{
    ClearEditModes();
    // There may be no frame loaded, and then there is no Open button to enable.
    if (Frame* frame = LoadedFrame())
        frame->ToolbarButtonOf(ToolbarButton::Open)->setEnabled(true);
    Unloaded();
    KeepToolInSight();
    event->accept();
}

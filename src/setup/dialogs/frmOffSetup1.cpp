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
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupFileChooser.h"
#include "setup/dialogs/SetupWindowParts.h"
#include "setup/dialogs/frmOffSetup2.h"
#include "setup/dialogs/frmOffSetup3.h"

#include <QCloseEvent>
#include <QComboBox>
#include <QGridLayout>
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
    auto* signal = new QGroupBox("Signal Type", this);
    auto* signalRows = new QGridLayout(signal);
    auto* scaling = new QGroupBox("Scaling", this);
    auto* scalingRows = new QGridLayout(scaling);
    auto* units = new QGroupBox(" User Unit ", this);
    auto* unitRows = new QGridLayout(units);
    unitRows->addWidget(new QLabel("From List", units), 0, 1);
    unitRows->addWidget(new QLabel("Define", units), 0, 2);
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        Row& row = rows_[axis];
        row.motorLetter = RowLetter(signal, "LblMotor", axis);
        row.motor = new QComboBox(signal);
        row.motor->setObjectName(Indexed("ComboMotor", axis));
        row.servo = new ClickLabel(Indexed("lblServo", axis), "Analog", signal);
        row.stepper = new ClickLabel(Indexed("lblStepper", axis), "Step/Dir.", signal);
        signalRows->addWidget(row.motorLetter, axis, 0);
        signalRows->addWidget(row.motor, axis, 1);
        signalRows->addWidget(row.servo, axis, 2);
        signalRows->addWidget(row.stepper, axis, 3);
        connect(row.motor, &QComboBox::activated, this, [this, axis](int index) { chooseMotor(axis, index + 1); });
        connect(row.servo, &ClickLabel::clicked, this, [this, axis] { chooseMotor(axis, 1); });
        connect(row.stepper, &ClickLabel::clicked, this, [this, axis] { chooseMotor(axis, 2); });

        row.scaleLetter = RowLetter(scaling, "LblScale", axis);
        row.scale = new QLineEdit(scaling);
        row.scale->setObjectName(Indexed("txtScale", axis));
        row.scale->setFixedWidth(48);
        row.pulses = new QLabel("Pulses/Unit", scaling);
        row.pulses->setObjectName(Indexed("LblCount", axis));
        scalingRows->addWidget(row.scaleLetter, axis, 0);
        scalingRows->addWidget(row.scale, axis, 1);
        scalingRows->addWidget(row.pulses, axis, 2);
        connect(row.scale, &QLineEdit::textChanged, this, [this, axis] { txtScale_Change(axis); });

        row.unitLetter = RowLetter(units, "LblUnit", axis);
        row.unit = new QComboBox(units);
        row.unit->setObjectName(Indexed("scaleUnit", axis));
        row.name = new QLineEdit("in", units);
        row.name->setObjectName(Indexed("txtUnit", axis));
        row.name->setMaxLength(3);
        row.name->setFixedWidth(36);
        unitRows->addWidget(row.unitLetter, axis + 1, 0);
        unitRows->addWidget(row.unit, axis + 1, 1);
        unitRows->addWidget(row.name, axis + 1, 2);
        connect(row.unit, &QComboBox::activated, this, [this, axis](int index) { scaleUnit_Click(axis, index); });
        connect(row.name, &QLineEdit::textChanged, this, [this, axis] { txtUnit_Change(axis); });
    }
    frames->addWidget(signal);
    frames->addWidget(scaling);
    frames->addWidget(units);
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
    PageReady = false;
    AxisSetupTable& t = AxisSetup();
    const int maxAxis = App().MaxAxisIndex;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        Row& row = rows_[axis];
        if (axis > maxAxis) {
            row.servo->setEnabled(false);
            row.stepper->setEnabled(false);
            continue;
        }
        row.motor->addItems({" Servo", " Stepper"});
        row.scale->setText(ScaleNumberText(t.SetupScale[axis]));
        markType(axis, t.AxisMotorType[axis]);
        row.unit->addItems({"inch", "foot", "mm", "cm", "count"});
        row.name->setText(t.AxisUserUnit[axis]);
        txtUnit_Change(axis);
        const int code = t.AxisUnitCode[axis];
        row.unit->setCurrentIndex(code >= 0 && code <= 4 ? code : -1);
        if (code >= 0 && code <= 4)
            scaleUnit_Click(axis, code);
    }
    PageReady = true;
    SetupPages().CfgFileMode = 0;
}

void frmOffSetup1::updateScale()
{
    const int maxAxis = App().MaxAxisIndex;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        Row& row = rows_[axis];
        const bool inUse = axis <= maxAxis;
        const bool count = inUse && AxisSetup().AxisUnitCode[axis] == 4;
        SetEnabled({row.motorLetter, row.unitLetter, row.unit, row.name}, inUse);
        SetEnabled({row.scaleLetter, row.scale, row.pulses}, inUse && !count);
        if (inUse && !row.name->text().isEmpty())
            row.unit->setEnabled(false);
    }
}

void frmOffSetup1::markType(int axis, int motorType)
{
    const Row& row = rows_[axis];
    MarkMotorType(row.servo, row.stepper, row.motor, motorType);
}

void frmOffSetup1::scaleUnit_Click(int axis, int index)
{
    Row& row = rows_[axis];
    AxisSetupTable& t = AxisSetup();
    if (PageReady)
        row.name->setEnabled(true);
    const int16_t code = t.AxisUserUnitSet[axis] == -1 ? int16_t(-1) : int16_t(index);
    t.AxisUnitCode[axis] = code;
    writeEntry(AxisUnitEntry(axis), QString::number(code));
    const bool count = code == 4;
    if (count && row.beforeCount.isNull()) {
        row.beforeCount = row.scale->text();
        row.scale->setText(QStringLiteral("1"));
    } else if (!count && !row.beforeCount.isNull()) {
        row.scale->setText(row.beforeCount);
        row.beforeCount = QString();
    }
    SetEnabled({row.scaleLetter, row.scale, row.pulses}, !count);
}

void frmOffSetup1::txtUnit_Change(int axis)
{
    Row& row = rows_[axis];
    writeEntry(AxisUserUnitEntry(axis), TakeUnitName(row.name, row.unit, AxisSetup().AxisUserUnitSet[axis]));
}

void frmOffSetup1::txtScale_Change(int axis)
{
    // The entry keeps the last scale that is a number above 0.
    const QString text = rows_[axis].scale->text();
    if (IsWholePositiveNumber(text))
        writeEntry(AxisScaleEntry(axis), text);
}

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
    markType(axis, motorType);
    pageAxis_ = -1;
    raise();
}

void frmOffSetup1::pageClosed()
{
    setEnabled(true);
    if (pageAxis_ >= 0)
        markType(pageAxis_, AxisSetup().AxisMotorType[pageAxis_]);
    pageAxis_ = -1;
    raise();
}

bool frmOffSetup1::scalesAccepted()
{
    PerAxis<QLineEdit*> boxes;
    for (int axis = 0; axis < AxisRowCount; ++axis)
        boxes[axis] = rows_[axis].scale;
    return ScalesAccepted(boxes, App().MaxAxisIndex);
}

void frmOffSetup1::storeSetup()
{
    PerAxis<OfflinePageRow> page;
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        const Row& row = rows_[axis];
        page[axis] = {row.scale->text(), MarkedMotorType(row.servo, row.stepper), row.name->text()};
    }
    StoreOfflinePage(page, App().MaxAxisIndex, AxisSetup());
}

void frmOffSetup1::btnBack_Click()
{
    if (!scalesAccepted())
        return;
    AxisSetupTable& t = AxisSetup();
    for (int axis = 0; axis <= App().MaxAxisIndex; ++axis) {
        const Row& row = rows_[axis];
        t.AxisUnitCode[axis] = int16_t(row.name->text().isEmpty() ? row.unit->currentIndex() : -1);
        t.PrevAxisUnitCode[axis] = t.AxisUnitCode[axis];
    }
    t.OffSetupFresh = -1;
    storeSetup();
    close();
}

void frmOffSetup1::btnSave_Click()
{
    if (!scalesAccepted())
        return;
    storeSetup();
    SetupPages().CfgFileMode = 1;
    const QString name = WithSetupExtension(SetupFiles().saveFileName(this));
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
    if (Frame* frame = LoadedFrame())
        frame->ToolbarButtonOf(ToolbarButton::Open)->setEnabled(true);
    Unloaded();
    event->accept();
}

/*
 * Edits the set-up of a connected controller and sends it there, burns it into EEPROM, or saves
 * and loads it as a file. Each of these but loading first checks the scales and moves them and the
 * typed unit names into the shared set-up table, from which the commands or the file record are
 * built. SetupBurnt lets DONE skip the sending until something changes again. While streaming_ is
 * set the page refuses to close and its actions do nothing, because events can still arrive during
 * a transfer. Motor pages disable this page until pageDone or pageClosed.
 */
#include "setup/dialogs/frmSetup1.h"

#include "core/help/CenterForm.h"
#include "core/help/Help.h"
#include "core/link/EndProgram.h"
#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/platform/Wait.h"
#include "core/shell/ClickLabel.h"
#include "core/shell/Frame.h"
#include "core/shell/WindowRegistry.h"
#include "core/state/AppState.h"
#include "program/files/ProgramFilesState.h"
#include "setup/AxisSetupRules.h"
#include "setup/ScaleBox.h"
#include "setup/SetupDownload.h"
#include "setup/SetupFile.h"
#include "setup/SetupPagesState.h"
#include "setup/dialogs/AxisRows.h"
#include "setup/dialogs/PageUnload.h"
#include "setup/dialogs/SetupFileChooser.h"
#include "setup/dialogs/frmSetup2.h"
#include "setup/dialogs/frmSetup3.h"
#include "tools/state/ToolsState.h"

#include <QApplication>
#include <QCloseEvent>
#include <QComboBox>
#include <QFile>
#include <QGridLayout>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QMdiSubWindow>
#include <QPushButton>
#include <QVBoxLayout>

namespace {

const QString kTitle = QStringLiteral("Setup Message");
// Each progress step adds three characters: 23 steps make 69, the 24th makes 72 and empties the
// box.
constexpr qsizetype kProgressLimit = 71;

void setupMessage(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Exclamation, kTitle);
}

} // namespace

QWidget* frmSetup1::Show()
{
    frmSetup1* page = Loaded();
    if (!page) {
        page = Get();
        page->addToFrame();
        page->Form_Load();
    }
    page->showInFrame();
    return page;
}

// Closing first makes Show build a new page, filled from the table as it is now; an open page
// would only be shown again with its old rows. Inside the frame it is the surrounding sub window
// that has to close.
QWidget* frmSetup1::ShowFresh()
{
    if (frmSetup1* open = Loaded()) {
        if (QMdiSubWindow* window = open->frameWindow())
            window->close();
        else
            open->close();
    }
    return Show();
}

frmSetup1::frmSetup1()
    : FrameChild("frmSetup1", "Online Setup - Configure")
{
    buildWindow();
}

void frmSetup1::buildWindow()
{
    auto* outer = new QVBoxLayout(this);
    outer->setContentsMargins(0, 0, 0, 0);
    auto* body = new QWidget(this);
    body->setFixedSize(TwipsToPixels(6945), TwipsToPixels(4320));
    outer->addWidget(body);
    auto* grid = new QGridLayout(body);

    const AxisRowFrames frames = rows_.build(
        body, {"lblScale", "txtScaleOn", "lblPulses", "lblType", "lblUnit", "scaleUnitOn", "txtUnitOn", false});
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        const AxisRow& row = rows_[axis];
        // textEdited comes only from typing, so scales set by code do not count as a change.
        connect(row.scale, &QLineEdit::textEdited, this, &frmSetup1::changed);
        connect(row.servo, &ClickLabel::clicked, this, [this, axis] { typeLabel_Click(axis, 1); });
        connect(row.stepper, &ClickLabel::clicked, this, [this, axis] { typeLabel_Click(axis, 2); });
        // The filter notes key presses in the name box, which is how txtUnitOn_Change knows typed
        // text from text set by code.
        row.name->installEventFilter(this);
        connect(row.unit, &QComboBox::activated, this, [this, axis](int index) {
            scaleUnitOn_Click(axis, index);
            changed();
        });
        connect(row.name, &QLineEdit::textChanged, this, [this, axis] { txtUnitOn_Change(axis); });
    }
    grid->addWidget(frames.scaling, 0, 0);
    grid->addWidget(frames.signal, 0, 1);
    grid->addWidget(frames.units, 0, 2);

    auto button = [this, body](const char* name, const char* caption, void (frmSetup1::*click)()) {
        auto* b = new QPushButton(caption, body);
        b->setObjectName(name);
        b->setAutoDefault(false);
        if (click)
            connect(b, &QPushButton::clicked, this, click);
        return b;
    };
    auto* files = new QVBoxLayout;
    files->addWidget(button("btnLoad", "&Load Setup Parameters From File", &frmSetup1::btnLoad_Click));
    files->addWidget(button("btnSavFile", "&Save Setup Parameters To File", &frmSetup1::btnSavFile_Click));
    files->addWidget(button("btnSaveBurn", "Write Setup Parameters to &EEPROM", &frmSetup1::btnSaveBurn_Click));
    auto* closing = new QVBoxLayout;
    QPushButton* selectAxes = button("Command2", "SELECT AXES", nullptr);
    connect(selectAxes, &QPushButton::clicked, this, [this] {
        frameWindow()->close();
        OpenWindow("frmSetup");
    });
    closing->addWidget(selectAxes);
    // Despite its object name this is the cancel button: it closes the page and sends nothing.
    QPushButton* cancel = button("btnHelp", "&CANCEL", nullptr);
    connect(cancel, &QPushButton::clicked, this, [this] { frameWindow()->close(); });
    closing->addWidget(cancel);
    closing->addWidget(button("btnDone", "&DONE", &frmSetup1::btnDone_Click));
    grid->addLayout(files, 1, 0, 1, 2);
    grid->addLayout(closing, 1, 2);

    txtProgress_ = new QLineEdit(body);
    txtProgress_->setObjectName("txtProgress");
    txtProgress_->setReadOnly(true);
    txtProgress_->hide();
    grid->addWidget(txtProgress_, 2, 0, 1, 3);
}

void frmSetup1::Form_Load()
{
    StopDisplayTimer();
    CenterForm(this);
    updateScale();
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        if (!rows_.load(axis, App().MaxAxisIndex))
            continue;
        // Selecting a list entry by code sends no activated signal, so the handler is called
        // directly to bring unit and scale into line.
        if (const std::optional<int> code = rows_.listedUnit(axis))
            scaleUnitOn_Click(axis, *code);
    }
    Tools().ClearTerm = -1;
    SetupPages().CfgFileMode = 0;
    // A new page starts as not burnt, so its first DONE sends the set-up even when nothing was
    // edited.
    SetupBurnt = false;
    // Set only after the rows are filled, since scaleUnitOn_Click hands it to takeUnit.
    SetupReady = true;
    EnableSaveAndOpen();
    App().ActiveFormName = "frmSetup1";
}

void frmSetup1::Form_Activate()
{
    App().ActiveFormName = "frmSetup1";
    InitHelp(this);
}

void frmSetup1::updateScale()
{
    const int maxAxis = App().MaxAxisIndex;
    rows_.enable(maxAxis, true);
    for (int axis = 0; axis < AxisRowCount; ++axis)
        if (axis <= maxAxis)
            rows_[axis].scale->setText(scaleText(axis, AxisSetup().AxisUnitCode[axis]));
}

// The count unit, code 4, shows "1" whatever the table's scale is. SetupScale is not touched here,
// so another unit chosen before the next updatePOS brings the old number back.
QString frmSetup1::scaleText(int axis, int unitCode)
{
    return unitCode == 4 ? QStringLiteral("1") : ScaleNumberText(AxisSetup().SetupScale[axis]);
}

void frmSetup1::scaleUnitOn_Click(int axis, int index)
{
    const int16_t code = rows_.takeUnit(axis, index, SetupReady);
    AxisSetupTable& t = AxisSetup();
    // Picking the unit that was in force before leaves the factor alone.
    if (code != t.PrevAxisUnitCode[axis])
        UpdateUnitFactor(axis, code);
    rows_[axis].scale->setText(scaleText(axis, code));
}

// Runs for text set by code as well; only after a key press does the name go into the table and
// count as a change. The flag is cleared so that the next change needs its own key press.
void frmSetup1::txtUnitOn_Change(int axis)
{
    rows_.takeName(axis);
    if (UnitTyped) {
        AxisSetup().AxisUserUnit[axis] = rows_[axis].name->text();
        UnitTyped = false;
        changed();
    }
}

// The key is only noted and then passed on, so the box still receives it.
bool frmSetup1::eventFilter(QObject* watched, QEvent* event)
{
    if (event->type() == QEvent::KeyPress)
        for (int axis = 0; axis < AxisRowCount; ++axis)
            if (watched == rows_[axis].name)
                UnitTyped = true;
    return FrameChild::eventFilter(watched, event);
}

// Enter that no child widget has taken acts as a click on DONE.
void frmSetup1::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        btnDone_Click();
        return;
    }
    FrameChild::keyPressEvent(event);
}

// Any edit makes the controller's copy out of date, so the next Done sends the commands again.
void frmSetup1::changed()
{
    SetupBurnt = false;
}

void frmSetup1::typeLabel_Click(int axis, int motorType)
{
    if (streaming_)
        return;
    AppState& app = App();
    app.ToolbarBusy = -1;
    AxisSetup().SetupAxis = int16_t(axis);
    // Stays disabled until pageDone or pageClosed, so only one motor page can be started from here
    // at a time.
    setEnabled(false);
    if (motorType == 1)
        frmSetup2::Open(axis);
    else
        frmSetup3::Open(axis);
    app.ToolbarBusy = 0;
}

void frmSetup1::pageDone(int axis, int motorType)
{
    // Must come before Done: a child of a disabled widget counts as disabled itself, and
    // deriveMotorTypes skips rows whose servo label is disabled. The new type is likewise marked
    // before Done reads it, and changed makes sure Done really sends.
    setEnabled(true);
    rows_.markType(axis, motorType);
    changed();
    Done();
}

void frmSetup1::pageClosed()
{
    setEnabled(true);
}

// All scales are checked before the first one is stored, so a refused scale leaves the table as it
// was. The check is also what allows ScaleFromBox's result to be used without a test.
bool frmSetup1::updatePOS()
{
    const int maxAxis = App().MaxAxisIndex;
    if (!rows_.scalesAccepted(maxAxis))
        return false;
    for (int axis = 0; axis <= maxAxis; ++axis)
        AxisSetup().SetupScale[axis] = *ScaleFromBox(rows_[axis].scale->text());
    return true;
}

// A typed name replaces the listed unit, which is why the code becomes -1; an empty name leaves
// the axis' entries alone. Only Done passes true and so marks the name as set; burning and saving
// a file do not.
void frmSetup1::takeNames(bool markSet)
{
    AxisSetupTable& t = AxisSetup();
    for (int axis = 0; axis <= App().MaxAxisIndex; ++axis) {
        const QString name = rows_[axis].name->text();
        if (name.isEmpty())
            continue;
        t.AxisUserUnit[axis] = name;
        t.AxisUnitCode[axis] = -1;
        if (markSet)
            t.AxisUserUnitSet[axis] = -1;
    }
}

void frmSetup1::deriveMotorTypes()
{
    AxisSetupTable& t = AxisSetup();
    for (int axis = 0; axis < AxisRowCount; ++axis) {
        // The servo label is enabled only for a row in use, so other axes keep their type. A row
        // with no mark gives 0 and keeps its type too.
        if (!rows_[axis].servo->isEnabled())
            continue;
        if (const int marked = rows_.markedType(axis))
            t.AxisMotorType[axis] = int16_t(marked);
    }
}

// Blocks input to the frame as well as this page's own actions. Each call needs its endStream, or
// the frame stays blocked and the page cannot close.
bool frmSetup1::startStream()
{
    if (streaming_)
        return false;
    streaming_ = true;
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(true);
    return true;
}

void frmSetup1::endStream()
{
    if (Frame* frame = LoadedFrame())
        frame->SetInputBlocked(false);
    streaming_ = false;
}

// False means the page must stay open: a transfer is running, a scale was refused or the
// controller did not accept the commands. Names and motor types go into the table before the
// command list is built from it.
bool frmSetup1::Done()
{
    if (streaming_)
        return false;
    if (!updatePOS())
        return false;
    takeNames(true);
    if (!SetupBurnt) {
        deriveMotorTypes();
        const QStringList commands = SetupDownloadCommands(AxisSetup(), App().MaxAxisIndex);
        startStream();
        const SetupStreamResult result = SendSetupCommands(commands, SetupPages().timing);
        // Ends the block before a message is shown, so the user can answer it.
        endStream();
        if (result.end != SetupStreamEnd::Accepted) {
            setupMessage(SetupStreamMessage(result));
            return false;
        }
    }
    Tools().ClearTerm = -1;
    return true;
}

void frmSetup1::btnDone_Click()
{
    if (streaming_ || !isEnabled() || !Done())
        return;
    // SleepPumping handles events while it waits, so the flag keeps a second DONE or a close out
    // meanwhile. It must be cleared before the close below, which closeEvent would otherwise
    // refuse.
    streaming_ = true;
    SleepPumping(int(SetupPages().afterDone.count()));
    streaming_ = false;
    frameWindow()->close();
}

void frmSetup1::progressStep()
{
    txtProgress_->setText(txtProgress_->text() + "|||");
    // Lets the box repaint in the middle of the transfer. Other events are handled here too, which
    // is why the actions test streaming_.
    QApplication::processEvents();
    if (txtProgress_->text().size() >= kProgressLimit)
        txtProgress_->clear();
}

// Unlike Done this sends the set-up even when SetupBurnt is true, and then has it written to
// EEPROM. SetupBurnt becomes true only on full success; the other results leave it as it was.
void frmSetup1::btnSaveBurn_Click()
{
    if (streaming_ || !updatePOS())
        return;
    if (Tools().TerminalActive == -1)
        StopTermTimer();
    txtProgress_->raise();
    txtProgress_->clear();
    txtProgress_->show();
    takeNames(false);
    deriveMotorTypes();
    const QStringList commands = SetupDownloadCommands(AxisSetup(), App().MaxAxisIndex);
    startStream();
    const BurnResult result = BurnSetup(commands, SetupPages().timing, [this] { progressStep(); });
    endStream();
    switch (result.end) {
    case BurnEnd::DownloadFailed:
        setupMessage(SetupStreamMessage(result.download));
        break;
    case BurnEnd::ParametersSilent:
        if (MsgBox("Error: Controller does not respond after writing parameters to EEPROM !!! Exit program ?",
                   MsgButtons::YesNo, MsgIcon::Exclamation)
            == MsgResult::Yes) {
            EndProgram();
            // Leaves at once, without touching the page again after the program has been told to
            // end.
            return;
        }
        break;
    case BurnEnd::VariablesSilent:
        MsgBox("Error: Controller does not respond after writing variables to EEPROM !!!", MsgButtons::Ok,
               MsgIcon::Exclamation);
        break;
    case BurnEnd::Burnt:
        MsgBox("Controller parameters have been saved in non-volatile EEPROM !!!", MsgButtons::Ok,
               MsgIcon::Information);
        Tools().ClearTerm = -1;
        SetupBurnt = true;
        break;
    }
    txtProgress_->hide();
}

void frmSetup1::btnSavFile_Click()
{
    if (streaming_ || !updatePOS())
        return;
    AxisSetupTable& t = AxisSetup();
    // takeNames skips empty name boxes, so without this clearing a name the user has deleted would
    // still go into the file.
    for (int axis = 0; axis <= App().MaxAxisIndex; ++axis)
        t.AxisUserUnit[axis].clear();
    takeNames(false);
    SetupPages().CfgFileMode = 1;
    const QString name = ChooseSetupFileToSave(this);
    if (!name.isEmpty()) {
        ProgFiles().DialogPath = name;
        btnOK_Click1(name);
    }
    App().FormHandover = -1;
}

void frmSetup1::btnLoad_Click()
{
    if (streaming_)
        return;
    // btnOK_Click1 serves saving and loading alike and chooses by this mode, so it is set before
    // the call: 1 saves, 2 loads.
    SetupPages().CfgFileMode = 2;
    const QString name = ChooseSetupFileToOpen(this);
    App().FormHandover = -1;
    if (!name.isEmpty())
        btnOK_Click1(name);
}

void frmSetup1::btnOK_Click1(const QString& path)
{
    if (path.isEmpty()) {
        MsgBox("Please specify filename first!", MsgButtons::Ok, MsgIcon::Information);
        return;
    }
    ProgFiles().DialogPath = path;
    AppState& app = App();
    if (SetupPages().CfgFileMode == 1) {
        if (!SaveSetupFile(path, SetupFileRecordOf(AxisSetup(), app.MaxAxisIndex)))
            setupMessage("Cannot write file " + path + " !!!");
        return;
    }
    if (SetupPages().CfgFileMode != 2)
        return;
    QFile file(path);
    constexpr qint64 kLargestSetupFile = 64 * 1024;
    // At most 64 KB (65536 bytes) are read, however large the file is. One that cannot be opened
    // is passed on as empty bytes.
    const QByteArray bytes = file.open(QIODevice::ReadOnly) ? file.read(kLargestSetupFile) : QByteArray();
    const std::optional<SetupFileRecord> record = ReadSetupFile(bytes);
    if (!record) {
        setupMessage("Unreadable setup file !!!");
        return;
    }
    // Tested before the table changes, so a refused file leaves the set-up alone. With a 2-axis
    // controller, a file for four axes has index 3, and 3 > 1 is refused. Offline there is no
    // count to compare with.
    if (app.Offline == 0 && record->maxAxisIndex > app.AxisCount - 1) {
        setupMessage(SetupFileAxisCountMessage(record->maxAxisIndex, app.AxisCount));
        return;
    }
    AxisSetupTable& t = AxisSetup();
    ApplySetupFileRecord(*record, t);
    app.MaxAxisIndex = record->maxAxisIndex;
    for (int axis = 0; axis <= app.MaxAxisIndex; ++axis)
        t.CntlrScale[axis] = t.SetupScale[axis];
    // Closes this very page and opens a new one from the loaded table, so it has to stay the last
    // step.
    ShowFresh();
}

void frmSetup1::closeEvent(QCloseEvent* event)
{
    // The transfer runs inside this page's own methods, which go on using its widgets afterwards,
    // so a close is refused until it ends.
    if (streaming_) {
        event->ignore();
        return;
    }
    ClearEditModes();
    Unloaded();
    event->accept();
}

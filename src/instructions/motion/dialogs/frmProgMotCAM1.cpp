/*
 * Collects a CAM definition and turns it into statement rows. Master, cycle, offset and point
 * count are read from the widgets; slave letters, net change per axis and the table come from the
 * run's shared CAM state, which the CAM chooser and the table window also use. A master change
 * refreshes the slave boxes, which in turn rebuild the slave letters and the three net-change
 * rows. DONE gathers both parts into one Definition, checks it and builds the rows; setDefinition
 * takes the opposite way for a statement opened from the list.
 */
#include "instructions/motion/dialogs/frmProgMotCAM1.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/AxisMoveText.h"
#include "instructions/motion/CamState.h"
#include "instructions/motion/MotionText.h"
#include "instructions/motion/dialogs/frmProgCAMdat.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>
#include <QRegularExpression>

using namespace CamDefinition;

namespace {

const QString PointsRange = QStringLiteral("Number of ECAM data out of range [0-256] !!!");

// Highest usable axis index, held to 0-3 so that it can index the four check boxes: 5 gives 3, and
// a negative value still leaves axis 0.
int maxAxis()
{
    return qBound(0, App().MaxAxisIndex, 3);
}

}  // namespace

frmProgMotCAM1::frmProgMotCAM1(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotCAM1"), QStringLiteral("Define Electronic CAM"), {6504, 3804},
                          QStringLiteral("Define Electronic CAM - Message"), model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define &ECAM"), {120, 60, 4980, 3660});
    comboMaster_ = addMasterChooser(
        frame, addLabel(QStringLiteral("Label1(0)"), QStringLiteral("Master Axis"), 120, 330, 1200, 255, frame),
        {1380, 300, 900, 315});
    connect(comboMaster_, &QComboBox::activated, this, &frmProgMotCAM1::comboMaster_Click);

    QGroupBox* slaveFrame = addFrame(QStringLiteral("Frame2"), QStringLiteral(" Sla&ve Axis "),
                                     {120, 720, 4740, 600}, frame);
    std::vector<QRect> places;
    for (int axis = 0; axis < 4; ++axis)
        places.push_back({120 + axis * 1140, 270, 900, 255});
    checkSlave_ = addCheckBoxes(slaveFrame, QStringLiteral("checkSlave"),
                                {QStringLiteral("  X"), QStringLiteral("  Y"), QStringLiteral("  Z"),
                                 QStringLiteral(" W")},
                                places);
    for (QCheckBox* box : checkSlave_)
        connect(box, &QCheckBox::clicked, this, &frmProgMotCAM1::checkSlave_Click);

    const auto valueBox = [&](const QString& name, QRect at) {
        auto* box = new ValueBox(name, frame);
        PlaceTwips(box, at.x(), at.y(), at.width(), at.height());
        box->setRule(&InputFilter::WithoutControlCharacters);
        box->setText(QStringLiteral("0"));
        return box;
    };
    addLabel(QStringLiteral("Label1(1)"), QStringLiteral("Master Cycle"), 120, 1440, 2280, 255, frame);
    addLabel(QStringLiteral("Label1(2)"), QStringLiteral("Master Position Offset"), 2520, 1440, 2340, 255, frame);
    txtCM_ = valueBox(QStringLiteral("txtCM"), {120, 1710, 1260, 315});
    // Units 0 and 4 belong to the master's cycle and offset; 1 to 3 go with net-change rows 0 to
    // 2, hence the k + 1 below.
    unitLbl_[0] = addLabel(QStringLiteral("unitLbl(0)"), QString(), 1440, 1740, 840, 255, frame);
    txtOffset_ = valueBox(QStringLiteral("txtOffset"), {2520, 1710, 1260, 315});
    unitLbl_[4] = addLabel(QStringLiteral("unitLbl(4)"), QString(), 3840, 1740, 840, 255, frame);

    QLabel* changeCaption = addLabel(QStringLiteral("Label1(3)"), QStringLiteral("Net Change of Slave in One Cycle"),
                                     120, 2100, 2340, 450, frame);
    changeCaption->setWordWrap(true);
    // Three rows are enough for four axes, since the master can't be its own slave.
    for (int k = 0; k < 3; ++k) {
        const int top = 2580 + k * 360;
        slaveName_[std::size_t(k)] = addLabel(QStringLiteral("slaveName(%1)").arg(k), QString(), 120, top + 30, 1020,
                                              255, frame);
        ValueBox* box = valueBox(QStringLiteral("txtCS(%1)").arg(k), {1200, top, 900, 315});
        box->clear();
        box->setEnabled(false);
        connect(box, &QLineEdit::editingFinished, this, [this, k] { storeChange(k); });
        txtCS_[std::size_t(k)] = box;
        unitLbl_[std::size_t(k) + 1] = addLabel(QStringLiteral("unitLbl(%1)").arg(k + 1), QString(), 2160, top + 30,
                                                360, 255, frame);
    }

    addLabel(QStringLiteral("Label1(4)"), QStringLiteral("Number of ECAM Data"), 2640, 2100, 2220, 255, frame);
    txtNumData_ = valueBox(QStringLiteral("txtNumData"), {2640, 2400, 1020, 315});
    // An empty box passes, and so does 256; 257 or "12a" brings up the message and becomes 0.
    txtNumData_->setRule([this](const QString& text) {
        static const QRegularExpression whole(QStringLiteral("^[0-9]+$"));
        const QString clean = InputFilter::WithoutControlCharacters(text);
        if (clean.isEmpty() || (whole.match(clean).hasMatch() && Basic::Val(clean) <= 256))
            return clean;
        message(PointsRange);
        return QStringLiteral("0");
    });
    addLabel(QStringLiteral("Label1(5)"), QStringLiteral("Points"), 3720, 2430, 900, 255, frame);
    auto* btnData = new QPushButton(QStringLiteral("EDIT ECAM DATA "), frame);
    btnData->setObjectName(QStringLiteral("btnData"));
    PlaceTwips(btnData, 2640, 2940, 2220, 375);
    connect(btnData, &QPushButton::clicked, this, &frmProgMotCAM1::btnData_Click);

    addButtons({5220, 180}, {0, 480}, {1160, 375});

    // Going down from 3 keeps a removal from shifting the items still to go: with a top index of
    // 1, item 3 goes and then item 2.
    for (int axis = 3; axis > maxAxis(); --axis) {
        comboMaster_->removeItem(axis);
        checkSlave_[std::size_t(axis)]->setEnabled(false);
    }
    comboMaster_->setCurrentIndex(0);
    // setCurrentIndex does not emit activated, so the handler is called by hand to fill the units,
    // the slave boxes and the CAM state.
    comboMaster_Click();
    Cam().CamSlaveChange.fill(QStringLiteral("0"));
}

CamDefinition::Scales frmProgMotCAM1::scales()
{
    return {AxisSetup().SetupScale, AxisSetup().CntlrScale, App().MaxAxisIndex};
}

int frmProgMotCAM1::points() const
{
    return int(Basic::Val(txtNumData_->text()));
}

void frmProgMotCAM1::comboMaster_Click()
{
    const int master = comboMaster_->currentIndex();
    if (master < 0)
        return;
    const QString unit = AxisMoveText::UnitName(master);
    unitLbl_[0]->setText(unit);
    unitLbl_[4]->setText(unit);
    // The master's box is disabled but keeps its tick, and checkSlave_Click skips disabled boxes:
    // a slave made master drops out and returns once another master is chosen. The boxes must
    // therefore be set before that call.
    for (int axis = 0; axis <= maxAxis(); ++axis)
        checkSlave_[std::size_t(axis)]->setEnabled(axis != master);
    checkSlave_Click();
    Cam().CamMasterAxis = MotionText::AxisLetter(master);
}

// Packs the ticked axes into the rows from the top. With master Y and slaves X and Z, CamSlaveAxes
// becomes "XZ", row 0 shows X's net change, row 1 Z's, and row 2 is emptied and disabled. Net
// changes are stored per axis, not per row, so a value follows its axis when rows move up.
void frmProgMotCAM1::checkSlave_Click()
{
    ElectronicCamState& cam = Cam();
    cam.CamSlaveAxes.clear();
    std::size_t row = 0;
    for (int axis = 0; axis < 4; ++axis) {
        QCheckBox* box = checkSlave_[std::size_t(axis)];
        if (!box->isEnabled() || !box->isChecked() || row > 2)
            continue;
        const QString letter = MotionText::AxisLetter(axis);
        cam.CamSlaveAxes += letter;
        txtCS_[row]->setEnabled(true);
        slaveName_[row]->setText(QLatin1String("Slave ") + box->text());
        unitLbl_[row + 1]->setText(AxisMoveText::UnitName(axis));
        txtCS_[row]->setText(cam.CamSlaveChange[std::size_t(axis)]);
        ++row;
    }
    for (; row < 3; ++row) {
        txtCS_[row]->setEnabled(false);
        txtCS_[row]->clear();
        slaveName_[row]->clear();
        unitLbl_[row + 1]->clear();
    }
}

// Finds the axis from the last letter of the row's caption, since a row is not tied to a fixed
// axis. A disabled row is skipped, so its emptied box can't overwrite a stored value.
void frmProgMotCAM1::storeChange(int row)
{
    const QString name = slaveName_[std::size_t(row)]->text();
    const int axis = MotionText::AxisOfLetter(name.right(1));
    if (axis >= 0 && txtCS_[std::size_t(row)]->isEnabled())
        Cam().CamSlaveChange[std::size_t(axis)] = txtCS_[std::size_t(row)]->text();
}

void frmProgMotCAM1::btnData_Click()
{
    if (points() == 0) {
        message(QStringLiteral("No electronic CAM data !!!"));
        return;
    }
    if (Cam().CamSlaveAxes.isEmpty()) {
        message(QStringLiteral("Please specify electronic CAM slave !!!"));
        return;
    }
    // The dialog is disabled while the table window is up, so the points and slaves can't be
    // changed under the table.
    setEnabled(false);
    ShowInstructionDialog(frmProgCAMdat::Fresh(model(), points()));
}

// The order matters: the master comes first because it decides which slave box is enabled, and the
// net changes are stored before checkSlave_Click copies them into the rows. setCurrentIndex and
// setChecked do not emit the signals connected here, so both handlers are called directly.
void frmProgMotCAM1::setDefinition(const Definition& d, const QStringList& rows)
{
    openedRows_ = rows;
    ElectronicCamState& cam = Cam();
    const int master = MotionText::AxisOfLetter(d.master);
    if (master >= 0 && master < comboMaster_->count()) {
        comboMaster_->setCurrentIndex(master);
        comboMaster_Click();
    }
    for (int axis = 0; axis < 4; ++axis) {
        cam.CamSlaveChange[std::size_t(axis)] = d.changes[std::size_t(axis)];
        if (d.slaves.contains(MotionText::AxisLetter(axis)))
            checkSlave_[std::size_t(axis)]->setChecked(true);
    }
    checkSlave_Click();
    txtCM_->setText(d.cycle);
    txtOffset_->setText(d.offset);
    txtNumData_->setText(QString::number(d.points));
    cam.CamTableText = d.table;
    cam.CamTableSlaves = d.tableSlaves;
}

Definition frmProgMotCAM1::currentDefinition()
{
    // A box still being edited may not have emitted editingFinished, so the three rows are stored
    // again before the state is read.
    for (int row = 0; row < 3; ++row)
        storeChange(row);
    const ElectronicCamState& cam = Cam();
    Definition d;
    d.master = comboMaster_->currentText();
    d.slaves = cam.CamSlaveAxes;
    d.cycle = txtCM_->text();
    d.offset = txtOffset_->text();
    d.points = points();
    d.changes = cam.CamSlaveChange;
    d.table = cam.CamTableText;
    d.tableSlaves = cam.CamTableSlaves;
    return d;
}

void frmProgMotCAM1::btnDone_Click()
{
    const Definition d = currentDefinition();
    QStringList rows;
    if (viewCode() && !openedRows_.isEmpty()) {
        // View Code shows what the rebuild makes of the rows as they stand.
        rows = openedRows_;
    } else {
        // On a refusal nothing is written and the dialog stays open for correction.
        if (const std::optional<QString> refusal = Refusal(d)) {
            message(*refusal);
            return;
        }
        for (const QString& row : Rows(d, scales()))
            rows.append(AxisChoice::InForm(row, commented()));
    }
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = 1;
    done.record.StmtText = rows.join(QString());
    done.record.CmdText = Code(rows);
    done.rows = rows;
    done.formName = objectName();
    if (!viewCode() && state().ModifyMode == -1) {
        // The definition may change between its one-row and two-row forms:
        // every row opened is replaced.
        if (!model().ReplaceStatementRows(rows))
            return;
        // ReplaceStatementRows has already put the rows into the list, and RowsPlaced passes that
        // on to finishStatement.
        finishStatement(done, DoneOption::RowsPlaced);
        return;
    }
    finishStatement(done);
}

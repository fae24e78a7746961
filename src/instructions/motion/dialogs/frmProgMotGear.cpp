/*
 * Defines which master drives which slave axes, with a ratio and direction for each slave, and
 * writes this as a two-line statement. The choices depend on each other from left to right: the
 * gearing type resets master and slaves, the master decides which slaves are available, and a
 * slave's tick opens its ratio and direction. Code that fills the dialog must keep to that order.
 * The type and master are kept in GearMasterSource and GearMasterAxis, from which currentGearing()
 * reads them back; DONE checks the result before building the record.
 */
#include "instructions/motion/dialogs/frmProgMotGear.h"

#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/AxisChoice.h"
#include "instructions/motion/MotionText.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QRadioButton>

#include <cmath>

using namespace ElectronicGearing;

namespace {

const QString GearLimit = QStringLiteral("Gear ratio is limited between -127.9999 and 127.9999.");
// A letter's position is the index of its radio button and also the Source value: gearOpt_Click
// stores the letter, and currentGearing finds the position again.
const QStringList SourceLetters = {QString(), QStringLiteral("D"), QStringLiteral("C")};

}  // namespace

frmProgMotGear::frmProgMotGear(ProgramModel& model)
    : AxisStatementDialog(QStringLiteral("frmProgMotGear"), QStringLiteral("Electronic Gearing"), {6504, 4080},
                          QStringLiteral("Electronic Gearing - Message"), model)
{
    QGroupBox* typeFrame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" &Master Gearing Type "),
                                    {120, 60, 2640, 1500});
    const QStringList types = {QStringLiteral("Main Encoder"), QStringLiteral("Auxiliary Encoder"),
                               QStringLiteral("Commanded Position"), QStringLiteral("Vector Motion")};
    for (int i = 0; i < 4; ++i) {
        auto* option = new QRadioButton(types.at(i), typeFrame);
        option->setObjectName(QStringLiteral("gearOpt(%1)").arg(i));
        PlaceTwips(option, 120, 300 + i * 280, 2400, 255);
        gearOpt_[std::size_t(i)] = option;
        if (i < 3)
            connect(option, &QRadioButton::clicked, this, [this, i] { gearOpt_Click(i); });
    }
    // The master-vector picker is not part of the tool.
    gearOpt_[3]->setEnabled(false);
    gearOpt_[0]->setChecked(true);
    addButtons({120, 1800}, {0, 480}, {1455, 375});

    QGroupBox* defineFrame = addFrame(QStringLiteral("Frame2"), QStringLiteral(" Define &Gearing "),
                                      {2880, 60, 3480, 3840});
    comboMaster_ = addMasterChooser(defineFrame, addLabel(QStringLiteral("lblMaster(0)"), QStringLiteral("Master A&xis"),
                                                          120, 330, 1200, 255, defineFrame),
                                    {1440, 270, 900, 315});
    connect(comboMaster_, &QComboBox::activated, this, &frmProgMotGear::comboMaster_Click);

    QGroupBox* slaveFrame = addFrame(QStringLiteral("Frame3"), QStringLiteral(" Sla&ve Axis "),
                                     {120, 720, 3240, 2640}, defineFrame);
    addLabel(QStringLiteral("Label1(0)"), QStringLiteral("Axis"), 120, 300, 840, 255, slaveFrame);
    addLabel(QStringLiteral("Label1(1)"), QStringLiteral("Gear Ratio"), 1080, 300, 1080, 255, slaveFrame);
    addLabel(QStringLiteral("Label1(2)"), QStringLiteral("Direction"), 2280, 300, 840, 255, slaveFrame);
    std::vector<QRect> places;
    // Rows are 480 twips apart. The check boxes start at 690 and are 255 high, the ratio boxes and
    // direction lists start at 660 and are 315 high, so in the first row both are centred at
    // 817.5.
    for (int axis = 0; axis < 4; ++axis)
        places.push_back({120, 690 + axis * 480, 840, 255});
    checkSlave_ = addCheckBoxes(slaveFrame, QStringLiteral("checkSlave"),
                                {QStringLiteral("  X"), QStringLiteral("  Y"), QStringLiteral("  Z"),
                                 QStringLiteral("  W")},
                                places);
    for (int axis = 0; axis < 4; ++axis) {
        // toggled, unlike clicked, also fires when code changes the tick, so setValues gets the
        // ratio and direction enabled without calling the handler.
        connect(checkSlave_[std::size_t(axis)], &QCheckBox::toggled, this, [this, axis] { checkSlave_Click(axis); });
        auto* ratio = new ValueBox(QStringLiteral("txtRatio(%1)").arg(axis), slaveFrame);
        PlaceTwips(ratio, 1080, 660 + axis * 480, 1080, 315);
        ratio->setText(QStringLiteral("0"));
        ratio->setCaretAfterLastNonBlank(true);
        ratio->setCheck([this, axis](const QString& text) { checkRatio(axis, text); });
        // Holds the ratio within the limit: 200 becomes 127.9999 and -130 becomes -127.9999, while
        // 2.5 is kept. Text within the limit loses its control characters and is put in upper
        // case.
        ratio->setRule([](const QString& text) {
            const double value = Basic::Val(text);
            if (std::fabs(value) > 127.9999)
                return value < 0 ? QStringLiteral("-127.9999") : QStringLiteral("127.9999");
            return InputFilter::WithoutControlCharacters(text).toUpper();
        });
        ratio->setEnabled(false);
        txtRatio_[std::size_t(axis)] = ratio;
        auto* direction = new QComboBox(slaveFrame);
        direction->setObjectName(QStringLiteral("dirS(%1)").arg(axis));
        PlaceTwips(direction, 2280, 660 + axis * 480, 840, 315);
        // The index is what counts elsewhere: setValues and currentGearing both take index 1, the
        // minus sign, as reversed.
        direction->addItem(QStringLiteral("+"), 1);
        direction->addItem(QStringLiteral("-"), -1);
        direction->setEnabled(false);
        dirS_[std::size_t(axis)] = direction;
    }
    // Works from the top down so that the lower master items keep their axis number as index. With
    // MaxAxisIndex 1, W goes first and then Z.
    for (int axis = 3; axis > qBound(0, App().MaxAxisIndex, 3); --axis) {
        comboMaster_->removeItem(axis);
        checkSlave_[std::size_t(axis)]->setEnabled(false);
        txtRatio_[std::size_t(axis)]->setEnabled(false);
    }
    // No master is preselected, so DONE can tell that none was chosen.
    comboMaster_->setCurrentIndex(-1);
}

void frmProgMotGear::checkRatio(int, const QString& text)
{
    if (std::fabs(Basic::Val(text)) > 127.9999)
        message(GearLimit);
}

// Which axes may be slaves depends on the type, so a new type starts over with all present axes
// available, none ticked and no master. Ratio and direction are disabled here directly because
// unticking a box that was not ticked emits no signal.
void frmProgMotGear::gearOpt_Click(int index)
{
    GearMasterSource = SourceLetters.value(index);
    for (int axis = 0; axis <= qBound(0, App().MaxAxisIndex, 3); ++axis) {
        checkSlave_[std::size_t(axis)]->setEnabled(true);
        checkSlave_[std::size_t(axis)]->setChecked(false);
        txtRatio_[std::size_t(axis)]->setEnabled(false);
        dirS_[std::size_t(axis)]->setEnabled(false);
    }
    comboMaster_->setEnabled(true);
    comboMaster_->setCurrentIndex(-1);
}

// An axis cannot follow itself unless the master is an auxiliary encoder. With the main encoder
// and master X, slave X is greyed and the other present axes are enabled. A greyed box may keep
// its tick; currentGearing ignores it.
void frmProgMotGear::comboMaster_Click()
{
    const int chosen = comboMaster_->currentIndex();
    const bool auxiliary = gearOpt_[1]->isChecked();
    for (int axis = 0; axis <= qBound(0, App().MaxAxisIndex, 3); ++axis) {
        if (axis != chosen)
            checkSlave_[std::size_t(axis)]->setEnabled(true);
        else if (!auxiliary)
            checkSlave_[std::size_t(axis)]->setEnabled(false);
    }
    if (chosen >= 0)
        GearMasterAxis = MotionText::AxisLetter(chosen);
}

void frmProgMotGear::checkSlave_Click(int axis)
{
    const bool ticked = checkSlave_[std::size_t(axis)]->isChecked();
    txtRatio_[std::size_t(axis)]->setEnabled(ticked);
    dirS_[std::size_t(axis)]->setEnabled(ticked);
}

// Type, master and slaves must be set in this order, because gearOpt_Click clears the master and
// unticks the slaves.
void frmProgMotGear::setValues(const Gearing& gearing)
{
    const int type = int(gearing.source);
    if (type > 0) {
        gearOpt_[std::size_t(type)]->setChecked(true);
        gearOpt_Click(type);
    }
    const int master = MotionText::AxisOfLetter(gearing.master);
    // The list may have been shortened to the axes present; a master outside it is not selected.
    if (master >= 0 && master < comboMaster_->count()) {
        comboMaster_->setCurrentIndex(master);
        comboMaster_Click();
    }
    for (std::size_t axis = 0; axis < 4; ++axis) {
        const Slave& slave = gearing.slaves[axis];
        if (!slave.on)
            continue;
        if (slave.reversed)
            dirS_[axis]->setCurrentIndex(1);
        txtRatio_[axis]->setText(slave.ratio);
        checkSlave_[axis]->setChecked(true);
    }
}

Gearing frmProgMotGear::currentGearing() const
{
    Gearing gearing;
    // A source not found in the list gives -1, which is raised to 0; D gives 1 and C gives 2.
    gearing.source = Source(qBound(0, int(SourceLetters.indexOf(GearMasterSource)), 2));
    gearing.master = GearMasterAxis;
    for (int axis = 0; axis <= qBound(0, App().MaxAxisIndex, 3); ++axis) {
        const QCheckBox* box = checkSlave_[std::size_t(axis)];
        // A slave counts only if its box is enabled too, which drops a tick left on the axis that
        // has since become the master.
        gearing.slaves[std::size_t(axis)] = {box->isEnabled() && box->isChecked(),
                                             dirS_[std::size_t(axis)]->currentIndex() == 1,
                                             txtRatio_[std::size_t(axis)]->text()};
    }
    return gearing;
}

void frmProgMotGear::btnDone_Click()
{
    const Gearing gearing = currentGearing();
    // Viewing code skips the checks and shows the code for the dialog as it stands. Otherwise the
    // first failing check reports and returns, leaving the dialog open for correction.
    if (!viewCode()) {
        if (comboMaster_->currentIndex() < 0 || comboMaster_->currentText().isEmpty()) {
            message(QStringLiteral("Please select master axis !!!"));
            return;
        }
        bool anySlave = false;
        for (std::size_t axis = 0; axis < 4; ++axis) {
            const Slave& slave = gearing.slaves[axis];
            if (!slave.on)
                continue;
            anySlave = true;
            if (!IsRatio(slave.ratio)) {
                message(QStringLiteral("Invalid gear ratio of slave axis %1 !!!").arg(MotionText::AxisLetter(int(axis))));
                return;
            }
        }
        if (!anySlave) {
            message(QStringLiteral("Please select slave axis !!!"));
            return;
        }
    }
    // Both lines are put into the same form, commented or not, before the code is made from them,
    // so text, code and rows agree. NumLines has to match the two rows handed over.
    const QString title = AxisChoice::InForm(TitleRow, commented());
    const QString detail = AxisChoice::InForm(DetailRow(gearing), commented());
    DoneStatement done;
    done.record.InstType = Kind;
    done.record.NumLines = 2;
    done.record.StmtText = title + detail;
    done.record.CmdText = Code(title, detail);
    done.rows = {title, detail};
    done.formName = objectName();
    finishStatement(done);
}

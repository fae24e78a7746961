/*
 * Turns checked output points into two decimal numbers and back, then hands them to the output
 * statement. A click on a box recomputes both texts from the boxes, and Enter in the data text
 * sets the boxes from the number. DONE reads the texts, not the boxes, and stores them in the
 * shared output state. The output dialog then finishes the statement if it is loaded; otherwise
 * that is done here.
 */
#include "instructions/config/dialogs/frmProgCfgSDOP.h"

#include "core/help/Help.h"
#include "core/text/NumberValue.h"
#include "instructions/config/OutputStatement.h"
#include "instructions/config/dialogs/frmProgCfgOP.h"
#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>

#include <cmath>

namespace {

// The Output dialog's help topic: this dialog has none of its own.
constexpr int OutputHelp = 110;

}  // namespace

frmProgCfgSDOP::frmProgCfgSDOP(ProgramModel& model)
    : InstructionDialog(QStringLiteral("frmProgCfgSDOP"), QStringLiteral("frmProgCfgSDOP"), {7524, 6168}, QString(),
                        model)
{
    auto* port = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Output Port "), {120, 60, 7275, 5295});
    // The index is the place in oPort_ and the bit is the number shown, one higher. Places 8 to 23
    // are never filled and stay null, so each loop has to leave them out.
    const auto addBit = [this](int index, int bit, QWidget* parent, int left, int top) {
        auto* box = new QCheckBox(QStringLiteral("Bit %1").arg(bit), parent);
        box->setObjectName(QStringLiteral("oPort(%1)").arg(index));
        PlaceTwips(box, left, top, 825, 315);
        connect(box, &QCheckBox::clicked, this, &frmProgCfgSDOP::oPort_Click);
        oPort_[std::size_t(index)] = box;
    };
    for (int i = 0; i < 8; ++i)
        addBit(i, i + 1, port, 120 + i * 870, 300);
    QLabel* dataCaption = addLabel(QStringLiteral("Label1"), QStringLiteral("Data"), 120, 780, 855, 255, port);
    txtData_ = addValueBox(QStringLiteral("txtData"), dataCaption, {1080, 720, 1455, 315}, port);
    txtData_->installEventFilter(this);

    auto* extended = addFrame(QStringLiteral("Frame2"), QStringLiteral("Extended I/O"), {120, 1200, 7035, 3135}, port);
    const ExtendedIoState& io = ExtendedIo();
    const qint16 directions[] = {io.ExtIOBankDir1, io.ExtIOBankDir2, io.ExtIOBankDir3};
    for (int bank = 0; bank < 3; ++bank) {
        auto* frame = new QGroupBox(extended);
        frame->setObjectName(QStringLiteral("FraBlack%1").arg(bank + 3));
        PlaceTwips(frame, 120, 300 + bank * 930, 6795, 855);
        for (int i = 0; i < 8; ++i)
            addBit(24 + bank * 8 + i, 25 + bank * 8 + i, frame, 120 + i * 830, 300);
        // A bank whose direction is not 1 cannot be clicked, but its boxes can still be set from
        // code and still count in the sum.
        frame->setEnabled(directions[bank] == 1);
    }
    QLabel* extendCaption =
        addLabel(QStringLiteral("Label2"), QStringLiteral("Extended Data"), 120, 4500, 1335, 255, port);
    txtDataExtend_ = addValueBox(QStringLiteral("txtDataExtend"), extendCaption, {1560, 4440, 1935, 315}, port);
    // The cast is unchecked, so both boxes must remain ValueBox objects.
    for (QLineEdit* box : {txtData_, txtDataExtend_})
        static_cast<ValueBox*>(box)->setZeroClearing(false);

    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 1080, 5520, 1695, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 2910, 5520, 1695, 375);
    auto* help = new QPushButton(QStringLiteral("&HELP"), this);
    help->setObjectName(QStringLiteral("btnHelp"));
    PlaceTwips(help, 4740, 5520, 1695, 375);
    connect(help, &QPushButton::clicked, this, [] { HelpContext(OutputHelp); });
}

// Box i adds 2 to the power i: boxes 1 and 3 checked give 1 + 4 = 5. The extended boxes count from
// 0 again, so Bit 25 is worth 1.
void frmProgCfgSDOP::oPort_Click()
{
    qint64 data = 0;
    qint64 extended = 0;
    for (int i = 0; i < 8; ++i)
        if (oPort_[std::size_t(i)]->isChecked())
            data += qint64(1) << i;
    for (int i = 24; i < 48; ++i)
        if (oPort_[std::size_t(i)]->isChecked())
            extended += qint64(1) << (i - 24);
    txtData_->setText(QString::number(data));
    txtDataExtend_->setText(QString::number(extended));
}

// Takes the lowest bit first: 5 checks the first and third box. Bits beyond count are dropped.
// setChecked emits no clicked signal, so the texts are not rewritten from here.
void frmProgCfgSDOP::setBits(int first, int count, qint64 value)
{
    for (int i = 0; i < count; ++i) {
        oPort_[std::size_t(first + i)]->setChecked(value % 2 != 0);
        value /= 2;
    }
}

void frmProgCfgSDOP::txtData_Enter()
{
    const double value = Basic::Val(txtData_->text());
    if (value < 0 || value > 255) {
        MsgBox(QStringLiteral("Data out of range [0-255] !!!"), MsgButtons::Ok, MsgIcon::Information, QString());
        txtData_->clear();
        return;
    }
    // A fraction is cut off, and oPort_Click then writes the whole number back: 12.7 becomes 12.
    setBits(0, 8, qint64(std::floor(value)));
    oPort_Click();
}

// Keeps the texts as they were read instead of recomputing them. Without extended data those boxes
// and their text are left alone.
void frmProgCfgSDOP::fill(const QString& data, const std::optional<QString>& extended)
{
    txtData_->setText(data);
    setBits(0, 8, qint64(std::floor(Basic::Val(data))));
    if (extended) {
        setBits(24, 24, qint64(std::floor(Basic::Val(*extended))));
        txtDataExtend_->setText(*extended);
    }
}

// In View Code a bad text gives an empty result without a message and is not cleared, so the
// caller can fall back on the text as it stands.
std::optional<QString> frmProgCfgSDOP::confirmed(QLineEdit* box, double maximum, const QString& refusal)
{
    const std::optional<QString> whole = OutputRow::WholeData(box->text(), maximum);
    if (!whole && state().ViewCodeMode != -1) {
        MsgBox(refusal, MsgButtons::Ok, MsgIcon::Information, QString());
        box->clear();
    }
    return whole;
}

void frmProgCfgSDOP::btnDone_Click()
{
    const bool viewing = state().ViewCodeMode == -1;
    std::optional<QString> data = confirmed(txtData_, 255, QStringLiteral("Data out of range [0-255] !!!"));
    if (!data && !viewing)
        return;
    // Without extended I/O the text is passed on unchecked. The limit below is the sum of all 24
    // boxes.
    std::optional<QString> extended = txtDataExtend_->text();
    if (ExtendedIo().ExtIOEnabled == -1) {
        extended = confirmed(txtDataExtend_, 16777215, QStringLiteral("Extended data out of range [0-16777215] !!!"));
        if (!extended && !viewing)
            return;
    }
    OutputState& out = Output();
    out.OutputData = data.value_or(txtData_->text());
    out.OutputDataExt = extended.value_or(txtDataExtend_->text());
    // Must be set before the output dialog's DONE is called. Without that dialog the flag is reset
    // here, after the statement is finished.
    out.SendDataPending = -1;
    if (frmProgCfgOP* output = frmProgCfgOP::Loaded()) {
        output->btnDone_Click();
    } else {
        FinishSendData(model());
        out.SendDataPending = 0;
    }
    close();
}

void frmProgCfgSDOP::Form_Unload()
{
    Unloaded();
    // Asked again here, as the output dialog may already be gone after its own DONE.
    if (frmProgCfgOP* output = frmProgCfgOP::Loaded())
        output->btnCancel_Click();
}

bool frmProgCfgSDOP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtData_ && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and the keypad's Enter are separate keys. Returning true stops the event here, so
        // it does not go on to the text box.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) {
            txtData_Enter();
            return true;
        }
    }
    return InstructionDialog::eventFilter(watched, event);
}

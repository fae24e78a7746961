/*
 * Produces one of three output statements: a point switched on or off, a point defined by a
 * condition, or data sent to the port. OutputChoice holds the branch, starts at -1 and is set by
 * the cover buttons through btnOpt_Click(), which load() also calls. The first two branches are
 * finished from this dialog's controls. The third takes its data from the shared Output() state,
 * where SendDataPending == -1 marks data waiting, and goes through FinishSendData(), which needs
 * no open dialog.
 */
#include "instructions/config/dialogs/frmProgCfgOP.h"

#include "core/platform/Twips.h"
#include "core/shell/WindowRegistry.h"
#include "instructions/config/dialogs/OutputPointList.h"
#include "instructions/config/dialogs/frmProgCfgSDOP.h"
#include "instructions/state/ExtendedIo.h"
#include "program/model/ProgramModel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>

namespace {

constexpr int Width = 5628;
constexpr int SendHeight = 5076;
constexpr int PointHeight = 4920;

}  // namespace

frmProgCfgOP::frmProgCfgOP(ProgramModel& model)
    : ConfigDialog(QStringLiteral("frmProgCfgOP"), QStringLiteral("Output"), {Width, SendHeight},
                   QStringLiteral("Output - Message"), model)
{
    auto* set = addFrame(QStringLiteral("frame(0)"), QStringLiteral(" Set  "), {120, 120, 5355, 1335});
    addLabel(QStringLiteral("Label1"), QStringLiteral("Output Port"), 240, 360, 1215, 255, set);
    inList_ = new OutputPointList(set);
    inList_->setObjectName(QStringLiteral("inList"));
    PlaceTwips(inList_, 1560, 300, 1335, 315);
    bitOpt_ = addOptionPair(QStringLiteral("frameBit"), QString(), {3120, 180, 2055, 975}, QStringLiteral("bitOpt"),
                            {QStringLiteral("ON"), QStringLiteral("OFF")}, {120, 180, 1335, 315}, {0, 390}, set);
    bitOpt_[0]->setChecked(true);

    auto* define = addFrame(QStringLiteral("frame(1)"), QStringLiteral(" Output Bit "), {120, 1560, 5355, 1935});
    addLabel(QStringLiteral("Label2"), QStringLiteral("If condition"), 240, 360, 1095, 255, define);
    txtCondition_ = new QLineEdit(define);
    txtCondition_->setObjectName(QStringLiteral("txtCondition"));
    PlaceTwips(txtCondition_, 1440, 300, 3735, 315);
    txtCondition_->installEventFilter(this);
    // setText() emits textChanged again, but the nested call finds the text already in capitals
    // and stops there: typing "a" gives one nested pass with "A". The cursor then goes to the end.
    connect(txtCondition_, &QLineEdit::textChanged, this, [this](const QString& text) {
        const QString upper = text.toUpper();
        if (upper != text)
            txtCondition_->setText(upper);
        txtCondition_->setCursorPosition(int(txtCondition_->text().size()));
    });
    addLabel(QStringLiteral("Label3"), QStringLiteral("is true,"), 240, 780, 1215, 255, define);
    addLabel(QStringLiteral("Label4"), QStringLiteral("set bit"), 240, 1260, 855, 255, define);
    bitList_ = new OutputPointList(define);
    bitList_->setObjectName(QStringLiteral("bitList"));
    PlaceTwips(bitList_, 1200, 1200, 1095, 315);
    addLabel(QStringLiteral("Label5"), QStringLiteral("high, othewise clear bit"), 2400, 1260, 2775, 255, define);
    txtName_ = addLabel(QStringLiteral("txtName"), QString(), 1200, 1620, 1095, 255, define);
    connect(bitList_, &QComboBox::currentTextChanged, this,
            [this](const QString& point) { txtName_->setText(point + u'.'); });

    const char* const captions[] = {"Control Output Channel", "Define Output Channel by Logical Expression",
                                    "Send Data to Output Port"};
    // The first two rectangles equal those of the frames above. Being created later, the buttons
    // lie on top and cover the frames until clicked; the third button has no frame beneath it.
    const QRect places[] = {{120, 120, 5355, 1335}, {120, 1560, 5355, 1935}, {120, 3600, 5355, 495}};
    for (int i = 0; i < 3; ++i) {
        auto* button = new QPushButton(QLatin1String(captions[i]), this);
        button->setObjectName(QStringLiteral("btnOpt(%1)").arg(i));
        const QRect& at = places[i];
        PlaceTwips(button, at.x(), at.y(), at.width(), at.height());
        connect(button, &QPushButton::clicked, this, [this, i] { btnOpt_Click(i); });
        btnOpt_[std::size_t(i)] = button;
    }

    addSectionOption(QStringLiteral("Frame2"), {120, 4920, 2055, 735}, {120, 240, 1215, 255}, {0, 300}, true);
    sectionFrame()->hide();
    sectionFrame()->setEnabled(false);
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), 120, 4200, 1695, 375);
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), 1950, 4200, 1695, 375);
    addHelpButton(3780, 4200, 1695, 375);
}

void frmProgCfgOP::btnOpt_Click(int index)
{
    OutputChoice = qint16(index);
    for (QPushButton* button : btnOpt_) {
        // All covers come back before the chosen one is removed, so just one branch is exposed at
        // a time.
        button->setVisible(true);
        button->setEnabled(true);
    }
    btnOpt_[std::size_t(index)]->setVisible(false);
    btnOpt_[std::size_t(index)]->setEnabled(false);
    // Sending data is handled in its own dialog, so this window keeps its present height; the
    // other choices shrink it to PointHeight.
    if (index == 2) {
        ShowInstructionDialog(frmProgCfgSDOP::Get(model()));
        return;
    }
    setFixedSize(TwipsToPixels(Width), TwipsToPixels(PointHeight));
}

void frmProgCfgOP::load(const QString& Temp)
{
    // The fields are tested independently, and one row may fill several, such as a point and its
    // condition. Repeating btnOpt_Click() with the same index does no harm. ON needs no step here
    // because the constructor checks it.
    const OutputRow::Loaded read = OutputRow::ReadRow(Temp);
    if (read.setPoint) {
        inList_->setLoadedPoint(*read.setPoint);
        btnOpt_Click(0);
    }
    if (read.definePoint) {
        bitList_->setLoadedPoint(*read.definePoint);
        btnOpt_Click(1);
    }
    if (read.condition) {
        txtCondition_->setText(*read.condition);
        btnOpt_Click(1);
    }
    if (read.clear) {
        bitOpt_[1]->setChecked(true);
        btnOpt_Click(0);
    }
}

void frmProgCfgOP::btnDone_Click()
{
    const OutputState& out = Output();
    // With no branch chosen and no data waiting, DONE does nothing and the dialog stays open.
    if (OutputChoice == -1 && out.SendDataPending != -1)
        return;
    // Waiting data takes precedence over whichever branch was clicked last.
    if (out.SendDataPending == -1)
        OutputChoice = 2;
    if (OutputChoice == 2) {
        // The window closes only if the model answers Close. With branch 2 chosen but no data
        // waiting, DONE returns without a statement.
        if (out.SendDataPending == -1 && FinishSendData(model()) == DoneOutcome::Close)
            close();
        return;
    }
    DoneStatement done;
    done.record.InstType = OutputRow::Kind;
    done.record.NumLines = 1;
    done.formName = objectName();
    if (OutputChoice == 0) {
        const QString point = inList_->currentText();
        if (point.isEmpty())
            return;
        const bool on = bitOpt_[0]->isChecked();
        done.record.StmtText = on ? OutputRow::SetRow(point) : OutputRow::ClearRow(point);
        // The row keeps the point as listed, while the code is built from the number extracted
        // from it.
        const QString number = OutputRow::PointNumber(point);
        done.record.CmdText = on ? OutputRow::SetCode(number) : OutputRow::ClearCode(number);
    } else {
        const QString point = bitList_->currentText();
        if (point.isEmpty())
            return;
        const QString condition = txtCondition_->text();
        // The condition is checked only while refusing() holds; otherwise it goes into the row and
        // code unchecked.
        if (refusing() && !OutputRow::ConditionAllowed(condition)) {
            message(QStringLiteral("Illegal logical expression !!!"));
            return;
        }
        done.record.StmtText = OutputRow::DefineRow(point, condition);
        done.record.CmdText = OutputRow::DefineCode(OutputRow::PointNumber(point), condition);
    }
    done.rows = {done.record.StmtText};
    finishStatement(done);
}

void frmProgCfgOP::Form_Unload()
{
    // callerClosing() reports this flag, so it is raised before the rest of the teardown.
    closing_ = true;
    // Data still waiting is dropped with the window; otherwise the next output dialog would take
    // DONE as a send.
    Output().SendDataPending = 0;
    // The send-data dialog may still complete the statement: it must find
    // this window gone.
    Unloaded();
}

bool frmProgCfgOP::eventFilter(QObject* watched, QEvent* event)
{
    if (watched == txtCondition_ && event->type() == QEvent::MouseButtonDblClick) {
        txtCondition_DblClick();
        // Returning true consumes the double-click, so the line edit does not also select a word.
        return true;
    }
    return ConfigDialog::eventFilter(watched, event);
}

void frmProgCfgOP::txtCondition_DblClick()
{
    // The dialog is disabled while the condition is composed elsewhere. MathCaller is set before
    // the window opens, so the value is already in place when that window starts.
    setEnabled(false);
    state().MathCaller = 3;
    OpenWindow(QStringLiteral("frmProgMath"));
}

DoneOutcome FinishSendData(ProgramModel& model)
{
    const OutputState& out = Output();
    // Extended data counts only after the extended I/O dialog has set this flag to -1; both data
    // values are passed along in either case.
    const bool extended = ExtendedIo().ExtIOEnabled == -1;
    DoneStatement done;
    done.record.InstType = OutputRow::Kind;
    done.record.NumLines = 1;
    done.record.StmtText = OutputRow::SendRow(out.OutputData, out.OutputDataExt, extended);
    done.record.CmdText = OutputRow::SendCode(out.OutputData, out.OutputDataExt, extended);
    done.rows = {done.record.StmtText};
    // The form name is written out because no dialog object is at hand here; btnDone_Click() uses
    // objectName() for the same name.
    done.formName = QStringLiteral("frmProgCfgOP");
    // The outcome is returned rather than acted on, leaving it to the caller to close its own
    // window.
    return model.FinishStatement(done, DoneOption::None);
}

void LoadProgCfgOP(ProgramModel& model, const QString& Temp)
{
    const OutputRow::Loaded read = OutputRow::ReadRow(Temp);
    if (!read.data) {
        ReopenDialog<frmProgCfgOP>(model, [&](frmProgCfgOP& dialog) { dialog.load(Temp); });
        return;
    }
    // A send row opens only the send-data dialog, filled; the output dialog
    // stays hidden behind it.
    ProgramState& s = model.state();
    // LoadingLine stays -1 until the send-data dialog is filled and, in view mode, finished; it is
    // reset as the last step.
    s.LoadingLine = -1;
    frmProgCfgOP* output = frmProgCfgOP::Fresh(model);
    // This call must come first: it obtains the send-data dialog through Get(), which Loaded()
    // then looks up for filling.
    output->btnOpt_Click(2);
    frmProgCfgSDOP* data = frmProgCfgSDOP::Loaded();
    data->fill(*read.data, read.extended);
    // In view mode DONE is triggered at once, after fill(), so that it works on the row's data.
    if (s.ViewCodeMode == -1)
        data->btnDone_Click();
    s.LoadingLine = 0;
}

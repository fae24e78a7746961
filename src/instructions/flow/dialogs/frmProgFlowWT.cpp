/*
 * Asks for a time in milliseconds and hands the matching row and code to finishRow. The box starts
 * at 0, or at the time setTime gives it when a statement is opened, and DONE closes the path by
 * checking the range before anything is written.
 */
#include "instructions/flow/dialogs/frmProgFlowWT.h"

#include "instructions/flow/ThreadTiming.h"
#include "program/model/ProgramModel.h"

#include <QEvent>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>

frmProgFlowWT::frmProgFlowWT(ProgramModel& model)
    : OneRowFlowDialog(QStringLiteral("frmProgFlowWT"), QStringLiteral("Wait"), {4164, 1944},
                       QStringLiteral("Wait - Message"), QStringLiteral(" Define Wait"), 735, model)
{
    QLabel* caption = addLabel(QStringLiteral("Label1"), QStringLiteral("Time"), 240, 330, 615, 255, frame());
    txtName_ = new QLineEdit(QStringLiteral("0"), frame());
    txtName_->setObjectName(QStringLiteral("txtName"));
    PlaceTwips(txtName_, 960, 300, 1815, 315);
    caption->setBuddy(txtName_);
    addLabel(QStringLiteral("Label2"), QStringLiteral("ms"), 2880, 330, 495, 255, frame());
    txtName_->installEventFilter(this);
    txtName_->setFocus();
    // Puts the cursor behind the 0 without selecting it.
    txtName_->end(false);
}

void frmProgFlowWT::setTime(const QString& time)
{
    txtName_->setText(time);
}

bool frmProgFlowWT::eventFilter(QObject* watched, QEvent* event)
{
    // A key replaces the default "0".
    if (watched == txtName_ && event->type() == QEvent::KeyPress && txtName_->text() == QLatin1String("0"))
        txtName_->clear();
    // The key press still reaches the box, so the key that cleared the 0 is also typed.
    return OneRowFlowDialog::eventFilter(watched, event);
}

void frmProgFlowWT::btnDone_Click()
{
    QString time = txtName_->text();
    // View Code skips the range check and passes the text on as it stands.
    if (state().ViewCodeMode != -1 && !ThreadTiming::CanonicalWaitTime(txtName_->text(), time)) {
        message(QStringLiteral("Wait time out of range !!!"));
        return;
    }
    finishRow(ThreadTiming::WaitKind, ThreadTiming::WaitRow(time), ThreadTiming::WaitCode(time));
}

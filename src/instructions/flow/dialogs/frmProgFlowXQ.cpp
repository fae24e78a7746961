/*
 * Asks for a program name and a thread number from 0 to 3 and writes the statement that starts
 * that thread. DONE checks the name, takes the open routine off the stack and then finishes the
 * row, in that order.
 */
#include "instructions/flow/dialogs/frmProgFlowXQ.h"

#include "instructions/flow/ThreadTiming.h"
#include "instructions/flow/dialogs/NameBox.h"
#include "program/model/ProgramModel.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QPushButton>

frmProgFlowXQ::frmProgFlowXQ(ProgramModel& model)
    : OneRowFlowDialog(QStringLiteral("frmProgFlowXQ"), QStringLiteral("Execute Program"), {5112, 2292},
                       Flow::ProgramNameRule().title, QStringLiteral(" Define Execute "), 1095, model)
{
    QLabel* nameCaption =
        addLabel(QStringLiteral("Label1"), QStringLiteral("Program Name"), 240, 330, 1695, 255, frame());
    txtName_ = new NameBox(QStringLiteral("txtName"), Flow::ProgramNameRule(), frame());
    PlaceTwips(txtName_, 2040, 300, 2175, 315);
    nameCaption->setBuddy(txtName_);
    QLabel* threadCaption =
        addLabel(QStringLiteral("Label2"), QStringLiteral("Thread Number"), 240, 720, 1695, 255, frame());
    thread_ = new QComboBox(frame());
    thread_->setObjectName(QStringLiteral("thread"));
    thread_->addItems({QStringLiteral("0"), QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3")});
    PlaceTwips(thread_, 2040, 690, 855, 315);
    threadCaption->setBuddy(thread_);
    // The activated signal comes only from a user's choice, so setExecute can set the index
    // without moving the focus.
    connect(thread_, &QComboBox::activated, this, [this] { doneButton()->setFocus(); });
    txtName_->takeKeysFrom(doneButton());
    txtName_->setFocus();
}

void frmProgFlowXQ::setExecute(const QString& name, const QString& thread)
{
    txtName_->setText(name);
    // A thread text that is not in the list gives -1, and the current selection then stays.
    const int index = thread_->findText(thread);
    if (index >= 0)
        thread_->setCurrentIndex(index);
}

void frmProgFlowXQ::btnDone_Click()
{
    ProgramState& s = state();
    if (s.ViewCodeMode != -1 && !txtName_->charactersAllowed())
        return;
    const QString name = txtName_->doneName();
    const QString thread = thread_->currentText();
    // Comes after the name check, so a refused name leaves the open-routine stack as it was.
    s.popRoutine();
    finishRow(ThreadTiming::ExecuteKind, ThreadTiming::ExecuteRow(name, thread), ThreadTiming::ExecuteCode(name, thread));
}

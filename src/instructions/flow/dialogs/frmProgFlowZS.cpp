/*
 * Offers two radio buttons and hands the chosen wording over as one program row. The constructor
 * builds the buttons and picks the first; setOption changes the choice, and DONE passes the row
 * and the code that ThreadTiming gives for it to finishRow.
 */
#include "instructions/flow/dialogs/frmProgFlowZS.h"

#include "instructions/flow/ThreadTiming.h"
#include "program/model/ProgramModel.h"

#include <QGroupBox>
#include <QRadioButton>

frmProgFlowZS::frmProgFlowZS(ProgramModel& model)
    : OneRowFlowDialog(QStringLiteral("frmProgFlowZS"), QStringLiteral("Zero Subroutine Stack"), {5088, 1920},
                       QString(), QStringLiteral(" Type "), 795, model)
{
    const std::array<QString, 2> captions = {QStringLiteral("Return Stack to Original Condition"),
                                             QStringLiteral("Eliminate One Return on Stack")};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(captions[std::size_t(i)], frame());
        option->setObjectName(QStringLiteral("endOpt(%1)").arg(i));
        PlaceTwips(option, 240, 240 + 270 * i, 4215, 255);
        endOpt_[std::size_t(i)] = option;
    }
    setOption(0);
}

void frmProgFlowZS::setOption(int option)
{
    // Any other number is ignored and the current choice stays, so one option is checked from
    // construction on.
    if (option >= 0 && option < 2) {
        endOpt_[std::size_t(option)]->setChecked(true);
        endOpt_[std::size_t(option)]->setFocus();
    }
}

void frmProgFlowZS::btnDone_Click()
{
    const int option = endOpt_[1]->isChecked() ? 1 : 0;
    finishRow(ThreadTiming::ZeroStackKind, ThreadTiming::ZeroStackRow(option), ThreadTiming::ZeroStackCode(option));
}

/*
 * Supplies the building blocks of dialogs whose statement is a single row: frames, axis check
 * boxes, a master axis list, the buttons and the final record. A derived constructor places the
 * controls, and its DONE passes a row to finishRow. The commented flag, set from outside through
 * setCommented, must be in place by then, because it shapes the row that is written.
 */
#include "instructions/motion/dialogs/AxisStatementDialog.h"

#include "core/shell/ControlNames.h"
#include "core/state/AppState.h"
#include "instructions/motion/AxisChoice.h"
#include "program/model/ProgramModel.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLabel>
#include <QGroupBox>

QGroupBox* AxisStatementDialog::addFrame(const QString& name, const QString& caption, QRect twips, QWidget* parent)
{
    auto* frame = new QGroupBox(caption, parent ? parent : this);
    frame->setObjectName(name);
    PlaceTwips(frame, twips.x(), twips.y(), twips.width(), twips.height());
    return frame;
}

std::vector<QCheckBox*> AxisStatementDialog::addCheckBoxes(QWidget* parent, const QString& name,
                                                           const QStringList& captions,
                                                           const std::vector<QRect>& twips)
{
    std::vector<QCheckBox*> boxes;
    // Stops at the shorter of the two lists, so a caption without a place gets no box. The
    // position in the list becomes the index in the object name.
    for (qsizetype i = 0; i < captions.size() && std::size_t(i) < twips.size(); ++i) {
        auto* box = new QCheckBox(captions.at(i), parent);
        box->setObjectName(IndexedName(name, i));
        const QRect at = twips[std::size_t(i)];
        PlaceTwips(box, at.x(), at.y(), at.width(), at.height());
        boxes.push_back(box);
    }
    return boxes;
}

QComboBox* AxisStatementDialog::addMasterChooser(QWidget* parent, QLabel* caption, QRect twips)
{
    auto* chooser = new QComboBox(parent);
    chooser->setObjectName(QStringLiteral("comboMaster"));
    PlaceTwips(chooser, twips.x(), twips.y(), twips.width(), twips.height());
    // All four letters are offered, whatever number of axes the controller has.
    chooser->addItems({QStringLiteral("X"), QStringLiteral("Y"), QStringLiteral("Z"), QStringLiteral("W")});
    caption->setBuddy(chooser);
    return chooser;
}

void AxisStatementDialog::disableMissingAxes(const std::vector<QCheckBox*>& axisBoxes)
{
    // Starts at the first missing axis: a MaxAxisIndex of 1 disables boxes 2 and 3. The limit of 4
    // spares further boxes in the same list that stand for no axis.
    for (std::size_t axis = std::size_t(qBound(0, App().MaxAxisIndex, 3)) + 1; axis < axisBoxes.size() && axis < 4;
         ++axis)
        axisBoxes[axis]->setEnabled(false);
}

void AxisStatementDialog::addButtons(QPoint firstTwips, QPoint stepTwips, QSize sizeTwips)
{
    // A first place of (3360, 180) and a step of (0, 480) put the three buttons at heights 180,
    // 660 and 1140.
    const auto at = [&](int i) { return firstTwips + stepTwips * i; };
    addDoneButton(QStringLiteral("btnDone"), QStringLiteral("DO&NE"), at(0).x(), at(0).y(), sizeTwips.width(),
                  sizeTwips.height());
    addCancelButton(QStringLiteral("btnCancel"), QStringLiteral("&CANCEL"), at(1).x(), at(1).y(), sizeTwips.width(),
                    sizeTwips.height());
    addHelpButton(at(2).x(), at(2).y(), sizeTwips.width(), sizeTwips.height());
}

bool AxisStatementDialog::viewCode() const
{
    return state().ViewCodeMode == -1;
}

void AxisStatementDialog::finishRow(qint16 kind, const QString& row,
                                    const std::function<QString(const QString&)>& codeOf)
{
    DoneStatement done;
    done.record.InstType = kind;
    done.record.NumLines = 1;
    done.record.StmtText = AxisChoice::InForm(row, commented_);
    // The code is made from the finished text, not from the bare row, so a commented-out statement
    // hands its commented form to codeOf. The text must therefore be set first.
    done.record.CmdText = codeOf(done.record.StmtText);
    done.rows = {done.record.StmtText};
    done.formName = objectName();
    finishStatement(done);
}

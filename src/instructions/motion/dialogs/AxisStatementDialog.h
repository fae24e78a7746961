#pragma once
// The frame that the axis statements without a listing share (begin, stop,
// abort, incremental position, gearing and its disable): frames and rows of
// axis check boxes at their places, the buttons, and the DONE of a one-row
// statement, whose code is made from the row it writes, so that View Code
// shows what the rebuild makes. A statement opened commented out is written
// back commented out.
#include "instructions/common/InstructionDialog.h"

#include <QRect>
#include <QStringList>

#include <functional>
#include <vector>

class QCheckBox;
class QComboBox;
class QLabel;
class QGroupBox;

class AxisStatementDialog : public InstructionDialog {
    Q_OBJECT
public:
    // What a loader sets: the statement was opened commented out.
    void setCommented(bool commented) { commented_ = commented; }

protected:
    using InstructionDialog::InstructionDialog;

    QGroupBox* addFrame(const QString& name, const QString& caption, QRect twips, QWidget* parent = nullptr);
    // Check boxes `name(0)`, `name(1)`, ... with their captions at their places.
    std::vector<QCheckBox*> addCheckBoxes(QWidget* parent, const QString& name, const QStringList& captions,
                                          const std::vector<QRect>& twips);
    // The master axis list "comboMaster" (items "X" to "W") at its place,
    // reached through its caption.
    QComboBox* addMasterChooser(QWidget* parent, QLabel* caption, QRect twips);
    // The boxes of the axes that the controller lacks disabled.
    static void disableMissingAxes(const std::vector<QCheckBox*>& axisBoxes);
    // DONE, CANCEL and HELP, each `step` below or beside the one before.
    void addButtons(QPoint firstTwips, QPoint stepTwips, QSize sizeTwips);
    bool viewCode() const;
    bool commented() const { return commented_; }

    // The DONE of a one-row statement of `kind`: `row` in the form the
    // statement was opened in, the code that `codeOf` makes of it.
    void finishRow(qint16 kind, const QString& row, const std::function<QString(const QString&)>& codeOf);

private:
    bool commented_ = false;
};

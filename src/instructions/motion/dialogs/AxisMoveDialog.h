#pragma once
// The frame that the axis-move dialogs (home, single-axis move, motion
// parameters, contour) share beside the common instruction frame: the
// listing `myList` that holds the statement's rows as they are added, ADD on
// top with DONE and CANCEL sharing the place below it (in modify mode the
// caption's " - Modify", ADD hidden and CANCEL in ADD's place), each ADD's
// row put into the program list at once, and the DONE that turns the
// listing into the statement.
#include "instructions/common/InstructionDialog.h"

#include "instructions/common/ValueBox.h"

#include <QLabel>
#include <QRect>
#include <QStringList>

#include <array>

#include <functional>

class QComboBox;
class QGroupBox;
class QListWidget;
class QPushButton;

// The speed, acceleration and deceleration boxes and their unit labels,
// as typed, into the values of a move that names them so.
template <class Values>
void ReadRates(Values& values, const std::array<ValueBox*, 3>& boxes, const std::array<QLabel*, 3>& units)
{
    values.speed = boxes[0]->text();
    values.accel = boxes[1]->text();
    values.decel = boxes[2]->text();
    values.speedUnit = units[0]->text();
    values.accelUnit = units[1]->text();
    values.decelUnit = units[2]->text();
}

class AxisMoveDialog : public InstructionDialog {
    Q_OBJECT
public:
    // ADD; false when it added no row.
    virtual bool btnAdd_Click() = 0;

protected:
    AxisMoveDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                   ProgramModel& model);

    // The listing and its caption "Label1(6)"; it starts with `title` unless
    // that is empty.
    void addListing(const QString& caption, QRect captionTwips, QRect listTwips, const QString& title);
    // ADD at `upper`, DONE and CANCEL at `lower`, with their names and captions.
    void addButtons(const QString& addName, const QString& addCaption, const QString& doneName, QRect upper,
                    QRect lower);
    // The start of every ADD: DONE takes CANCEL's place.
    void showDone();
    // The row appended to the listing and, outside view-code mode, put into
    // the program list under `title`; false when the editor refused it.
    bool placeRow(const QString& title, const QString& row);
    QStringList listing() const;

    // The DONE of every axis-move dialog: in modify mode ADD first (a refused
    // ADD keeps the dialog open); with no row added the question `noRows`
    // (Yes closes the dialog, No keeps it); otherwise the record of `kind`
    // from the listing with the code `code` makes of it, and the editor's
    // rebuild.
    void finishRows(qint16 kind, const QString& noRows, const std::function<QString(const QStringList&)>& code,
                    DoneOptions options = DoneOption::None);

    // A frame of the dialog at its place in twips.
    QGroupBox* addFrame(const QString& name, const QString& caption, QRect twips, QWidget* parent = nullptr);
    // The axis chooser "comboListX" with its caption "Label1(7)" ("A&xis"):
    // the items "X" to "W", then `lastItem` unless it is empty.
    QComboBox* addAxisChooser(QWidget* parent, QRect captionTwips, QRect boxTwips, const QString& lastItem);
    // The unit labels of axis 0 to 3: speed, acceleration and deceleration,
    // and the length where the dialog has one; unchanged for a unit code
    // without captions.
    static void setUnits(int axis, QLabel* speed, QLabel* accel, QLabel* decel, QLabel* length = nullptr);
    // The axis chooser's click: for an axis, unless a loader fills the
    // dialog, its default acceleration and deceleration into the boxes; the
    // units of that axis, or of X for the chooser's item `xUnitsItem`.
    void axisChosen(const QString& choice, const QString& xUnitsItem, ValueBox* accel, ValueBox* decel,
                    const std::array<QLabel*, 3>& units);
    // The chooser's axis items cut to the controller's axes; on a one-axis
    // controller the item after them goes too when `oneAxisDropsLast`.
    static void cutToAxes(QComboBox* chooser, bool oneAxisDropsLast);

    // "Add {After Move} trippoint to the end of single axis move ?": true
    // when the user declines the trippoint.
    bool trippointDeclined();

    // "Please enter positive value for speed!" (0), "... acceleration!"
    // (1) or "... deceleration!" (2) for a negative value.
    void checkPositive(int part, const QString& text);

    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

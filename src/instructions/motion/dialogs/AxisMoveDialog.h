#pragma once
// The frame that the axis-move dialogs (home, single-axis move, motion
// parameters, contour) share beside the common instruction frame: the
// listing `myList` that holds the statement's rows as they are added, ADD on
// top with DONE and CANCEL sharing the place below it (in modify mode the
// caption's " - Modify", ADD hidden and CANCEL in ADD's place), each ADD's
// row put into the program list at once, and the DONE that turns the
// listing into the statement.
#include "instructions/common/InstructionDialog.h"

#include <QRect>
#include <QStringList>

#include <functional>

class QListWidget;
class QPushButton;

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

    // "Please enter positive value for speed!" (part 0), "... acceleration!"
    // (1) or "... deceleration!" (2) for a negative value.
    void checkPositive(int part, const QString& text);

    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
};

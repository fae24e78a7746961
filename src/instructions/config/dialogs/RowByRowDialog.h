#pragma once
// The frame of the configuration dialogs that add their statement row by
// row (define position, encoder): each ADD builds one detail row, appends it
// to the dialog's listing myList (which starts with the title) and puts it
// into the program list at once: into a program section through
// AddMultLinToLis, into the configuration section by PlaceConfigurationRow.
// The first ADD locks the " Option " frame, so that all rows of one opening
// go to one section, and shows DONE in CANCEL's place. DONE (which in modify
// mode runs ADD first, replacing the row opened) rebuilds the records from
// the rows. Closed by its close box after an ADD, the dialog rebuilds the
// records too, so that the rows it added are saved.
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>
#include <functional>
#include <optional>

class QListWidget;
class QRadioButton;
class QPushButton;

class RowByRowDialog : public ConfigDialog {
    Q_OBJECT
public:
    void btnDone_Click() override;
    void btnAdd_Click();
    QListWidget* myList() const { return myList_; }

protected:
    struct Titles {
        QString listing;        // the listing's first row
        QString program;        // the title handed to AddMultLinToLis
        QString configuration;  // the title placed in the configuration section
    };
    RowByRowDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                   ProgramModel& model, qint16 kind, Titles titles);

    // The frame " Axis " with axisOpt(0) to (3), "X" to "W" in one row, X
    // chosen; the options above MaxAxisIndex disabled. `chosen` gets the
    // axis of a click.
    std::array<QRadioButton*, 4> addAxisOptions(QRect frameTwips, int step, int width,
                                                std::function<void(int)> chosen);
    // The listing and its label at their places.
    void addListing(const QString& labelCaption, QRect labelTwips, QRect listTwips);
    // ADD and the shared place of DONE and CANCEL; in modify mode ADD is
    // hidden, CANCEL moves up to `modifyCancelTop` and DONE is shown.
    void addRowButtons(QRect addTwips, QRect doneTwips, int modifyCancelTop);

    // The detail row the boxes give now.
    virtual QString detailRow() const = 0;
    // The code of one detail row.
    virtual QString rowCode(const QString& row) const = 0;
    // Why ADD refuses the boxes (a message), if it does.
    virtual std::optional<QString> refusal() const { return std::nullopt; }

    void Form_Unload() override;

private:
    bool add();

    qint16 kind_;
    Titles titles_;
    QListWidget* myList_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnDone_ = nullptr;
    QPushButton* btnCancel_ = nullptr;
    bool rowsAdded_ = false;
    bool finished_ = false;
};

#pragma once
// The "Data Record" dialog: up to four records, each one quantity of one
// axis into one declared array at the rate of the first. Each ADD puts its
// row into the program list at once (the first one after the title); UNDO
// takes the last one back out of the listing and the program list. DONE
// writes no code: the rebuild makes it from the rows. The array names are
// checked against the "DM" commands of the program's source, which the
// dialog has the program window show at its load and each activation.
// The wording lives in instructions/config/RecordData.h.
#include "instructions/config/RecordData.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <QList>

#include <optional>

class QComboBox;
class QLabel;
class QLineEdit;
class QListWidget;
class QPushButton;

class frmProgCfgRC : public ConfigDialog, public DialogInstance<frmProgCfgRC> {
    Q_OBJECT
public:
    explicit frmProgCfgRC(ProgramModel& model);

    void btnDone_Click() override;
    void btnAdd_Click();
    void btnRemove_Click();

    // What the loaders read from the row opened: a current-form data row, or
    // an older one-row statement, which can then only be cancelled.
    void loadDataRow(const QString& row);
    void loadOlderRow(const QString& row);

protected:
    void Form_Activate() override;
    void Form_Unload() override;

private:
    // One row ADD put into the program list, and the title placed with it.
    struct Placed {
        int row = -1;
        QString text;
        int titleRow = -1;
    };
    // The program window shows the source; the array-declared flag and the
    // copy of the source are taken from it. The program stays as saved as
    // it was.
    void readSource();
    void CombArray_Change();
    // The array box's text as the array name (upper case, through txtName).
    QString arrayName();
    // Why the array name cannot be recorded into, if it cannot.
    std::optional<QString> nameRefusal(const QString& name) const;
    void setRateEnabled(bool enabled);
    // Where the rows that AddMultLinToLis placed went; nothing when it refused.
    std::optional<Placed> placeRow(const QString& row);
    void takeBack(const Placed& placed);
    void showRead(const RecordData::ReadBack& read);

    QComboBox* sRate_ = nullptr;
    QLabel* rateLabel_ = nullptr;
    QComboBox* dataType_ = nullptr;
    QComboBox* axisList_ = nullptr;
    QComboBox* CombArray_ = nullptr;
    QListWidget* datalist_ = nullptr;
    QLineEdit* txtName_ = nullptr;
    QLineEdit* numlintext_ = nullptr;
    QPushButton* btnAdd_ = nullptr;
    QPushButton* btnRemove_ = nullptr;
    QPushButton* btnDone_ = nullptr;

    int counter_ = 0;           // the number the next record gets; 0 before the first
    qsizetype declaredAt_ = 0;  // the place of the first "DM" in the source, from 1; 0 without one
    QString source_;
    QList<Placed> placed_;
    bool rowsAdded_ = false;
    bool finished_ = false;
};

void NewLoadProgCfgRC(ProgramModel& model, const QString& Temp);
void LoadProgCfgRC(ProgramModel& model, const QString& Temp);

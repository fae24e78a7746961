#pragma once
// The "Variable and Array" dialog: declares and deallocates variables and
// arrays and, in the configuration section, sets the variable format. Its
// DONE checks every name first, places its own rows, and only then does the
// registry work. The wording lives in instructions/config/VariableArray.h.
#include "instructions/config/VariableArray.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <array>
#include <optional>

class DigitFormatBoxes;
class QComboBox;
class QLabel;
class QLineEdit;
class QRadioButton;

class frmProgCfgVF : public ConfigDialog, public DialogInstance<frmProgCfgVF> {
    Q_OBJECT
public:
    explicit frmProgCfgVF(ProgramModel& model);

    void btnDone_Click() override;
    // Opened by the data-recording dialog to declare an array: the editor's
    // modes stay that dialog's, and DONE appends its statement.
    void openForRecordData();

    // What the loader reads from the statement's rows.
    void chooseOperations(const QString& row);
    void loadTitle(const QString& title);
    void loadVariableNames(const QString& row);
    void loadArrayNames(const QString& row, bool keepArrayBox);

private:
    struct Frame {
        QLabel* nameLabel = nullptr;
        QLineEdit* names = nullptr;
        QLabel* listLabel = nullptr;
        QComboBox* list = nullptr;
        std::array<QRadioButton*, 3> options{};
        VariableArray::Operation operation = VariableArray::Declare;
    };
    void buildFrame(Frame& frame, bool arrays, QRect twips);
    void option_Click(Frame& frame, int index);
    void list_Click(Frame& frame, bool arrays, int index);
    // The part of a frame, or nothing when it is skipped.
    std::optional<VariableArray::Part> part(const Frame& frame) const;
    // The first refusal of the names, if any.
    std::optional<QString> refusal(const VariableArray::Statement& statement) const;

    Frame variables_;
    Frame arrays_;
    DigitFormatBoxes* format_ = nullptr;
    bool forRecordData_ = false;
};

void LoadProgCfgVF(ProgramModel& model, const QString& Temp, qint16 LinNum);

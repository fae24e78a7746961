#pragma once
// The frame of the configuration family's dialogs, on the common instruction
// dialog: the " Option " frame that chooses the statement's section, its
// lock when a loader reopens a row, and the DONE that hands the statement
// to the configuration section or to the current one.
//
// " Option " holds btnLoc(0) "Config." and btnLoc(1) "Program". "Config."
// gives the statement Layer -1 and the word "Configuration" in its rows;
// "Program" gives the current section. A reopened row keeps its section:
// "Configuration" in the row leaves "Config." chosen and disables "Program",
// any other row chooses "Program" and disables "Config.". Dialogs without the
// frame (configuration-only statements) always finish in the configuration
// section.
#include "instructions/common/InstructionDialog.h"

#include <array>

class DigitFormatBoxes;
struct DigitFormatPlaces;
struct DigitFormatTexts;
class QGroupBox;
class QRadioButton;

class ConfigDialog : public InstructionDialog {
    Q_OBJECT
public:
    // True while "Config." is chosen, or always for a dialog without the frame.
    bool configurationChosen() const;
    // The lock a loader applies from the row it reopens.
    void lockSection(const QString& row);
    // The same for a statement whose own wording tells its section.
    void lockSection(bool configuration);
    QGroupBox* sectionFrame() const { return sectionFrame_; }
    const std::array<QRadioButton*, 2>& btnLoc() const { return btnLoc_; }

protected:
    using InstructionDialog::InstructionDialog;

    // The " Option " frame at its place; `program` chooses "Program" at the
    // start instead of "Config.".
    void addSectionOption(const QString& frameName, QRect frameTwips, QRect firstTwips, QPoint stepTwips,
                          bool program);
    // The DONE tail: the statement goes to the section chosen.
    void finishConfig(const DoneStatement& done, DoneOptions options = DoneOption::None);
    // The DONE tail of a statement of one row (the motor statement's second
    // row is split off at its "~" by the placement).
    void finishOneRow(qint16 kind, qint16 numLines, const QString& text, const QString& code);
    // The digit-count boxes in `frame`, asking and telling through the
    // dialog's message boxes.
    DigitFormatBoxes* addDigitFormat(QWidget* frame, const DigitFormatPlaces& places, const DigitFormatTexts& texts);
    // In view-code mode nothing is refused: the reopen helper presses DONE
    // and the rebuilt record's code is shown.
    bool refusing() const;

private:
    QGroupBox* sectionFrame_ = nullptr;
    std::array<QRadioButton*, 2> btnLoc_{};
};

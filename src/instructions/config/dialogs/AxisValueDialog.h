#pragma once
// The frame of the dialogs that set one or more values per axis (voltage
// limits, servo offset, feedforward gains): for each value a frame with one
// row per axis, a label, a scroll bar coupled to a box and an optional unit.
// The rows of the axes the dialog does not offer are disabled. A loader's
// row puts each box back as stored; DONE refuses a box that is neither a
// value in its range nor, where allowed, empty.
#include "instructions/config/dialogs/BoxBarCoupling.h"
#include "instructions/config/dialogs/ConfigDialog.h"

#include <QStringList>

#include <vector>

class QLabel;
class QScrollBar;
class ValueBox;

class AxisValueDialog : public ConfigDialog {
    Q_OBJECT
public:
    // One value of every axis: its frame and the names of its controls.
    struct Column {
        QString frameName;
        QString frameCaption;
        QRect frameTwips;
        QString label;  // the row label's name, "lblVel"
        QString bar;
        QString box;
        QString unit;   // "Volt" labels' name; none when empty
        int barMinimum = 0;
        int barMaximum = 0;
        int smallStep = 1;
        int largeStep = 1;
        int barStart = 0;
        int yBarStart = 0;  // the Y bar's start value
        CouplingRule rule;
        bool zeroClearing = false;
        bool emptyAllowed = false;
    };

protected:
    AxisValueDialog(const QString& formName, const QString& caption, QSize twips, const QString& messageTitle,
                    ProgramModel& model,
                    const std::vector<Column>& columns, const std::array<bool, 4>& offered, int buttonsTop);

    const std::array<bool, 4>& offeredAxes() const { return offered_; }
    // Every offered axis of a column at `text`, the bar following.
    void prefill(std::size_t column, const QString& text);
    // The stored texts of a column, axis by axis, into its boxes.
    void loadColumn(std::size_t column, const QStringList& values);
    // The texts of a column's boxes of axes 0 to MaxAxisIndex, each as DONE
    // writes it; a value out of range brings the column's message instead.
    std::optional<QStringList> doneValues(std::size_t column);
    ValueBox* box(std::size_t column, int axis) const { return boxes_[column][std::size_t(axis)]; }
    // Hides the unit of the axes the dialog does not offer.
    void hideUnitsNotOffered();

    // Set while a loader fills the boxes: the couplings stay inert.
    bool Loading = false;

private:
    std::vector<Column> columns_;
    std::array<bool, 4> offered_{};
    std::vector<std::array<ValueBox*, 4>> boxes_;
    std::vector<std::array<BoxBarCoupling*, 4>> couplings_;
    std::vector<std::array<QLabel*, 4>> units_;
};

// The axes 0 to MaxAxisIndex, or those among them whose motor type is a
// servo (exactly 1).
std::array<bool, 4> AxesUpToLast();
std::array<bool, 4> ServoAxes();

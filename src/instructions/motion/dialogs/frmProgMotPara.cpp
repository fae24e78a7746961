/*
 * Lets the user gather speed, acceleration and deceleration for a chosen axis or the vector, and
 * turns each ADD into a listing row. The check boxes decide which rates take part, and their state
 * also enables the matching value box and unit label. ADD reads the controls into a Parameters
 * value and places the row made from it; DONE passes the rows on with a callback that generates
 * their code. A stored row comes back in through setValues().
 */
#include "instructions/motion/dialogs/frmProgMotPara.h"

#include "instructions/common/InputFilters.h"
#include "instructions/common/ValueBox.h"
#include "instructions/motion/MotionText.h"
#include "program/model/ProgramModel.h"
#include "setup/AxisSetup.h"

#include <QCheckBox>
#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QListWidget>

using namespace MotionParameters;

frmProgMotPara::frmProgMotPara(ProgramModel& model)
    : AxisMoveDialog(QStringLiteral("frmProgMotPara"), QStringLiteral("Motion Parameters"), {5412, 2400},
                     QStringLiteral("Motion Parameters Message"), model)
{
    QGroupBox* frame = addFrame(QStringLiteral("Frame1"), QStringLiteral(" Define &Move "), {120, 60, 3735, 2175});
    comboListX_ = addAxisChooser(frame, {120, 330, 615, 255}, {780, 300, 975, 315}, QStringLiteral("Vector"));
    connect(comboListX_, &QComboBox::activated, this, &frmProgMotPara::comboListX_Click);

    static const char* const captions[] = {"Speed", "Acceleration", "Deceleration"};
    for (int i = 0; i < 3; ++i) {
        // Rows are 420 twips apart, so the tops are 780, 1200 and 1620; the value box sits 15
        // twips higher than its check box.
        const int top = 780 + 420 * i;
        motPara_[std::size_t(i)] = new QCheckBox(QLatin1String(captions[i]), frame);
        motPara_[std::size_t(i)]->setObjectName(QStringLiteral("motPara(%1)").arg(i));
        PlaceTwips(motPara_[std::size_t(i)], 120, top, 1335, 285);
        motPara_[std::size_t(i)]->setChecked(true);
        connect(motPara_[std::size_t(i)], &QCheckBox::clicked, this, [this, i] { motPara_Click(i); });
        ValueBox* box = new ValueBox(QStringLiteral("text1(%1)").arg(i + 2), frame);
        PlaceTwips(box, 1500, top - 15, 975, 315);
        box->setText(QStringLiteral("0"));
        box->setCheck([this, i](const QString& text) { checkPositive(i, text); });
        box->setRule(&InputFilter::ParameterValue);
        text1_[std::size_t(i)] = box;
        motUnit_[std::size_t(i)] = addLabel(QStringLiteral("motUnit(%1)").arg(i), QString(), 2580, top, 1035, 255, frame);
    }

    addButtons(QStringLiteral("btnAdd"), QStringLiteral(" &ADD"), QStringLiteral("btnDone"), {4020, 960, 1215, 375},
               {4020, 1440, 1215, 375});
    addListing(QStringLiteral("Parameter &Listing:"), {120, 2520, 2295, 255}, {120, 2790, 3735, 1095}, TitleRow);

    // Setting the index in code does not emit activated(), so the click handler is called by hand
    // to bring the units in line with the first entry.
    comboListX_->setCurrentIndex(0);
    comboListX_Click();
    cutToAxes(comboListX_, true);
}

void frmProgMotPara::comboListX_Click()
{
    // Of the value boxes only acceleration and deceleration are handed over, not speed; all three
    // unit labels go along.
    axisChosen(comboListX_->currentText(), QStringLiteral("Vector"), text1_[1], text1_[2], motUnit_);
}

void frmProgMotPara::motPara_Click(int Index)
{
    const bool on = motPara_[std::size_t(Index)]->isChecked();
    text1_[std::size_t(Index)]->setEnabled(on);
    motUnit_[std::size_t(Index)]->setEnabled(on);
}

void frmProgMotPara::setValues(const Parameters& values)
{
    const bool on[] = {values.speedOn, values.accelOn, values.decelOn};
    const QString texts[] = {values.speed, values.accel, values.decel};
    for (int i = 0; i < 3; ++i) {
        motPara_[std::size_t(i)]->setChecked(on[i]);
        // setChecked() does not emit clicked(), so the handler runs here to enable or disable the
        // box and its label.
        motPara_Click(i);
        text1_[std::size_t(i)]->setText(texts[i]);
    }
    // findText() gives -1 for an axis the chooser does not offer; the current selection then
    // stays.
    const int item = comboListX_->findText(values.axis);
    if (item >= 0) {
        comboListX_->setCurrentIndex(item);
        comboListX_Click();
    }
}

bool frmProgMotPara::btnAdd_Click()
{
    showDone();
    if (!motPara_[0]->isChecked() && !motPara_[1]->isChecked() && !motPara_[2]->isChecked()) {
        message(QStringLiteral("Please select motion parameters !!!"));
        return false;
    }
    Parameters values;
    values.axis = comboListX_->currentText();
    values.speedOn = motPara_[0]->isChecked();
    values.accelOn = motPara_[1]->isChecked();
    values.decelOn = motPara_[2]->isChecked();
    ReadRates(values, text1_, motUnit_);
    const QString row = ParameterRow(values);
    // The row text is already composed, so a zero filled into an empty box here changes the
    // display and not the row being placed.
    for (ValueBox* box : text1_)
        if (box->text().isEmpty())
            box->setText(QStringLiteral("0"));
    return placeRow(TitleRow, row);
}

void frmProgMotPara::btnDone_Click()
{
    // The scale is copied into the callback by value, while AxisSetup() is read when the callback
    // runs.
    const double vectorScale = state().ParamVectorScale;
    finishRows(Kind, QStringLiteral("No motion parameters are defined! Are you sure?"),
               [vectorScale](const QStringList& rows) { return CodeText(rows, AxisSetup(), vectorScale); });
}

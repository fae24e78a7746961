/*
 * Asks for the radius, angles, direction and speeds of an arc and hands them to the teach state
 * and the mouse window. The boxes sit in Text1_ by fixed index: 0 start, 1 sweep, 2 to 4 the
 * speeds, 5 radius, and the methods rely on that order. Text1_Change only warns; btnGo_Click is
 * where a bad speed is refused. OK stores the arc, then the speed rows, then raises ArcPending,
 * and calls arcDefined last. CANCEL closes without touching any of these.
 */
#include "teach/windows/frmTeachCir.h"

#include "core/help/Help.h"
#include "core/platform/MessageBox.h"
#include "core/state/AppState.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "instructions/common/ValueBox.h"
#include "setup/AxisSetup.h"
#include "teach/TeachState.h"
#include "teach/windows/frmTeachByMouse.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QVBoxLayout>

#include <cmath>

namespace {

const char* const Title = "Teach Motion Circular Move Message";

struct ArcUnits {
    QString speed, acceleration, radius;
};

// The first axis alone decides the units shown for the whole arc. Codes 0 to 4 have fixed names;
// any other code builds them from the user unit, so "rev" gives "rev/s", "rev/s^2" and "rev".
ArcUnits arcUnits()
{
    const AxisSetupTable& setup = AxisSetup();
    switch (setup.AxisUnitCode[0]) {
    case 0: return {"in/s", "in/s^2", "in"};
    case 1: return {"ft/s", "ft/s^2", "ft"};
    case 2: return {"mm/s", "mm/s^2", "mm"};
    case 3: return {"cm/s", "cm/s^2", "cm"};
    case 4: return {"ct/s", "ct/s^2", "ct"};
    default: {
        const QString unit = setup.AxisUserUnit[0];
        return {unit + "/s", unit + "/s^2", unit};
    }
    }
}

void inform(const QString& text)
{
    MsgBox(text, MsgButtons::Ok, MsgIcon::Information, Title);
}

} // namespace

frmTeachCir* frmTeachCir::Show(frmTeachByMouse* window)
{
    // An open dialog is brought to the front and reused, keeping the radius and angles already
    // typed in it.
    if (frmTeachCir* open = Loaded()) {
        open->show();
        open->raise();
        open->activateWindow();
        return open;
    }
    frmTeachCir* dialog = Get(window);
    dialog->present();
    return dialog;
}

frmTeachCir::frmTeachCir(frmTeachByMouse* window)
    : TeachDialogFrame("frmTeachCir", "Teach - 2D Circular Move", window)
    , window_(window)
{
    auto* layout = new QVBoxLayout(this);
    auto* frame = new QGroupBox(" Define &Move ", this);
    frame->setObjectName("Frame1");
    auto* grid = new QGridLayout(frame);
    grid->addWidget(new QLabel("First Axis:       &X", frame), 0, 0, 1, 3);
    grid->addWidget(new QLabel("Second Axis:       &Y", frame), 1, 0, 1, 3);
    const ArcUnits units = arcUnits();
    // The index is the box's place in Text1_, while the order of the rows is the order on screen;
    // that is why radius, index 5, comes first.
    const struct {
        int index;
        const char* caption;
        QString unit;
    } rows[] = {{5, "Rad&ius", units.radius},        {0, "&Start Angle", "degree"},
                {1, "S&weep Angle", "degree"},       {2, "S&peed", units.speed},
                {3, "Acc&eleration", units.acceleration}, {4, "&Deceleration", units.acceleration}};
    // Rows 0 and 1 hold the axis labels, so the boxes take rows 2 to 7 and the direction buttons
    // row 8.
    int row = 2;
    for (const auto& entry : rows) {
        auto* box = new ValueBox(QString("Text1(%1)").arg(entry.index), frame);
        box->setFixedWidth(64);
        // The starting 0 goes in before the check is installed, because Text1_Change reads
        // Text1_[index], which is still null at this point.
        box->setText("0");
        // A plain copy for the lambda to capture; the table and its entries are gone once the
        // constructor returns.
        const int index = entry.index;
        box->setCheck([this, index](const QString&) { Text1_Change(index); });
        Text1_[entry.index] = box;
        auto* caption = new QLabel(entry.caption, frame);
        caption->setBuddy(box);
        grid->addWidget(caption, row, 0);
        grid->addWidget(box, row, 1);
        auto* unit = new QLabel(entry.unit, frame);
        unit->setObjectName(QString("unitLabel(%1)").arg(entry.index));
        grid->addWidget(unit, row, 2);
        ++row;
    }
    const char* directions[2] = {"CCW", "CW"};
    for (int i = 0; i < 2; ++i) {
        dirOpt_[i] = new QRadioButton(directions[i], frame);
        dirOpt_[i]->setObjectName(QString("dirOpt(%1)").arg(i));
        grid->addWidget(dirOpt_[i], row, i);
        connect(dirOpt_[i], &QRadioButton::clicked, this, [this, i] { direction_ = i == 0 ? 1 : -1; });
    }
    // setChecked does not emit clicked, so this leaves direction_ alone. It agrees with the button
    // because direction_ starts at 1, which is CCW.
    dirOpt_[0]->setChecked(true);
    layout->addWidget(frame);
    auto* buttons = new QHBoxLayout;
    QPushButton* go = addButton(buttons, "btnGo", "&OK");
    go->setDefault(true);
    connect(go, &QPushButton::clicked, this, &frmTeachCir::btnGo_Click);
    connect(addButton(buttons, "btnCancel", "&CANCEL"), &QPushButton::clicked, this, &frmTeachCir::btnCancel_Click);
    addHelpButton(buttons, "btnHelp");
    layout->addLayout(buttons);
    layout->setSizeConstraint(QLayout::SetFixedSize);
}

void frmTeachCir::Form_Activate()
{
    InitHelp(this);
}

void frmTeachCir::setSpeedText(int row, const QString& text)
{
    // Rows 0, 1 and 2 are speed, acceleration and deceleration, kept in boxes 2, 3 and 4.
    Text1_[2 + row]->setText(text);
}

// Informs without changing the text. Angles may be negative, so -90 passes in silence, while
// -33000 is reported because its size is over 32000.
void frmTeachCir::Text1_Change(int Index)
{
    const double value = Basic::Val(Text1_[Index]->text());
    if (Index == 0 && std::fabs(value) > 32000)
        inform("Start angle reaches maximum 32000 degrees!");
    else if (Index == 1 && std::fabs(value) > 32000)
        inform("Sweep angle reaches maximum 32000 degrees!");
    else if (value < 0) {
        const char* what = Index == 2 ? "speed" : Index == 3 ? "acceleration" : Index == 4 ? "deceleration"
                                                                                            : "radius";
        // A negative angle within its limit also gets here, with "radius" as its word, and this
        // test keeps it quiet.
        if (Index >= 2)
            inform(QString("Please enter positive value for %1!").arg(what));
    }
}

void frmTeachCir::btnGo_Click()
{
    // The bars take only speeds within their range.
    const int maximum = window_->speedMaximum();
    const char* rows[3] = {"Speed", "Acceleration", "Deceleration"};
    // All three speeds are tested before anything is stored, so a refusal leaves the pending arc
    // and the window's rows as they were.
    for (int i = 0; i < 3; ++i) {
        // Rounded as setSpeedRow rounds it, so the number tested is the one the bar gets: with a
        // maximum of 100, "100.5" counts as 100 and passes, "101.5" as 102 and is refused.
        const double value = Basic::RoundHalfEven(Basic::Val(Text1_[2 + i]->text()));
        if (value < 0 || value > maximum) {
            inform(QString("%1 out of range [0-%2] !!!").arg(rows[i]).arg(maximum));
            return;
        }
    }
    TeachState& teach = Teach();
    teach.PendingArcRadius = float(Basic::Val(Text1_[5]->text()));
    teach.PendingArcStart = float(Basic::Val(Text1_[0]->text()));
    // The direction becomes the sign of the sweep: 90 with CW is stored as -90, and -90 with CW
    // turns back into 90.
    teach.PendingArcSweep = float(Basic::Val(Text1_[1]->text()) * direction_);
    for (int i = 0; i < 3; ++i)
        window_->setSpeedRow(i, Text1_[2 + i]->text());
    // Raised only when the arc and its speeds are in place, and before arcDefined is called. A
    // click or a typed target in the window sets it back to 0.
    teach.ArcPending = -1;
    window_->arcDefined();
    close();
}

void frmTeachCir::btnCancel_Click()
{
    close();
}

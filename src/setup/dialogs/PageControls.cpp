/*
 * Lays out the servo and stepper pages from common helpers and returns pointers to the controls a
 * page works with. The widgets belong to their Qt parents, so those pointers last only as long as
 * the page does. On both pages the smoothing bar writes its value into the box. The stepper page
 * also carries the box back to the bar, blocking the receiver's signals so that the two do not set
 * each other off. Only CANCEL is connected here; DONE and HELP are left to the caller.
 */
#include "setup/dialogs/PageControls.h"

#include "core/platform/MessageBox.h"
#include "core/platform/Twips.h"
#include "core/shell/ControlNames.h"
#include "core/text/NumberValue.h"
#include "core/text/Rounding.h"
#include "setup/dialogs/SetupWindowParts.h"

#include <QButtonGroup>
#include <QDialog>
#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalBlocker>
#include <QVBoxLayout>

namespace {

// The position in this table is also the option's id in its button group, so reordering the
// captions changes what a stored id means.
const char* const kEncoderTypes[4] = {"Normal quadrature", "Normal pulse and direction", "Reversed quadrature",
                                      "Reversed pulse and direction"};

QButtonGroup* encoderFrame(QWidget* parent, QVBoxLayout* into, const char* caption, const char* name)
{
    auto* frame = new QGroupBox(caption, parent);
    auto* rows = new QVBoxLayout(frame);
    auto* group = new QButtonGroup(frame);
    for (int k = 0; k < 4; ++k) {
        auto* option = new QRadioButton(kEncoderTypes[k], frame);
        option->setObjectName(IndexedName(QLatin1String(name), k));
        // The explicit id makes the group's checkedId() the encoder type, 0 to 3, or -1 while no
        // option is checked.
        group->addButton(option, k);
        rows->addWidget(option);
    }
    into->addWidget(frame);
    return group;
}

// The smoothing bar with "LOW" and "HIGH" and the box it writes into.
void smoothRow(QWidget* frame, QHBoxLayout* row, QScrollBar*& bar, QLineEdit*& box, int low, int high)
{
    row->addWidget(new QLabel("LOW", frame));
    bar = new QScrollBar(Qt::Horizontal, frame);
    bar->setObjectName("smooth");
    bar->setRange(low, high);
    row->addWidget(bar, 1);
    row->addWidget(new QLabel("HIGH", frame));
    box = new QLineEdit(frame);
    box->setObjectName("txtSmooth");
    box->setFixedWidth(50);
    row->addWidget(box);
    // `box` refers to a pointer in the caller's local struct, which is gone by the time the bar
    // moves. The lambda therefore keeps its own copy of the pointer.
    QLineEdit* target = box;
    QObject::connect(bar, &QScrollBar::valueChanged, box, [target](int value) { target->setText(QString::number(value)); });
}

void pageButtons(QDialog* page, QVBoxLayout* layout, const char* doneCaption, QPushButton*& done,
                 QPushButton*& cancel, QPushButton*& help)
{
    auto* buttons = new QHBoxLayout;
    done = AddButton(page, buttons, "btnDone", doneCaption);
    cancel = AddButton(page, buttons, "btnCancel", "&CANCEL");
    help = AddButton(page, buttons, "btnHelp", "&HELP");
    // Going through close() lets the page's closeEvent run, as it does when the window is closed
    // from its title bar.
    QObject::connect(cancel, &QPushButton::clicked, page, &QWidget::close);
    layout->addLayout(buttons);
}

} // namespace

QString AxisTitle(int axis)
{
    return QStringLiteral("AXIS ") + QChar("XYZW"[axis]);
}

ServoPageControls BuildServoPage(QDialog* page)
{
    ServoPageControls c;
    auto* layout = new QVBoxLayout(page);
    c.title = new QLabel("AXIS X", page);
    c.title->setObjectName("Title");
    layout->addWidget(c.title);

    auto* columns = new QHBoxLayout;
    auto* gains = new QGroupBox(" Gain Setting", page);
    auto* gainRows = new QGridLayout(gains);
    // Adds one caption and edit box to the grid and returns only the edit box; the caption can be
    // reached afterwards through its grid position.
    auto box = [&](const char* name, const char* caption, int row) {
        auto* label = new QLabel(caption, gains);
        auto* edit = new QLineEdit("0", gains);
        edit->setObjectName(name);
        edit->setFixedWidth(70);
        label->setBuddy(edit);
        gainRows->addWidget(label, row, 0);
        gainRows->addWidget(edit, row, 1);
        return edit;
    };
    c.kp = box("txtKP", "Proportional ( KP )", 0);
    c.ki = box("txtKI", "Integral ( K I )", 1);
    c.kd = box("txtKD", "Derivative ( KD )", 2);
    c.fv = box("txtFV", "Velocity Feedforward (FV)", 3);
    c.fa = box("txtFA", "Accel. Feedforward ( FA )", 4);
    c.gn = box("txtGN", "Compensation Gain ( GN )", 5);
    c.gn->setEnabled(false);
    // Row 5, column 0 is the caption of GN, greyed along with its box. The number must follow if
    // the rows above are rearranged.
    gainRows->itemAtPosition(5, 0)->widget()->setEnabled(false);
    columns->addWidget(gains);

    auto* encoders = new QVBoxLayout;
    c.encoder = encoderFrame(page, encoders, " Main Encoder Type", "encoder");
    c.auxEnc = encoderFrame(page, encoders, " Aux. Encoder Type", "auxEnc");
    columns->addLayout(encoders);
    layout->addLayout(columns);

    auto* smoothness = new QGroupBox(" Smoothness ", page);
    auto* row = new QHBoxLayout(smoothness);
    smoothRow(smoothness, row, c.smooth, c.smoothBox, 0, 255);
    c.smooth->setMinimumWidth(200);
    // The bar already stands at 0 and so sends no change that would fill the box.
    c.smoothBox->setText("0");
    layout->addWidget(smoothness);
    pageButtons(page, layout, "&DONE", c.done, c.cancel, c.help);
    // Holds the dialog at the size its layout asks for, so the user cannot resize it.
    layout->setSizeConstraint(QLayout::SetFixedSize);
    return c;
}

StepperPageControls BuildStepperPage(QDialog* page)
{
    StepperPageControls c;
    // A twip is 1/1440 inch, so at 96 dpi this comes to 420 by 124 pixels.
    page->setFixedSize(TwipsToPixels(6300), TwipsToPixels(1860));
    auto* layout = new QVBoxLayout(page);
    auto* frame = new QGroupBox(" Smoothness ", page);
    auto* inside = new QVBoxLayout(frame);
    c.title = new QLabel("AXIS X", frame);
    c.title->setObjectName("title");
    inside->addWidget(c.title);
    auto* row = new QHBoxLayout;
    smoothRow(frame, row, c.smooth, c.smoothBox, 1, 16);
    c.smooth->setPageStep(2);
    // Moving the bar from 1 to 2 writes "2" into the box. The range check is connected further
    // down, so it does not see this first text.
    c.smooth->setValue(2);
    inside->addLayout(row);
    layout->addWidget(frame);
    pageButtons(page, layout, "DO&NE", c.done, c.cancel, c.help);

    // Copies for the lambda, since `c` is a local that is returned by value.
    QScrollBar* bar = c.smooth;
    QLineEdit* box = c.smoothBox;
    QObject::connect(box, &QLineEdit::textChanged, page, [bar, box] {
        const double value = Basic::Val(box->text());
        // The number is tested before it is rounded, so 16.4 is refused although it would round to
        // 16. What passes also rounds to a value within the bar's range.
        if (value < 1 || value > 16) {
            MsgBox("Smoothness out of range [1-16] !!!", MsgButtons::Ok, MsgIcon::Information,
                   "Stepper Setup Message");
            // The bar's value goes back into the box from within this handler.
            const QSignalBlocker quiet(box);
            box->setText(QString::number(bar->value()));
            return;
        }
        // Keeps the typed text as it is: 2.5 sets the bar to 2, and an unblocked bar would write
        // "2" over the "2.5".
        const QSignalBlocker quiet(bar);
        bar->setValue(int(Basic::RoundHalfEven(value)));
    });
    return c;
}

#pragma once
// The controls of the servo and stepper pages, which the online and the
// offline set-up lay out alike.
#include <QString>

class QButtonGroup;
class QDialog;
class QLabel;
class QLineEdit;
class QPushButton;
class QScrollBar;

struct ServoPageControls {
    QLabel* title = nullptr;  // "Title"
    QLineEdit* kp = nullptr;
    QLineEdit* ki = nullptr;
    QLineEdit* kd = nullptr;
    QLineEdit* gn = nullptr;  // disabled
    QLineEdit* fv = nullptr;
    QLineEdit* fa = nullptr;
    QScrollBar* smooth = nullptr;   // 0 to 255; moving it sets the box
    QLineEdit* smoothBox = nullptr;
    QButtonGroup* encoder = nullptr;  // options 0 to 3
    QButtonGroup* auxEnc = nullptr;
    QPushButton* done = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

// Builds the servo page's controls into `page`: the gain boxes, the encoder
// options, the smoothing bar and box, "&DONE", "&CANCEL" and "&HELP".
ServoPageControls BuildServoPage(QDialog* page);

struct StepperPageControls {
    QLabel* title = nullptr;  // "title"
    QScrollBar* smooth = nullptr;   // 1 to 16, large step 2; moving it sets the box
    QLineEdit* smoothBox = nullptr;
    QPushButton* done = nullptr;
    QPushButton* cancel = nullptr;
    QPushButton* help = nullptr;
};

// Builds the stepper page, 6300 x 1860 twips, whose box is checked on every
// change: outside 1 to 16 shows "Smoothness out of range [1-16] !!!" and puts
// the bar's value back, otherwise the bar takes the number.
StepperPageControls BuildStepperPage(QDialog* page);

// "AXIS X" to "AXIS W".
QString AxisTitle(int axis);

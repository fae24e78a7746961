#pragma once
// The input filter of the acceleration and deceleration boxes.
#include <QString>

namespace AccelDecel {

// The input filter of a box (the negative-value message aside): the text it
// keeps. A text that begins with a blank is emptied; a number is cut before
// its first character that is not a digit, a "." or a leading "-"; a name is
// cut after its name; the deceleration boxes are upper-cased.
QString Filter(const QString& text, bool upperCase);

}  // namespace AccelDecel

/*
 * Builds two digit-count boxes and a Decimal/Hexadecimal choice inside a frame, and checks them in
 * two stages. While the user types, integerChanged and fractionChanged test only the numeric value
 * and correct or clear the box. At the end doneRefusal tests the whole text against the chosen
 * notation. Messages and questions go out through the two callbacks given to the constructor, so
 * the class opens no box itself.
 */
#include "instructions/config/dialogs/DigitFormatBoxes.h"

#include "core/text/NumberValue.h"
#include "instructions/common/InstructionDialog.h"
#include "instructions/common/ValueBox.h"

#include <QLabel>
#include <QRadioButton>
#include <QRegularExpression>

#include <cmath>

namespace {

const QString HexQuestion = QStringLiteral(
    "Hexadecimal expression will cause reading problem elsewhere in this Software !!!  Are you sure to use "
    "hexadecimal expression ?");

QLabel* Label(QWidget* frame, const QString& name, const QString& caption, QRect at)
{
    auto* label = new QLabel(caption, frame);
    label->setObjectName(name);
    PlaceTwips(label, at.x(), at.y(), at.width(), at.height());
    return label;
}

// Blanks aside, a whole number from `low` to `high`.
bool WholeIn(const QString& text, int low, int high)
{
    // At least one digit is required, so an empty box is refused, as is 2.5. Blanks are removed
    // everywhere in the text, so "1 0" reads as 10.
    static const QRegularExpression whole(QStringLiteral("^-?[0-9]+$"));
    const QString value = QString(text).remove(u' ');
    if (!whole.match(value).hasMatch())
        return false;
    const int number = value.toInt();
    return number >= low && number <= high;
}

}  // namespace

DigitFormatBoxes::DigitFormatBoxes(QWidget* frame, const DigitFormatPlaces& places, DigitFormatTexts texts,
                                   std::function<void(const QString&)> message,
                                   std::function<bool(const QString&)> ask)
    : QObject(frame)
    , texts_(std::move(texts))
    , message_(std::move(message))
    , ask_(std::move(ask))
{
    const std::array<QString, 2> captions = {QStringLiteral("Number of Digits of Integer"),
                                             QStringLiteral("Number of Digits of Fraction")};
    const std::array<QRect, 2> labels = {places.integerLabel, places.fractionLabel};
    const std::array<QRect, 2> boxes = {places.integerBox, places.fractionBox};
    const std::array<QString, 2> initial = {QStringLiteral("10"), QStringLiteral("4")};
    for (int i = 0; i < 2; ++i) {
        QLabel* label = Label(frame, QStringLiteral("Label%1").arg(i + 1), captions[std::size_t(i)],
                              labels[std::size_t(i)]);
        auto* box = new ValueBox(QStringLiteral("txtINT(%1)").arg(i), frame);
        const QRect at = boxes[std::size_t(i)];
        PlaceTwips(box, at.x(), at.y(), at.width(), at.height());
        label->setBuddy(box);
        box->setZeroClearing(false);
        box->setText(initial[std::size_t(i)]);
        txtINT_[std::size_t(i)] = box;
    }
    // Connected after the initial 10 and 4 are set, so filling the boxes does not run the
    // handlers.
    connect(txtINT_[0], &QLineEdit::textChanged, this, &DigitFormatBoxes::integerChanged);
    connect(txtINT_[1], &QLineEdit::textChanged, this, &DigitFormatBoxes::fractionChanged);
    const std::array<QString, 2> options = {QStringLiteral("Decimal"), QStringLiteral("Hexadecimal")};
    const std::array<QRect, 2> optionPlaces = {places.decimal, places.hexadecimal};
    for (int i = 0; i < 2; ++i) {
        auto* option = new QRadioButton(options[std::size_t(i)], frame);
        option->setObjectName(QStringLiteral("decOpt(%1)").arg(i));
        const QRect at = optionPlaces[std::size_t(i)];
        PlaceTwips(option, at.x(), at.y(), at.width(), at.height());
        // clicked comes from the user's click and not from setChecked, so choosing an option in
        // code does not bring up the question.
        connect(option, &QRadioButton::clicked, this, &DigitFormatBoxes::decOpt_Click);
        decOpt_[std::size_t(i)] = option;
    }
    decOpt_[0]->setChecked(true);
}

QString DigitFormatBoxes::integer() const
{
    return txtINT_[0]->text();
}

QString DigitFormatBoxes::fraction() const
{
    return txtINT_[1]->text();
}

bool DigitFormatBoxes::hexadecimal() const
{
    return decOpt_[1]->isChecked();
}

// Only the two boxes are switched; the Decimal and Hexadecimal buttons keep their state.
void DigitFormatBoxes::setEnabled(bool enabled)
{
    txtINT_[0]->setEnabled(enabled);
    txtINT_[1]->setEnabled(enabled);
}

void DigitFormatBoxes::decOpt_Click()
{
    // Both buttons share the frame as parent, so Qt makes them exclusive and checking Decimal
    // unchecks Hexadecimal.
    if (decOpt_[1]->isChecked() && !ask_(HexQuestion))
        decOpt_[0]->setChecked(true);
}

void DigitFormatBoxes::integerChanged(const QString& text)
{
    const double value = Basic::Val(text);
    if (value >= 0 && value <= 10)
        return;
    // A typed -8 brings the question and becomes 8 whatever the answer; the answer only decides
    // the notation. A pasted -10 lies below this range and falls through to the message.
    if (value >= -8 && value < 0) {
        const bool yes = ask_(HexQuestion);
        // setText runs this handler again, but the value is now positive and at most 8, so the
        // inner call returns at the first test.
        txtINT_[0]->setText(QString::number(std::fabs(value)));
        if (yes) {
            decOpt_[1]->setChecked(true);
            // Called by hand because setChecked emits no clicked. It puts the question again, and
            // a No there returns the choice to Decimal.
            decOpt_Click();
        } else {
            decOpt_[0]->setChecked(true);
        }
        return;
    }
    message_(texts_.integerRange);
    txtINT_[0]->clear();
}

void DigitFormatBoxes::fractionChanged(const QString& text)
{
    const double value = Basic::Val(text);
    if (value >= 0 && value <= 4)
        return;
    message_(texts_.fractionRange);
    txtINT_[1]->clear();
}

std::optional<QString> DigitFormatBoxes::doneRefusal() const
{
    // The limit depends on the notation: 9 passes integerChanged and is accepted here as decimal,
    // but refused once Hexadecimal is chosen. The integer message takes precedence when both
    // counts are wrong.
    if (!WholeIn(integer(), 0, hexadecimal() ? 8 : 10))
        return texts_.integerRange;
    if (!WholeIn(fraction(), 0, 4))
        return texts_.fractionRange;
    return std::nullopt;
}

#pragma once
// The digit-count boxes of the variable and the position format dialogs:
// txtINT(0) the integer digits (0 to 10; -8 to -1 asks for hexadecimal and
// keeps the count), txtINT(1) the fraction digits (0 to 4), and the options
// decOpt(0) "Decimal" and decOpt(1) "Hexadecimal". A count out of range is
// refused with the dialog's message and the box emptied; DONE asks
// doneRefusal() before it writes the counts.
#include <QObject>
#include <QRect>
#include <QString>

#include <array>
#include <functional>
#include <optional>

class QLabel;
class QRadioButton;
class QWidget;
class ValueBox;

struct DigitFormatTexts {
    QString integerRange;   // the integer count's message
    QString fractionRange;  // the fraction count's message
};

struct DigitFormatPlaces {
    QRect integerLabel, integerBox, fractionLabel, fractionBox, decimal, hexadecimal;
};

class DigitFormatBoxes : public QObject {
    Q_OBJECT
public:
    // `message` shows an information box, `ask` a Yes/No question without
    // icon; true for Yes.
    DigitFormatBoxes(QWidget* frame, const DigitFormatPlaces& places, DigitFormatTexts texts,
                     std::function<void(const QString&)> message, std::function<bool(const QString&)> ask);

    ValueBox* integerBox() const { return txtINT_[0]; }
    ValueBox* fractionBox() const { return txtINT_[1]; }
    QString integer() const;
    QString fraction() const;
    bool hexadecimal() const;
    void setEnabled(bool enabled);

    // The message DONE refuses the counts with: a box that is not, blanks
    // aside, a whole number in its range, or a hexadecimal integer count
    // above 8.
    std::optional<QString> doneRefusal() const;

private:
    void integerChanged(const QString& text);
    void fractionChanged(const QString& text);
    void decOpt_Click();

    std::array<ValueBox*, 2> txtINT_{};
    std::array<QRadioButton*, 2> decOpt_{};
    DigitFormatTexts texts_;
    std::function<void(const QString&)> message_;
    std::function<bool(const QString&)> ask_;
};

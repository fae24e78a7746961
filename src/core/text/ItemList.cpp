/*
 * Reads and writes lists of comma-separated items. In the reader, next() cuts one item out of the
 * bytes; readText() and readNumber() interpret it, and readInteger() builds on readNumber(). The
 * position, afterComma_ and ok_ carry over from call to call, and ok_ never returns to true. The
 * writer gathers items in line_ through addRaw(), and only endWrite() moves them to bytes_, which
 * save() writes out.
 */
#include "core/text/ItemList.h"

#include "core/text/Latin1.h"
#include "core/text/NumberText.h"
#include "core/text/Rounding.h"

#include <QFile>

#include <charconv>
#include <limits>
#include <string>

namespace {

bool IsBlank(char ch)
{
    return ch == ' ' || ch == '\t';
}

bool IsLineEnd(char ch)
{
    return ch == '\r' || ch == '\n';
}

bool IsDigit(QChar ch)
{
    return ch >= u'0' && ch <= u'9';
}

// A whole item in number form: sign, digits with at most one point, an
// optional exponent ("E" or "D"), and nothing else.
bool ParseNumberItem(const QString& text, double& value)
{
    std::string number;
    qsizetype i = 0;
    if (i < text.size() && (text[i] == u'-' || text[i] == u'+')) {
        // std::from_chars accepts no leading plus sign, so it is dropped: "+5" is parsed as "5".
        if (text[i] == u'-')
            number += '-';
        ++i;
    }
    bool digits = false;
    bool point = false;
    for (; i < text.size(); ++i) {
        if (IsDigit(text[i])) {
            digits = true;
        } else if (text[i] == u'.' && !point) {
            point = true;
        } else {
            break;
        }
        number += static_cast<char>(text[i].unicode());
    }
    // Refuses items such as "-", "." or "E5".
    if (!digits)
        return false;
    if (i < text.size() && QStringLiteral("EeDd").contains(text[i])) {
        // std::from_chars does not know the "D" exponent, so both letters become "e": "1.5D+03" is
        // parsed as "1.5e+03", which is 1500.
        number += 'e';
        ++i;
        if (i < text.size() && (text[i] == u'-' || text[i] == u'+'))
            number += static_cast<char>(text[i++].unicode());
        bool exponentDigits = false;
        for (; i < text.size() && IsDigit(text[i]); ++i) {
            number += static_cast<char>(text[i].unicode());
            exponentDigits = true;
        }
        if (!exponentDigits)
            return false;
    }
    if (i != text.size())
        return false;
    const std::from_chars_result result =
        std::from_chars(number.data(), number.data() + number.size(), value);
    // A value beyond the range of double, such as "1E999", gives an error code and fails here.
    return result.ec == std::errc() && result.ptr == number.data() + number.size();
}

} // namespace

ItemListReader::ItemListReader(const QByteArray& bytes)
    : data_(bytes)
{
}

ItemListReader ItemListReader::fromFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        ItemListReader reader{QByteArray()};
        reader.ok_ = false;
        return reader;
    }
    ItemListReader reader(file.readAll());
    // A file that breaks off while being read counts as unreadable, even though some bytes
    // arrived.
    if (file.error() != QFileDevice::NoError)
        reader.ok_ = false;
    return reader;
}

bool ItemListReader::next(Item& item)
{
    item = Item();
    if (!ok_)
        return false;

    const qsizetype size = data_.size();
    // Line ends are skipped only when no comma came before, so blank lines give no item. In "1,",
    // CR LF, "2" the line end after the comma closes an empty item; the next call skips it and
    // finds 2.
    while (pos_ < size && (IsBlank(data_[pos_]) || (!afterComma_ && IsLineEnd(data_[pos_]))))
        ++pos_;

    // After a comma the item is there even when nothing stands before the
    // next delimiter; after a line end or at the start only text makes one.
    if (pos_ >= size || IsLineEnd(data_[pos_])) {
        if (!afterComma_) {
            ok_ = false;
            return false;
        }
        afterComma_ = false;
        return true;
    }

    if (data_[pos_] == '"') {
        // The search passes over commas and line ends, which is how a quoted item can contain
        // them.
        const qsizetype close = data_.indexOf('"', pos_ + 1);
        if (close < 0) {
            ok_ = false;
            return false;
        }
        item.text = QString::fromLatin1(data_.constData() + pos_ + 1, close - pos_ - 1);
        item.quoted = true;
        pos_ = close + 1;
        // Anything between the closing quote and the next delimiter is dropped.
        while (pos_ < size && data_[pos_] != ',' && !IsLineEnd(data_[pos_]))
            ++pos_;
    } else {
        const qsizetype start = pos_;
        while (pos_ < size && data_[pos_] != ',' && !IsLineEnd(data_[pos_]))
            ++pos_;
        qsizetype end = pos_;
        while (end > start && IsBlank(data_[end - 1]))
            --end;
        item.text = QString::fromLatin1(data_.constData() + start, end - start);
    }

    // Only a comma is consumed here. A line end stays for the next call, which skips it.
    afterComma_ = pos_ < size && data_[pos_] == ',';
    if (afterComma_)
        ++pos_;
    return true;
}

bool ItemListReader::readText(QString& text)
{
    Item item;
    // On failure the caller's variable keeps its old value, as it does in readNumber() and
    // readInteger().
    if (!next(item))
        return false;
    text = item.text;
    return true;
}

bool ItemListReader::readNumber(double& value)
{
    Item item;
    if (!next(item))
        return false;
    // Only an item with nothing in it counts as 0; an empty pair of quotes fails below like any
    // quoted item.
    if (item.text.isEmpty() && !item.quoted) {
        value = 0.0;
        return true;
    }
    double parsed = 0.0;
    if (item.quoted || !ParseNumberItem(item.text, parsed)) {
        ok_ = false;
        return false;
    }
    value = parsed;
    return true;
}

bool ItemListReader::readInteger(int& value)
{
    double number = 0.0;
    if (!readNumber(number))
        return false;
    // Halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4.
    const double rounded = Basic::RoundHalfEven(number);
    // Tested before the cast, because converting a double outside the range of int is undefined.
    if (rounded < std::numeric_limits<int>::min() || rounded > std::numeric_limits<int>::max()) {
        ok_ = false;
        return false;
    }
    value = static_cast<int>(rounded);
    return true;
}

bool ItemListReader::atEnd() const
{
    // A comma already read promises one more item, even if nothing follows it.
    if (afterComma_)
        return false;
    for (qsizetype i = pos_; i < data_.size(); ++i) {
        if (!IsBlank(data_[i]) && !IsLineEnd(data_[i]))
            return false;
    }
    return true;
}

ItemListWriter& ItemListWriter::addText(const QString& text)
{
    addRaw('"' + ToLatin1(text) + '"');
    return *this;
}

ItemListWriter& ItemListWriter::addSingle(float value)
{
    addRaw(ToLatin1(Basic::SingleText(value)));
    return *this;
}

ItemListWriter& ItemListWriter::addDouble(double value)
{
    addRaw(ToLatin1(Basic::DoubleText(value)));
    return *this;
}

ItemListWriter& ItemListWriter::addInteger(long long value)
{
    addRaw(QByteArray::number(value));
    return *this;
}

ItemListWriter& ItemListWriter::addUnset()
{
    // The empty item still gets its comma: 1, unset, 2 is written as "1,,2".
    addRaw(QByteArray());
    return *this;
}

ItemListWriter& ItemListWriter::endWrite()
{
    bytes_ += line_;
    bytes_ += "\r\n";
    line_.clear();
    lineHasItems_ = false;
    return *this;
}

bool ItemListWriter::save(const QString& path) const
{
    // The detour through text loses nothing, since Latin-1 maps each byte to the character of the
    // same code and back.
    return SaveLatin1File(path, FromLatin1(bytes_));
}

void ItemListWriter::addRaw(const QByteArray& item)
{
    // line_ being empty would not do as the test: after an unset first item it is still empty, yet
    // 5 must follow as ",5".
    if (lineHasItems_)
        line_ += ',';
    line_ += item;
    lineHasItems_ = true;
}

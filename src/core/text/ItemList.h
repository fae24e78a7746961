#pragma once
// The item-list convention of the data files: each write is one list of
// items separated by "," with no blanks and ended by CR LF; texts stand in
// double quotes without escaping (a text may hold commas and CR LF but no
// double quote), numbers in plain decimal with "." as the point, and an item
// left unset writes nothing. Bytes are Latin-1.
//
// The reader takes the items back one by one in order, whatever the line
// breaks: a quoted item keeps what stands between its quotes, an empty item
// reads as unset (empty text, or the number 0). A read that finds no item
// left, or a number item that is quoted or not a number, fails; after the
// first failure every read fails, so a caller can read a whole layout and
// then test ok() once to fall back.
#include <QByteArray>
#include <QString>

class ItemListReader {
public:
    explicit ItemListReader(const QByteArray& bytes);

    // A reader over the bytes of a file; one that cannot be read gives a
    // reader whose first read fails.
    static ItemListReader fromFile(const QString& path);

    // The next item as text: a quoted item without its quotes, an unquoted
    // one as it stands without surrounding blanks.
    bool readText(QString& text);
    // The next item as a number (blanks around it allowed, exponent form
    // too: "2.54E+07"); an empty item gives 0.
    bool readNumber(double& value);
    // A number taken to the nearest whole number (halves to even); fails
    // when it lies outside the range of int.
    bool readInteger(int& value);

    bool ok() const { return ok_; }
    // True when nothing but blanks and line breaks is left.
    bool atEnd() const;

private:
    struct Item {
        QString text;
        bool quoted = false;
    };
    bool next(Item& item);

    // Kept as bytes: each item becomes text on its own, so a large file is
    // never held twice over as one whole text.
    QByteArray data_;
    qsizetype pos_ = 0;
    bool afterComma_ = false;
    bool ok_ = true;
};

class ItemListWriter {
public:
    ItemListWriter& addText(const QString& text);   // in double quotes
    ItemListWriter& addSingle(float value);         // at most 7 significant digits
    ItemListWriter& addDouble(double value);        // at most 15 significant digits
    ItemListWriter& addInteger(long long value);
    ItemListWriter& addUnset();                     // an item that writes nothing
    // Ends the current write with CR LF (a write without items gives an empty line).
    ItemListWriter& endWrite();

    // Every finished write; items added since the last endWrite() are not included.
    QByteArray bytes() const { return bytes_; }
    // Writes bytes() as the whole file through QSaveFile; false when that
    // failed, the old file then being left whole.
    bool save(const QString& path) const;

private:
    void addRaw(const QByteArray& item);

    QByteArray bytes_;
    QByteArray line_;
    bool lineHasItems_ = false;
};

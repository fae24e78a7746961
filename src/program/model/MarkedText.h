#pragma once
// A statement's text with the places of its "#" found once. Most words the
// reading of a program looks for in a statement begin with "#", which a
// statement's further rows seldom hold: such a word is compared at those
// places only instead of being searched for through every row. The text is
// viewed, not copied: mark it again whenever it changes.
#include "core/text/WordSearch.h"

#include <QLatin1String>
#include <QString>
#include <QStringView>
#include <QVarLengthArray>

class MarkedText {
public:
    explicit MarkedText(const QString& text) { mark(text); }

    void mark(const QString& text)
    {
        text_ = text;
        marks_.clear();
        for (qsizetype p = WordSearch::Find(text_, u'#'); p >= 0; p = WordSearch::Find(text_, u'#', p + 1))
            marks_.append(p);
    }

    // Whether the text holds the (never empty) `find`.
    bool has(const char* find) const { return has(QLatin1String(find)); }

    bool has(QLatin1String word) const
    {
        if (!word.startsWith(u'#'))
            return WordSearch::Holds(text_, word);
        for (const qsizetype place : marks_)
            if (standsAt(place, word))
                return true;
        return false;
    }

    QStringView text() const { return text_; }

private:
    bool standsAt(qsizetype place, QLatin1String word) const
    {
        if (text_.size() - place < word.size())
            return false;
        // The place holds the "#" the word begins with.
        const char16_t* chars = text_.utf16() + place;
        for (qsizetype k = 1; k < word.size(); ++k)
            if (chars[k] != char16_t(uchar(word.data()[k])))
                return false;
        return true;
    }

    QStringView text_;
    QVarLengthArray<qsizetype, 8> marks_;
};

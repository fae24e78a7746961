#pragma once
// Writing a long text piece by piece, as the code of a statement is written.
// The pieces are copied through the writer's own pointer into room that the
// text is grown by in large steps, and the text is cut to what was written
// when the writer ends: a piece costs its copy instead of a call into the
// string class with its checks for sharing and room. While its writer lives
// the text is read and changed through the writer only.
#include <QLatin1String>
#include <QString>
#include <QStringBuilder>
#include <QStringView>

#include <algorithm>

class TextWriter {
public:
    // `room` is how many characters the text is grown by at once at first.
    explicit TextWriter(QString& text, qsizetype room = 0)
        : text_(text)
        , size_(text.size())
    {
        grow(room);
    }
    ~TextWriter() { text_.resize(size_); }
    TextWriter(const TextWriter&) = delete;
    TextWriter& operator=(const TextWriter&) = delete;

    TextWriter& operator+=(QStringView piece)
    {
        char16_t* at = room(piece.size());
        // Most pieces are a few characters: copied here without a call.
        const char16_t* from = piece.utf16();
        if (piece.size() <= 8) {
            for (qsizetype i = 0; i < piece.size(); ++i)
                at[i] = from[i];
        } else {
            std::copy_n(from, piece.size(), at);
        }
        size_ += piece.size();
        return *this;
    }

    TextWriter& operator+=(QLatin1String piece)
    {
        char16_t* at = room(piece.size());
        for (qsizetype i = 0; i < piece.size(); ++i)
            at[i] = char16_t(uchar(piece.data()[i]));
        size_ += piece.size();
        return *this;
    }

    TextWriter& operator+=(const QString& piece) { return *this += QStringView(piece); }

    TextWriter& operator+=(char16_t ch)
    {
        *room(1) = ch;
        ++size_;
        return *this;
    }

    TextWriter& operator+=(QChar ch) { return *this += ch.unicode(); }

    // A joined expression (a % b % c) is written piece by piece.
    template <typename A, typename B>
    TextWriter& operator+=(const QStringBuilder<A, B>& pieces)
    {
        *this += pieces.a;
        return *this += pieces.b;
    }

    bool endsWith(char16_t ch) const { return size_ > 0 && data_[size_ - 1] == ch; }

    // Takes back the last `count` characters written (all when fewer).
    void chop(qsizetype count) { size_ -= std::clamp<qsizetype>(count, 0, size_); }

private:
    char16_t* room(qsizetype count)
    {
        if (text_.size() - size_ < count)
            grow(std::max(count, text_.size() + 64));
        return data_ + size_;
    }

    void grow(qsizetype count)
    {
        text_.resize(size_ + count);
        data_ = reinterpret_cast<char16_t*>(text_.data());
    }

    QString& text_;
    char16_t* data_ = nullptr;
    qsizetype size_;
};

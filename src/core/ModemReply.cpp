/*
 * Follows a dial over several reads: Take first captures the echo containing "ATDT", then searches
 * the text after it for result words and moves the state, from which Transcript picks its wording.
 */
#include "core/ModemReply.h"

#include "core/text/Strings.h"

ModemState ModemReply::Take(const QString& text)
{
    QString rest = text;
    if (echo_.isEmpty() && text.contains("ATDT")) {
        // A read may hold the modem's result behind the echo's line end.
        const qsizetype lineEnd = text.indexOf("\r\n", text.indexOf("ATDT"));
        if (lineEnd < 0) {
            echo_ = Basic::Trim(Basic::Left(text, Basic::Len(text) - 2));
            return state_;
        }
        echo_ = Basic::Trim(text.left(lineEnd));
        rest = text.mid(lineEnd + 2);
    }
    if (rest.contains("CO") || rest.contains("NON") || rest.contains("CT")) {
        state_ = ModemState::Connected;
    } else if (rest.contains("BUSY") || rest.contains("CAR")) {
        state_ = ModemState::Failed;
        // Drops two characters at each end: "\r\nBUSY\r\n" has 8, so 4 are taken from the third
        // on, giving "BUSY".
        result_ = Basic::Trim(Basic::Mid(rest, 3, Basic::Len(rest) - 4));
    }
    return state_;
}

QString ModemReply::Transcript() const
{
    switch (state_) {
    case ModemState::Connected:
        return "CONNECT " + echo_;
    case ModemState::Failed:
        return echo_ + " " + result_;
    case ModemState::Waiting:
        break;
    }
    return QString();
}

// An empty number passes, as it has no character to fail on.
bool IsDialNumber(const QString& number)
{
    static const QString dialCharacters = "0123456789 -(),WPT*#";
    for (const QChar c : number)
        if (!dialCharacters.contains(c))
            return false;
    return true;
}

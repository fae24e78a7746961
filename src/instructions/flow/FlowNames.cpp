/*
 * Supplies the message texts and the checks for names typed into dialogs. NameWarnings reports
 * while the user edits, NameCharactersAllowed gives the yes or no needed at DONE, and DoneName
 * does the cutting; none of them calls another or changes its argument. The rule objects are built
 * on first use and kept, so a returned reference stays valid for later calls.
 */
#include "instructions/flow/FlowNames.h"

namespace Flow {
namespace {

// Compares with the ASCII ranges because QChar::isLetter would also accept accented and non-Latin
// letters.
bool IsAsciiLetter(QChar c)
{
    return (c >= u'A' && c <= u'Z') || (c >= u'a' && c <= u'z');
}

bool IsAsciiDigit(QChar c)
{
    return c >= u'0' && c <= u'9';
}

} // namespace

const NameRule& LabelNameRule()
{
    static const NameRule rule{QStringLiteral("Label - Message"),
                               QStringLiteral("Maximum 7 characters for label name !!!"),
                               QStringLiteral("Label name may hold letters and digits only !!!")};
    return rule;
}

const NameRule& JumpNameRule(bool subroutineTarget)
{
    // The label rule must be built before the subroutine rule, which copies its title and length
    // message.
    static const NameRule label{QStringLiteral("Jump - Message"),
                                QStringLiteral("Maximum 7 characters for label and subroutine names !!!"),
                                QStringLiteral("Label name may hold letters and digits only !!!")};
    static const NameRule subroutine{label.title, label.tooLong,
                                     QStringLiteral("Subroutine name may hold letters and digits only !!!")};
    return subroutineTarget ? subroutine : label;
}

const NameRule& SubroutineNameRule()
{
    static const NameRule rule{QStringLiteral("Subroutine - Message"),
                               QStringLiteral("Maximum 7 characters for subroutine name !!!"),
                               QStringLiteral("Subroutine name may hold letters and digits only !!!")};
    return rule;
}

const NameRule& ProgramNameRule()
{
    static const NameRule rule{QStringLiteral("Halt - Message"),
                               QStringLiteral("Maximum 7 characters for program name !!!"),
                               QStringLiteral("Program name may hold letters and digits only !!!")};
    return rule;
}

QString TypedName(const QString& text)
{
    return text.toUpper();
}

QStringList NameWarnings(const QString& name, const NameRule& rule)
{
    QStringList warnings;
    // front() may not be called on an empty string, so this return has to come first.
    if (name.isEmpty())
        return warnings;
    if (!IsAsciiLetter(name.front()))
        warnings << QStringLiteral("First character must be a letter (A-Z/a-z) !!!");
    // Both tests run, so the eight characters "1ABCDEFG" give two warnings.
    if (name.size() > kNameLength)
        warnings << rule.tooLong;
    return warnings;
}

QString DoneName(const QString& name)
{
    // A name of seven characters or fewer comes back whole.
    return name.left(kNameLength);
}

bool NameCharactersAllowed(const QString& name)
{
    for (QChar c : name) {
        if (!IsAsciiLetter(c) && !IsAsciiDigit(c))
            return false;
    }
    return true;
}

} // namespace Flow

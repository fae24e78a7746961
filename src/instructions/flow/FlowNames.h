#pragma once
// The rules for names the user types into the program-flow dialogs (labels,
// subroutines, jump targets, thread programs, operator-input variables): shown
// in capitals as typed, warned about while edited, cut to the controller's
// seven characters when DONE takes them, and refused at DONE when they hold
// anything that would split the list row or the controller line.
#include <QString>
#include <QStringList>

namespace Flow {

inline constexpr int kNameLength = 7;

// What a dialog says about its names, under its own message title.
struct NameRule {
    QString title;        // "Label - Message"
    QString tooLong;      // "Maximum 7 characters for label name !!!"
    QString badCharacter; // "Label name may hold letters and digits only !!!"
};

const NameRule& LabelNameRule();
// The Jump dialog warns of both kinds of target alike but names the one it
// refuses.
const NameRule& JumpNameRule(bool subroutineTarget);
const NameRule& SubroutineNameRule();
const NameRule& ProgramNameRule();

// The text as the name box shows it: every letter typed in capitals.
QString TypedName(const QString& text);

// The warnings to show after a change of the name box, in order: a first
// character that is no letter A to Z, then a name longer than seven
// characters. An empty name warns of nothing. Advisory only: the text stays.
QStringList NameWarnings(const QString& name, const NameRule& rule);

// The name DONE writes: its first seven characters.
QString DoneName(const QString& name);

// True when the name holds only the letters A to Z (either case) and digits;
// an empty name passes, as does one beginning with a digit (warned, not refused).
bool NameCharactersAllowed(const QString& name);

} // namespace Flow

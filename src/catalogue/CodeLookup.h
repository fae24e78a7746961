#pragma once
// The live check of a typed source line and the code lookup, without the
// window: what the code box's change handling notes of its text, and what
// the lookup of a code decides (the entry to select, and whether the line is
// reported as an incorrect code).
#include <QString>

class CommandCatalogue;

// The 1-based positions of the first "=", "#" and ":" of the code box's
// text, 0 where there is none.
struct CodeBoxNotes {
    int EqualSignPos = 0;
    int HashPos = 0;
    int ColonPos = 0;
};
CodeBoxNotes NoteCodeBox(const QString& text);

// What the lookup of `LookupCode` decides: the index of the entry whose code
// equals it exactly (-1 for none), and whether "Compile Error! Incorrect
// Code!" is shown: no match, outside a display run, no "=" in the line and
// the line beginning with neither "#" nor ":".
struct CodeLookupVerdict {
    int index = -1;
    bool message = false;
};
CodeLookupVerdict LookUpCode(const CommandCatalogue& catalogue, const QString& LookupCode, bool insideDisplayRun,
                             const CodeBoxNotes& notes);

// The whole live check of one text of the code box: the lookup key (its
// first two characters, "" for a shorter text, which is not looked up) and
// the verdict of its lookup.
struct LiveCheck {
    QString lookupKey;
    CodeLookupVerdict verdict;
};
LiveCheck CheckCodeLine(const CommandCatalogue& catalogue, const QString& text, bool insideDisplayRun);

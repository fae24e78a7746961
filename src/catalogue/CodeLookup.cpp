/*
 * Checks a typed line by looking up its first two characters, while the exceptions that silence
 * the message are judged on the whole line.
 */
#include "catalogue/CodeLookup.h"

#include "catalogue/CommandCatalogue.h"

CodeBoxNotes NoteCodeBox(const QString& text)
{
    // indexOf() counts from 0 and gives -1 for none, so adding 1 yields both the 1-based position
    // and the 0.
    return {int(text.indexOf(u'=') + 1), int(text.indexOf(u'#') + 1), int(text.indexOf(u':') + 1)};
}

CodeLookupVerdict LookUpCode(const CommandCatalogue& catalogue, const QString& LookupCode, bool insideDisplayRun,
                             const CodeBoxNotes& notes)
{
    CodeLookupVerdict verdict;
    verdict.index = catalogue.indexOf(LookupCode);
    // An unknown "QQ=1" is not reported because of its "=", but "QQ#" is, since its "#" is not
    // first.
    verdict.message = verdict.index < 0 && !insideDisplayRun && notes.EqualSignPos == 0 && notes.HashPos != 1 &&
                      notes.ColonPos != 1;
    return verdict;
}

LiveCheck CheckCodeLine(const CommandCatalogue& catalogue, const QString& text, bool insideDisplayRun)
{
    LiveCheck check;
    if (text.size() < 2)
        return check;
    check.lookupKey = text.left(2);
    check.verdict = LookUpCode(catalogue, check.lookupKey, insideDisplayRun, NoteCodeBox(text));
    return check;
}

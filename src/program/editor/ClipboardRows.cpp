/*
 * Joins program rows into clipboard text and splits such text back into rows. Both splitters cut S
 * from the front: they find the end E of the first row, append that piece and move S past it,
 * until the row count is reached or the text runs out. ExamineClipText has to run on the full text
 * first, since its flags steer where rows end. Places are 1-based and 0 means not found.
 */
#include "program/editor/ClipboardRows.h"

#include "core/text/Strings.h"

using namespace Basic;
using W = QLatin1String;

namespace {

// Whether `find` begins at one of the characters 1 to `within` of `text`.
bool startsWithin(const QString& text, const char* find, int within)
{
    const int at = InStr(text, QString::fromLatin1(find));
    return at >= 1 && at <= within;
}

int countOf(const QString& text, const QString& find)
{
    return int(text.count(find));
}

// The row end of a prompt row: the first ". " after the first "}", or the first
// "." after it.
int promptEnd(const QString& S)
{
    // A dot inside the braces must not end the row; without a brace the search still needs a start
    // of at least 1.
    const int brace = qMax(1, InStr(S, "}"));
    const int end = InStr(brace, S, ". ");
    return end > 0 ? end : InStr(brace, S, ".");
}

bool isPromptRow(const QString& S)
{
    return startsWithin(S, "~ Prompt", 7) || startsWithin(S, "~Prompt", 7);
}

// The character at which row `index` of `rowCount` ends in S (1-based).
int sequenceRowEnd(const QString& S, int index, int rowCount, const ClipText& info)
{
    int E = InStr(S, ". ");
    const int aux = InStr(S, "{Aux.");
    const int print = InStr(S, "#PRINT");
    // The search starts beyond "{Aux." and the character after it, so that the dot in it does not
    // end the row.
    if (aux >= 1 && aux <= 27 && (print == 0 || print <= 2))
        E = InStr(aux + 6, S, ". ");

    const int tildeBlank = InStr(S, " ~");
    // With no ". ", or with a " ~" before it, the end is sought from where the next row begins
    // instead.
    if (E == 0 || (tildeBlank > 3 && tildeBlank < E)) {
        if (index == 0 && rowCount == 1) {
            E = Len(S);
        } else if (index == 0) {
            E = InStr(S, "  ~");
        } else {
            const int tilde = InStr(S, "~");
            // Starting at the row's own "~" makes "  ~" find the next row; a "#" in between begins
            // a title and ends this row sooner.
            E = tilde > 0 ? InStr(tilde, S, "  ~") : 0;
            const int hash = InStr(S, "#");
            if (hash > 0 && hash < E)
                E = hash - 1;
        }
        if (E == 0) {
            const int blankHash = InStr(S, " #");
            E = blankHash > 2 ? blankHash - 1 : Len(S);
        }
    } else {
        const int blankHash = InStr(S, " #");
        // A title begins before the ". " found, so that dot belongs to a later row. The two Output
        // Bit rows are excepted, their " #" being taken as part of the row.
        if (blankHash > 2 && blankHash < E) {
            const int tilde = InStr(6, S, " ~");
            const QString row = LTrim(S);
            if (tilde > blankHash) {
                if (!row.startsWith(W("#Clear Output Bit")) && !row.startsWith(W("#Set Output Bit")))
                    E = blankHash - 1;
            } else if (tilde > 0 && tilde < blankHash) {
                E = tilde - 1;
            }
        }
    }

    // Printed text may hold ". " itself, so the row runs to the "." after the closing brace.
    if (print >= 1 && print <= 7) {
        const int close = InStr(S, "}.");
        if (close > 0)
            E = close + 1;
    }
    if ((info.moduleImport || info.programImport || info.commentMarks) && E > 25 && InStr(2, S, "|") > 0)
        E = InStr(S, "|") - 1;
    if (isPromptRow(S))
        E = promptEnd(S);
    // Steps back from the first dash over the blank that separates the rows, to the last character
    // of this one.
    if (startsWithin(S, "#End of Main", 7))
        E = InStr(S, "-") - 2;
    if (startsWithin(S, "--- Subroutine(s) ---", 11))
        E = InStr(S, " #") - 4;
    else if (startsWithin(S, "---------- Main Program ----", 11))
        E = InStr(S, " #") - 3;
    return E;
}

bool beginsEndRow(const QString& row)
{
    return startsWithin(row, "#End of", 3) || startsWithin(row, "#End Of", 3);
}

}  // namespace

QString ClipboardRow(const QString& row, qint16 kind)
{
    if (row.isEmpty())
        return {};
    QString text = u' ' + row;
    // With the blank that opens the next row, the dot forms the ". " that the splitters look for.
    if ((kind == 500 || kind == 501) && !row.endsWith(u'.'))
        text += u'.';
    if (row.startsWith(W("##//")))
        text += u'|';
    return text;
}

ClipText ExamineClipText(const QString& text)
{
    ClipText info;
    info.P = InStr(text, "~");
    if (info.P > 0)
        info.prefix = Trim(Mid(text, info.P, 4));
    info.moduleImport = text.contains(W("#Import module"));
    info.programImport = text.contains(W("#Import prg"));
    if (!info.moduleImport && !info.programImport) {
        const bool hash = text.contains(u'#');
        info.moduleCode = (hash && !text.contains(u'.')) || (!hash && !text.contains(u'~'));
    }
    info.commentMarks = startsWithin(text, "#//", 3);
    return info;
}

QList<SplitRow> SplitAsSequence(const QString& text, int rowCount, const ClipText& info)
{
    QList<SplitRow> rows;
    QString S = text;
    for (int index = 0; index < rowCount && !S.isEmpty(); ++index) {
        const int E = sequenceRowEnd(S, index, rowCount, info);
        QString w = Trim(Left(S, E));
        if (Len(S) - E < 6 && countOf(S, QStringLiteral("  ~")) <= 1)
            w = S;
        const int hash = InStr(S, "#");
        const bool title = hash == 1 || hash == 2;
        if (title) {
            rows.append({SplitKind::Title, Mid(S, hash, Len(w))});
            // A copied empty row wrote nothing but was counted, so the one after an end row is put
            // back and uses up a count.
            if (beginsEndRow(Trim(w))) {
                rows.append({SplitKind::Empty, QString()});
                ++index;
            }
        } else {
            // Trim also took off three blanks of indent: "    ~ Wait." gives a w of 7 characters,
            // 10 are taken from place 2, and the next row starts at 7 + 5 = 12.
            rows.append({SplitKind::Continuation, Mid(S, 2, info.moduleCode ? Len(w) : Len(w) + 3)});
        }

        if (Trim(w).startsWith(W("#Import"))) {
            const int next = InStr(S, ". #");
            if (next == 0)
                break;
            // Goes on at the "#" itself, without the blank before it, so the next title has its
            // "#" at place 1.
            S = Mid(S, next + 2);
            if (InStr(S, "#") == 0 && Len(S) < 22)
                break;
        } else {
            S = Mid(S, Len(w) + (title ? 2 : 5));
        }
    }
    return rows;
}

QList<SplitRow> SplitIntoGroup(const QString& text, int rowCount, const ClipText& info, int targetKind)
{
    QList<SplitRow> rows;
    QString S = text;
    const bool bothImports = info.moduleImport && info.programImport;
    for (int index = 0; index < rowCount && !S.isEmpty(); ++index) {
        int E = InStr(S, ". ");
        if (E > 0 && targetKind == 501)
            E -= 1;
        if (E == 0)
            E = (targetKind == 501 && S.endsWith(u'.')) ? Len(S) - 1 : Len(S);
        if (startsWithin(S, "#PRINT", 7)) {
            const int close = InStr(S, "}. ");
            if (close > 0)
                E = close + 1;
        }
        if (isPromptRow(S))
            E = promptEnd(S);
        if ((info.moduleImport || info.programImport || info.commentMarks) && InStr(S, "|") > 0)
            E = InStr(S, "|") - 1;
        const QString w = Trim(Left(S, E));
        const int hash = InStr(S, "#");
        if (hash >= 1 && hash <= 3) {
            rows.append({SplitKind::Title, Mid(S, 2, Len(w))});
            S = Mid(S, Len(w) + 2);
        } else {
            rows.append({SplitKind::Continuation, bothImports ? w : Mid(S, 2, Len(w) + 3)});
            // The step covers the separating blank, three blanks of indent and, for kind 501, the
            // dot left out of w: "    BGX." ends at place 8, so S goes on at 3 + 5 + 1 = 9.
            const int step = bothImports ? 2 : targetKind == 501 ? 5 : 4;
            S = Mid(S, Len(w) + step + 1);
        }
    }
    return rows;
}

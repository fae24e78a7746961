// Showing one statement's code in the "Program Code:" box.
#include "program/model/ProgramModel.h"

void ProgramModel::viewOneModCode(QString& buffe, qint16& Numlines, float Layer)
{
    Q_UNUSED(Layer);  // the section does not change what is shown
    ProgramState& s = state_;
    s.LookupCode.clear();
    const qsizetype backslash = buffe.indexOf(u'\\');

    // Without a backslash the two characters after the first one are taken; with one, the word
    // between the first backslash and the buffer's first blank, if that blank comes later. "%1\LD
    // X0" gives "LD".
    if (s.ViewLineCodeMode == -1) {
        if (backslash < 0) {
            s.LookupCode = buffe.mid(1, 2);
        } else {
            const qsizetype blank = buffe.indexOf(u' ');
            if (blank > backslash)
                s.LookupCode = buffe.mid(backslash + 1, blank - backslash - 1);
        }
    }

    QString shown;
    if (backslash < 0) {
        // One line, or lines without row markers: all but the leading "%".
        shown = buffe.mid(1);
        // For a single line the whole first word replaces the two characters: "%ANDX 5" gave "AN"
        // above and gives "ANDX" here. Without a blank the two characters stay.
        if (Numlines == 1 && s.ViewLineCodeMode == -1) {
            const qsizetype blank = buffe.indexOf(u' ');
            if (blank > 0)
                s.LookupCode = buffe.mid(1, blank - 1);
        }
    } else {
        QString rest = buffe.mid(backslash + 1);
        if (backslash > 2) {
            const qsizetype from = buffe.startsWith(u' ') ? 0 : 1;
            shown = buffe.mid(from, backslash - from);
        }
        // Joins this many segments without their backslashes; the remainder then follows uncut.
        // Outside view-code mode, Numlines 5 joins three segments and Numlines 2 none.
        const int lines = s.ViewCodeMode == -1 ? 1 : qMax(0, Numlines - 2);
        for (int i = 0; i < lines; ++i) {
            const qsizetype next = rest.indexOf(u'\\');
            if (next < 0)
                break;
            shown += rest.left(next);
            rest = rest.mid(next + 1);
        }
        if (Numlines > 0)
            shown += rest;
    }

    progEdit1Text_ = shown;
    // Both parameters are references, so the caller's buffer and count start afresh for the next
    // statement.
    buffe.clear();
    Numlines = 0;
    emit statementCodeShown(progEdit1Text_);

    if (!s.LookupCode.isEmpty()) {
        // Leaving -1 means the next call looks nothing up until the mode is set again.
        s.ViewLineCodeMode = 0;
        emit catalogueLookup(s.LookupCode);
    }
}

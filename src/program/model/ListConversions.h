#pragma once
// The wordings of older program files brought into the wording that the edit
// dispatch and the rebuild recognise, as the rows are made from the records.
#include <QString>

// What the conversions know of the statement being listed.
struct ListedStatement {
    QString S;            // its list text, which some conversions change
    QString C;            // its code text
    qint16 L = 0;         // its Layer
    int p = 1;            // place of the first "#" of S (1-based)
    QString title;        // the title row being made
    bool configOpen = false;
    bool codeContinuesMove = false;  // C holds "NO", read once for all of its rows
};

// The title conversions, in their order. Returns true when one of them built
// the title anew (the title then ends the whole of S).
bool convertTitle(ListedStatement& statement);

// State of the vector-move conversion across the rows of one statement.
struct SegmentState {
    int segment = 0;
    int next = 0;          // place in C of the command that follows the segment
    bool circleMark = false;
    // How far before the end of the statement's text (its final blanks cut)
    // "Radius" and "~ jog" last begin, found once for all of its rows; -1 when
    // the text lacks the word, kNotLookedFor until then.
    static constexpr qsizetype kNotLookedFor = -2;
    qsizetype radiusFromEnd = kNotLookedFor;
    qsizetype jogFromEnd = kNotLookedFor;
};

// The conversions of one further row; `S` is the remaining text whose first
// "~" begins the row (the whole text for the first row).
QString convertRow(const ListedStatement& statement, const QString& S, QString row, bool lastRow,
                   SegmentState& segments);

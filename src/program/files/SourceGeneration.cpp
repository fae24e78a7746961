#include "program/files/SourceGeneration.h"

#include "core/text/WordSearch.h"

using W = QLatin1String;

namespace {

struct Sections {
    QString config, main, sub;

    QString& of(qint16 layer) { return layer == -1 ? config : layer >= 1 ? sub : main; }
};

// A code text taken as one piece: a data-record statement ("%RA", one marker
// only) and a one-row statement without markers; also a code text that has no
// row marker at all, whatever its row count.
void appendPiece(Sections& sections, const ProgStatement& statement)
{
    const QString& code = statement.CmdText;
    QString piece = code.mid(1);
    if (code.startsWith(W("%RA"))) {
        const qsizetype marker = piece.indexOf(u'\\');
        if (marker >= 0)
            piece.remove(marker, 1);
    }
    // The power-up start opens the source, wherever it stands among the
    // configuration statements.
    if (statement.Layer == -1 && WordSearch::Holds(piece, W("#AUTO")))
        sections.config.prepend(piece);
    else
        sections.of(statement.Layer) += piece;
}

// A code text taken row by row, each row without its marker.
void appendRows(QString& section, const ProgStatement& statement, qsizetype firstMarker)
{
    const QString& code = statement.CmdText;
    const QStringView text = code;
    // The title row's code lies before the first marker, after the "%"; a
    // code text that begins with a blank has no "%" and is taken from its
    // first character, its line end kept.
    if (firstMarker > 2)
        section += code.startsWith(u' ') ? text.left(firstMarker) : text.mid(1, firstMarker - 1);
    qsizetype rest = firstMarker + 1;
    for (int row = 2; row < statement.NumLines && rest < code.size(); ++row) {
        const qsizetype marker = code.indexOf(u'\\', rest);
        if (marker < 0)
            break;
        section += text.mid(rest, marker - rest);
        rest = marker + 1;
    }
    if (rest < code.size())
        section += text.mid(rest);
}

}  // namespace

QString GenerateSource(const ProgramState& state)
{
    Sections sections;
    const int count = qBound(0, int(state.StatementCount), int(state.ProgStatements.size()));
    for (int i = 0; i < count; ++i) {
        const ProgStatement& statement = state.ProgStatements[i];
        const QString& code = statement.CmdText;
        if (code.isEmpty())
            continue;
        const qsizetype firstMarker = code.indexOf(u'\\');
        if (code.startsWith(W("%RA")) || firstMarker < 0)
            appendPiece(sections, statement);
        else
            appendRows(sections.of(statement.Layer), statement, firstMarker);
    }
    QString source = sections.config + sections.main + QStringLiteral("EN\r\n");
    if (!sections.sub.isEmpty())
        source += QStringLiteral("\r\n") + sections.sub;
    return source;
}

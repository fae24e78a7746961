/*
 * Writes the rows of the two communication statements, reads them back into option values and
 * rebuilds their code from the row text. Port2 sets up the second port and CommInterrupt the
 * interrupts of both ports. The row is the source for a rebuild: each updater fetches it, derives
 * the code and stores it under kind 3, so a caption changed in Row must be changed in the reading
 * functions too.
 */
#include "instructions/config/Communication.h"

#include "core/text/Strings.h"
#include "core/text/WordSearch.h"
#include "instructions/config/ConfigSection.h"
#include "instructions/config/OneRowUpdate.h"
#include "program/model/ProgramModel.h"
#include "program/model/UpdaterSupport.h"

using W = QLatin1String;

namespace {

QLatin1String Ending(bool configuration)
{
    // This ending puts the word into the row that LayerOf looks for; the "#Configure" at the start
    // of the rows does not contain "Configuration".
    return configuration ? W(" Configuration.") : W(".");
}

}  // namespace

namespace Port2 {

QString Row(const Values& values)
{
    // The baud index is used unchecked and must be 0 to 5.
    return W("#Configure Port 2 - Baud rate ") + W(BaudRates[std::size_t(values.baud)]) + W(", ")
        + (values.handshake ? W("Handshake") : W("No Handshake")) + W(", ")
        + (values.mode ? W("Daisy Chain") : W("General")) + W(", Echo ") + (values.echo ? W("On") : W("Off"))
        + Ending(values.configuration);
}

QString Code(const QString& baud, int handshake, int mode, int echo)
{
    return W("%CC ") + baud + u',' + QString::number(handshake) + u',' + QString::number(mode) + u','
        + QString::number(echo) + W("\r\n");
}

QString RowBaud(const QString& row)
{
    const qsizetype rate = WordSearch::Find(row, W("rate"));
    if (rate < 0)
        return QString();
    // Skips "rate" and the blank after it: "Baud rate 9600, No Handshake" gives "9600". Without a
    // comma the rest of the row is taken, and text that matches no known rate gives an empty
    // string.
    const qsizetype start = rate + 5;
    const qsizetype comma = row.indexOf(u',', start);
    const QString baud = Basic::Trim(row.mid(start, comma < 0 ? -1 : comma - start));
    for (const char* known : BaudRates)
        if (baud == W(known))
            return baud;
    return QString();
}

Values ReadRow(const QString& row)
{
    Values values;
    const QString baud = RowBaud(row);
    // An unknown rate matches no entry, so the index stays at its default 3, "9600".
    for (std::size_t i = 0; i < BaudRates.size(); ++i)
        if (baud == W(BaudRates[i]))
            values.baud = int(i);
    // The test is for "No Handshake" because "Handshake" stands in both captions. A row with
    // neither caption reads as 1, not as the default 0 of the struct; mode and echo work the same
    // way.
    values.handshake = WordSearch::Holds(row, W("No Handshake")) ? 0 : 1;
    values.mode = WordSearch::Holds(row, W("General")) ? 0 : 1;
    values.echo = WordSearch::Holds(row, W("Echo Off")) ? 0 : 1;
    values.configuration = row.contains(ConfigSection::Word);
    return values;
}

}  // namespace Port2

namespace CommInterrupt {

namespace {

// Phrases and Codes are both indexed by the port option, so their order must stay in step. The
// leading blank separates the phrase from the port number in the row.
constexpr const char* Phrases[4] = {" no interrupt,", " interrupt on <enter>,", " interrupt on any character,",
                                    " clear buffer,"};
constexpr int Codes[4] = {0, 1, 2, -1};

bool HoldsAny(const QString& row, std::initializer_list<const char*> texts)
{
    for (const char* text : texts)
        if (row.contains(W(text)))
            return true;
    return false;
}

}  // namespace

QString Row(const Values& values)
{
    return W("#Configure Communication Interrupt, ") + W(" Port 1") + W(Phrases[values.port1]) + W(" Port 2")
        + W(Phrases[values.port2])
        + (values.liveData ? W(" Enable operator data mode for port 1") : W(" Disable operator data mode for port 1"))
        + Ending(values.configuration);
}

QString Code(const Values& values)
{
    // Ports at options 1 and 3 with live data on give "%CI 1,-1,1".
    return W("%CI ") + QString::number(Codes[values.port1]) + u',' + QString::number(Codes[values.port2]) + u','
        + (values.liveData ? W("1") : W("0")) + W("\r\n");
}

Values ReadRow(const QString& row)
{
    Values values;
    for (int option = 0; option < 4; ++option) {
        // The loader's tests: "1" or "2" and the phrase without its leading
        // blank; "no interrupt" without its comma.
        QString phrase = QLatin1String(Phrases[option]).mid(1);
        // For option 0 this cuts " no interrupt," down to "no interrupt", so the text sought for
        // port 1 is "1 no interrupt".
        if (option == 0)
            phrase.chop(1);
        // The inner parentheses matter: the blank has to join the string first, since u'1' + u' '
        // alone would be an integer sum. The port number in front keeps the two ports' phrases
        // apart.
        if (row.contains(u'1' + (u' ' + phrase)))
            values.port1 = option;
        if (row.contains(u'2' + (u' ' + phrase)))
            values.port2 = option;
    }
    values.liveData = WordSearch::Holds(row, W("Enable"));
    values.configuration = row.contains(ConfigSection::Word);
    return values;
}

// Tests the options of each port in turn, and a later hit replaces an earlier one, so the order of
// the tests counts. Most phrases are cut short, which lets a row match without its last letters or
// comma.
QString RebuildCode(const QString& row)
{
    QString port1;
    if (WordSearch::Holds(row, W("1 no interrup")))
        port1 = QStringLiteral("0");
    // "on <enter" may come from port 2. With port 1 on any character and port 2 on <enter>, this
    // sets "1" and the next test corrects it to "2", so that test must stay behind this one.
    if (WordSearch::Holds(row, W("1 interrup")) && WordSearch::Holds(row, W("on <enter")))
        port1 = QStringLiteral("1");
    if (HoldsAny(row, {"1 interrupt on any character,", "1 interrup on any charact", "1 interrupt on any characte"}))
        port1 = QStringLiteral("2");
    if (WordSearch::Holds(row, W("1 clear buff")))
        port1 = QStringLiteral("-1");
    QString port2;
    if (HoldsAny(row, {"2 no interrupt", "2 no interrup"}))
        port2 = QStringLiteral("0");
    if (HoldsAny(row, {"2 interrupt on <enter>,", "2 interrup on <enter"}))
        port2 = QStringLiteral("1");
    if (HoldsAny(row, {"2 interrupt on any characte,", "2 interrup on any chara", "2 interrupt on any character"}))
        port2 = QStringLiteral("2");
    if (WordSearch::Holds(row, W("2 clear buffe")))
        port2 = QStringLiteral("-1");
    return W("%CI ") + port1 + u',' + port2 + u',' + (WordSearch::Holds(row, W("Enable")) ? W("1") : W("0")) + W("\r\n");
}

}  // namespace CommInterrupt

void UpdateProgCfgCC(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    QString code;
    if (!isCommentedOut(row)) {
        const Port2::Values read = Port2::ReadRow(row);
        // The rate goes in as text from RowBaud, not through the index, so an unknown rate leaves
        // the first field empty instead of turning into 9600.
        code = Port2::Code(Port2::RowBaud(row), read.handshake, read.mode, read.echo);
    }
    StoreOneRow(model, LinNum, Port2::Kind, ConfigSection::LayerOf(row, model.state().CurLayer), code);
}

void UpdateProgCfgCI(ProgramModel& model, qint16 LinNum)
{
    const QString row = model.list().text(LinNum);
    // Both communication statements share the kind of Port2.
    StoreOneRow(model, LinNum, Port2::Kind, ConfigSection::LayerOf(row, model.state().CurLayer),
                isCommentedOut(row) ? QString() : CommInterrupt::RebuildCode(row));
}

/*
 * Supplies the wording as Latin-1 views of string literals, which own nothing, and as functions
 * that build a new QString where a name or number has to go in. Nothing here shows a message; a
 * caller picks the text and its title.
 */
#pragma once
// Texts of the list editing's refusals and questions, all shown titled
// "Program - Message" (the palette's axis refusals are titled "Program Message").
#include <QLatin1String>
#include <QString>

namespace EditingText {

inline constexpr QLatin1String NoInsertHere("You cannot insert any program statement to this line!!!");
inline constexpr QLatin1String InsertQuestion("Please insert an instruction or import MOD, PRG file!!!");
inline constexpr QLatin1String NoDeleteHere("You cannot delete any program statement from this module!!!");
inline constexpr QLatin1String NoCutHere("You cannot cut any program statement from this module!!!");
inline constexpr QLatin1String NoPasteHere("You cannot paste any program statement to this line!!!");
// These five differ by what was copied as well as by where it was to go, so both have to be known
// to pick one.
inline constexpr QLatin1String NotPastedToLine("The copied program statement cannot be pasted to this line!");
inline constexpr QLatin1String NotPastedToMain("The copied modules cannot be pasted to Main program!");
inline constexpr QLatin1String NotPastedToConfiguration("The copied modules cannot be pasted to Configuration!");
inline constexpr QLatin1String NotPastedToModule("The copied program statement cannot be pasted to this module!");
inline constexpr QLatin1String NotPastedToGroup("The next copied modules cannot be Pasted to this group!");

inline constexpr QLatin1String ExitQuestion("Are you sure to exit Kestrane VXL ?");
inline constexpr QLatin1String ControllerOffline("Controller Offline !!!");
inline constexpr QLatin1String SetupQuestion(
    "Are you sure to include setup setting in your program configuration ?");
inline constexpr QLatin1String MainProgramFirst("Please add a main program first!");
inline constexpr QLatin1String AxisTitle("Program Message");

// "Are you sure you want to delete 'row ?'" and its variants.
inline QString deleteQuoted(const QString& text)
{
    // The question mark stands inside the quotes: the text "WAIT" gives 'WAIT ?'. A "%1" within
    // the text is left alone, since nothing is filled in after it.
    return QStringLiteral("Are you sure you want to delete '%1 ?'").arg(text);
}
inline QString deleteGroup(const QString& text)
{
    return QStringLiteral("Are you sure you want to delete a group of program '%1 ?'").arg(text);
}
inline QString deleteCount(int count, const QString& what)
{
    // No blank separates the two, so `what` has to bring its own: 3 and " rows" give "delete 3
    // rows ?".
    return QStringLiteral("Are you sure you want to delete %1%2 ?").arg(count).arg(what);
}

// The description box's refusal of a double quote.
inline QString reservedQuote()
{
    return QStringLiteral("Character (\") is reserved for system use. Please use other character !!!");
}

}  // namespace EditingText

/*
 * Holds the fixed wording as compile-time constants and builds the one question that needs a
 * number at run time.
 */
#pragma once
// Texts of the editor's refusals and questions, all shown titled "Program - Message".
#include <QLatin1String>
#include <QString>

namespace EditorText {

inline constexpr QLatin1String Title("Program - Message");
// Differs from the next text only in the capital C of "Configuration", so an exact comparison
// tells the two apart.
inline constexpr QLatin1String NotToConfigurationAddtolist("This module cannot be inserted to Configuration!");
inline constexpr QLatin1String NotToConfigurationMultiRow("This module cannot be inserted to configuration!");
inline constexpr QLatin1String NotToThisLine("This module cannot be inserted to this line!");
inline constexpr QLatin1String NotToMainAndSubroutine(
    "This module cannot be inserted to main and subroutine program!");
// SelectLoad shows this when no loader opened, except in view-code mode or for a continuation row
// whose title decided nothing.
inline constexpr QLatin1String CannotBeModified("The selected program statement cannot be modified!");
inline constexpr QLatin1String StatementTableFull(
    "The program cannot hold more than 1001 statements! The statement is not added.");
// The 10001 is typed into the text and does not follow a change of the list's limit.
inline constexpr QLatin1String ListFull(
    "The program list cannot hold more than 10001 rows! The rows are not added.");
inline constexpr QLatin1String TableFullInRebuild(
    "The program holds more than 1001 statements! The statements after the 1001st get no code.");
inline constexpr QLatin1String ModifiedRowChanged(
    "The statement being modified has been changed in the program list meanwhile! The change is not applied.");

inline QString repeatQuestion(int loop)
{
    // arg() replaces %1, so loop 3 ends the question with "repeat (3)?".
    return QStringLiteral("Do you want to add this program statement in to the loop of repeat (%1)?").arg(loop);
}

}  // namespace EditorText

/*
 * Supplies wording as Latin-1 constants where it is fixed and through small functions where a
 * name, number or reason goes into it. Both are inline, so several sources can include them
 * without duplicate definitions. The functions just build and return a QString; showing it is left
 * to the caller.
 */
#pragma once
// Texts of the program window's transfer commands: questions, reports and the
// captions of the Program Status items.
#include <QLatin1String>
#include <QString>

namespace TransferText {

inline constexpr QLatin1String Title("Program - Message");
inline constexpr QLatin1String DownloadTitle("Program - download message");

inline constexpr QLatin1String NoProgram("No program to download !!!");
inline constexpr QLatin1String RunningQuestion(
    "Program is running. Download will stop and overwrite existing program in memory. Do you want to continue ?");
inline constexpr QLatin1String OverwriteQuestion(
    "Download will overwrite existing program in memory. Do you want to continue ?");
inline constexpr QLatin1String CheckingMemory("Checking program in memory ...");
inline constexpr QLatin1String SameProgramQuestion(
    "The program which you are going to download is currently residing in the memory. Download anyway?");

inline constexpr QLatin1String ExecuteQuestion(
    "Are you sure to execute the program residing in the memory of the controller now ?");
inline constexpr QLatin1String BurnQuestion("Are you sure to burn program currently residing in RAM to EEPROM ?");
inline constexpr QLatin1String Burned("Application program has been saved in non-volatile EEPROM memory !!!");

inline QString duplicateLabel(const QString& name)
{
    // The name goes in unchanged between the fixed parts: "A1" gives "Invalid duplicate labels:
    // A1, Download Fail !! ", trailing blank included.
    return QStringLiteral("Invalid duplicate labels: ") + name + QStringLiteral(", Download Fail !! ");
}

inline QString duplicateSubroutine(const QString& name)
{
    return QStringLiteral("Invalid duplicate Subroutine: ") + name + QStringLiteral(", Download Fail !! ");
}

// The controller's error while a thread is traced; `tellCode` is the reply of "TC 1".
inline QString errorOnLine(int line, const QString& tellCode)
{
    return QStringLiteral("Error on line ") + QString::number(line) + QStringLiteral("\r\nError ") + tellCode;
}

inline QString errorLeft(const QString& tellCode)
{
    return QStringLiteral("Error ") + tellCode;
}

inline QString threadStatus(int thread, bool running)
{
    // The parentheses are needed, as + binds tighter than ?:. Thread 2, when not running, gives
    // "Thread 2 - Not Running".
    return QStringLiteral("Thread ") + QString::number(thread)
        + (running ? QStringLiteral(" - Running") : QStringLiteral(" - Not Running"));
}

inline QString uploadFailed(const QString& why)
{
    // Joined with + rather than arg(), so a percent sign in the reason stays as it is.
    return QStringLiteral("The program in the controller's memory cannot be read (") + why
        + QStringLiteral("). Nothing was downloaded, Download Fail !! ");
}

inline QString writeFailed(const QString& why)
{
    return QStringLiteral("Writing to the controller failed (") + why
        + QStringLiteral("). The download was stopped, Download Fail !! ");
}

inline QString burnUnconfirmed(double seconds)
{
    // arg() writes the double in a short form: 10.0 appears as "10 s" and 2.5 as "2.5 s".
    return QStringLiteral("The controller did not confirm the burn within %1 s. The program may not be saved "
                          "in EEPROM !!!")
        .arg(seconds);
}

}  // namespace TransferText

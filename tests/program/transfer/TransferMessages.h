#pragma once
// The transfer commands' questions and reports as the user reads them,
// written out here so that a changed wording in the code shows as a failure.
#include <QString>

namespace TransferMessages {

inline const QString RunningQuestion = QStringLiteral(
    "Program is running. Download will stop and overwrite existing program in memory. Do you want to continue ?");
inline const QString OverwriteQuestion =
    QStringLiteral("Download will overwrite existing program in memory. Do you want to continue ?");
inline const QString CheckingMemory = QStringLiteral("Checking program in memory ...");
inline const QString SameProgramQuestion = QStringLiteral(
    "The program which you are going to download is currently residing in the memory. Download anyway?");
inline const QString ExecuteQuestion =
    QStringLiteral("Are you sure to execute the program residing in the memory of the controller now ?");
inline const QString BurnQuestion =
    QStringLiteral("Are you sure to burn program currently residing in RAM to EEPROM ?");
inline const QString Burned =
    QStringLiteral("Application program has been saved in non-volatile EEPROM memory !!!");

}  // namespace TransferMessages

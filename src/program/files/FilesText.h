#pragma once
// Texts of the program window's file commands: captions, refusals, questions
// and the reports of a save or an open that did not go through.
#include <QLatin1String>
#include <QString>

namespace FilesText {

inline constexpr QLatin1String SaveTitle("Program Save Message");
inline constexpr QLatin1String Untitled("Program - Untitled");
inline constexpr QLatin1String CaptionPrefix("Program - ");
inline constexpr QLatin1String SpecifyFilename("Please specify filename first!");
inline constexpr QLatin1String Unreadable("Unreadable program file !!!");
inline constexpr QLatin1String SaveQuestion("Save current program?");
inline constexpr QLatin1String TableFull(
    "The program file holds more than 1001 statements! The rest of the file was not read.");

inline QString cannotFind(const QString& path)
{
    return QStringLiteral("Cannot find ") + path + QStringLiteral(" source file!");
}

// `statement` counts from 1.
inline QString damaged(int statement)
{
    return QStringLiteral("Statement %1 of the program file cannot be read! The rest of the file was not read.")
        .arg(statement);
}

inline QString replaceQuestion(const QString& path)
{
    return path + QStringLiteral(" already exists. Do you want to replace it?");
}

inline QString cannotSave(const QString& path, const QString& reason)
{
    return QStringLiteral("Cannot write ") + path + QStringLiteral(" (") + reason
        + QStringLiteral(")! The program is not saved.");
}

}  // namespace FilesText

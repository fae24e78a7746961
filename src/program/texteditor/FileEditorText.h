/*
 * Holds the wording as inline constexpr QLatin1String where it is fixed, and builds it in small
 * functions where a path, a name or a reason has to go in. Each of these functions returns a new
 * QString and shows nothing itself; the caller passes it to a message box. Some captions are more
 * than display, because the editor compares its window title with them when it unloads.
 */
#pragma once
// Texts of the text file editor: captions, labels, its questions and reports.
#include <QLatin1String>
#include <QString>

namespace FileEditorText {

// Captions.
inline constexpr QLatin1String Designed("File Editor");
inline constexpr QLatin1String Untitled("Untitled");
inline constexpr QLatin1String OfflineImport("Import Code");
// Form_Unload compares the whole title with this text, trailing blank included, and with
// ModifyImport; a title equal to either keeps "EO 1" from being sent.
inline constexpr QLatin1String LoadCode("Load Code to program ");
inline constexpr QLatin1String ModifyImport("Import Code - Modify");

// The name label.
inline constexpr QLatin1String NameLabel("Module Name");
inline constexpr QLatin1String ModuleFileLabel("Module File Name:");
inline constexpr QLatin1String ProgramFileLabel("PRG File Name:");

// Titles of the boxes.
inline constexpr QLatin1String Title("File Editor");
inline constexpr QLatin1String MessageTitle("File Editor Message");

inline constexpr QLatin1String SpecifyFilename("Please specify filename first!");
inline constexpr QLatin1String UnreadableModule("Unreadable Teach Mode Program Module !!!");
inline constexpr QLatin1String SaveQuestion("Save current file ?");
inline constexpr QLatin1String PrintQuestion("Send code to printer now !!!");
inline constexpr QLatin1String CannotPrint("The code can't be printed.");
inline constexpr QLatin1String ModuleHeader("@Teach Mode Program Code");

// The download.
inline constexpr QLatin1String NoProgram("No program to download !!!");
inline constexpr QLatin1String RunningQuestion(
    "Program is running. Download will stop and overwrite existing program in memory. Do you want to continue ?");
inline constexpr QLatin1String OverwriteQuestion(
    "Download will overwrite existing program in memory. Do you want to continue ?");
inline constexpr QLatin1String SameProgramQuestion(
    "The program which you are going to download has been residing in the memory already. Download anyway?");

inline QString cannotRead(const QString& path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" cannot be read! The text is left as it was.");
}

inline QString cannotWrite(const QString& path)
{
    return QStringLiteral("The file ") + path + QStringLiteral(" cannot be written! The text is not saved.");
}

// The reason lands in brackets in mid-sentence, so it should be short and have no full stop: "no
// answer" gives "... cannot be read (no answer)! Nothing was downloaded."
inline QString downloadCompareFailed(const QString& why)
{
    return QStringLiteral("The program in the controller's memory cannot be read (") + why
        + QStringLiteral(")! Nothing was downloaded.");
}

inline QString downloadWriteFailed(const QString& why)
{
    return QStringLiteral("Writing to the controller failed (") + why
        + QStringLiteral(")! The download was stopped.");
}

// The closing sentence holds because fileUpload_Click returns on a failed upload before it touches
// the text or the undo buffer.
inline QString uploadFailed(const QString& why)
{
    return QStringLiteral("The program in the controller's memory cannot be read (") + why
        + QStringLiteral(")! The text is left as it was.");
}

// The test itself is ImportNameAllowed; this text only describes its rule, so the two have to
// change together.
inline QString nameRefused(const QString& name)
{
    return QStringLiteral("The file name \"") + name
        + QStringLiteral("\" cannot stand in the program list! A name for the program list holds no #, ~, |, "
                         "\". \", double quote, brace or control character.");
}

}  // namespace FileEditorText

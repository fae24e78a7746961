#pragma once
// The printed listings as plain text: how a listing is cut into pages, the
// closing blocks of the code and program listings, and the program list's
// text with its over-long rows broken. Lines end CR LF.
#include <QString>
#include <QStringList>

// The pages of a listing, each page's text as it goes to the printer after
// the page start. A line counter starts at 6 on every page and counts each
// CR; when it reaches 69 the page ends after that CR and its LF, and the rest
// continues on a new page behind two empty lines (which count). Whatever
// remains after the last full page, if anything, makes the last page,
// followed by `closing`. So the first page holds 63 lines, every later full
// page two empty lines and 61 lines, and an empty text gives no page.
QStringList PaginateListing(const QString& text, const QString& closing);

// The end of the code listing: two empty lines, "Kestrane VXL", the line
// "---------- Controller Code ----------" and "File Name: " followed by the
// code file of the program file the caption names ("Program - " and the
// path), or by "Untitled" for an untitled program.
QString CodeListingClosing(const QString& caption);

// The end of the program listing: two empty lines, "Kestrane VXL",
// "--------- Controller Program ---------", "File Name: " and the caption
// without "Program - ", "Application Name: " and the name, "Description: " and
// the description in lines of at most 80 characters (DescriptionLines), then
// an empty line.
QString ProgramListingClosing(const QString& caption, const QString& appName, const QString& description);

// The description in lines: while more than 80 characters remain, a line
// break among the first 80 ends a line there, else the first 80 characters
// make a line (blanks at both ends of each line and of the rest removed); the
// last 80 characters or fewer follow unchanged. Every line ends CR LF.
QString DescriptionLines(const QString& description);

// frmProg.Brok_long_program_4_print: each row of the program list and CR LF;
// a row longer than 120 characters is broken once, into its first 120
// characters and, behind three blanks, the rest (blanks at both ends of both
// parts removed).
QString BreakLongRows(const QStringList& rows);

#pragma once
// The bytes of the two files a program is saved as.
//
// Program file: item-list lines (Latin-1, CR LF): the header "@Kestrane Program
// File", "@" + the application name, "@" + the description, then one line per
// statement in table order: Layer, InstType, NumLines, StmtText, CmdText.
// Every text item goes through the quote escape, and the code of an
// operator-input statement keeps its prompts in braces.
//
// Code file: the controller source as plain text followed by CR LF.
#include "program/model/ProgStatement.h"

#include <QByteArray>
#include <QString>
#include <vector>

// Statements 0 to `count` - 1 of `table` (at most as many as it holds).
QByteArray ProgramFileBytes(const QString& appName, const QString& description,
                            const std::vector<ProgStatement>& table, int count);

// `code` with every line ended by CR LF (a line feed alone, as a text box may
// give it, gets its CR), followed by one more CR LF.
QByteArray CodeFileBytes(const QString& code);

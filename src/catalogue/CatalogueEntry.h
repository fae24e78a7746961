#pragma once
// One entry of the command catalogue: a command or operand of the controller's
// language with its reference texts. A text is a list of lines, or absent.
#include <QString>
#include <QStringList>

#include <optional>

struct CatalogueEntry {
    QString code;   // "AC", "TIME", "_LF"
    QString title;  // the short name: "Acceleration"
    std::optional<QStringList> description;
    std::optional<QStringList> example;
    std::optional<QStringList> arguments;

    // The list item: code, " - ", title.
    QString listText() const { return code + QStringLiteral(" - ") + title; }
};

// A text as the boxes show it: CR LF after every line, "" when absent.
QString JoinedText(const std::optional<QStringList>& lines);

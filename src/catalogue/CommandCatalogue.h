#pragma once
// The command catalogue: 138 immutable entries in list order, read once from
// the compiled-in resource and checked there. A resource that fails the
// check gives an empty catalogue, never a partial or shifted one.
#include "catalogue/CatalogueEntry.h"

#include <QByteArray>

#include <vector>

class CommandCatalogue {
public:
    static constexpr int EntryCount = 138;

    // The catalogue of the resource, read on first use.
    static const CommandCatalogue& Instance();

    // A catalogue from the range files' JSON, in list order; empty, with
    // `fault` saying why, when the files fail the check.
    static CommandCatalogue FromRangeFiles(const std::vector<QByteArray>& files, QString* fault = nullptr);

    // False when the resource failed the check.
    bool isValid() const { return !entries_.empty(); }
    int size() const { return int(entries_.size()); }
    const CatalogueEntry& entry(int index) const { return entries_.at(std::size_t(index)); }
    const std::vector<CatalogueEntry>& entries() const { return entries_; }

    // The index of the first entry whose code equals `code` exactly, upper and
    // lower case kept apart; -1 when none does.
    int indexOf(const QString& code) const;

    // What the two boxes show for an entry: the description, or the example
    // when `exampleChosen` (an entry without a description shows its example
    // under either option), and the arguments.
    QString shownText(int index, bool exampleChosen) const;
    QString argumentsText(int index) const;

private:
    std::vector<CatalogueEntry> entries_;
};

// The resource's range files in list order, as the catalogue reads them.
std::vector<QByteArray> CatalogueResourceFiles();

#include "program/model/KeyWords.h"

#include "core/text/WordSearch.h"

#include <algorithm>

bool KeyWords::holdsFor(const QString& text) const
{
    const auto found = [&text](QLatin1String word) { return WordSearch::Holds(text, word); };
    return (any.empty() || std::any_of(any.begin(), any.end(), found))
        && std::all_of(all.begin(), all.end(), found) && std::none_of(none.begin(), none.end(), found);
}

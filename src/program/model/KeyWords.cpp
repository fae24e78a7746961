/*
 * Evaluates a key test by asking MarkedText::has for the words of the three lists in turn.
 */
#include "program/model/KeyWords.h"

#include "program/model/MarkedText.h"

#include <algorithm>

bool KeyWords::holdsFor(const MarkedText& text) const
{
    // any_of is false on an empty list, hence the separate any.empty(); with all three lists empty
    // the test holds for every text.
    const auto found = [&text](QLatin1String word) { return text.has(word); };
    return (any.empty() || std::any_of(any.begin(), any.end(), found))
        && std::all_of(all.begin(), all.end(), found) && std::none_of(none.begin(), none.end(), found);
}

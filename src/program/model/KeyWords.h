#pragma once
// A key test made of case-sensitive substring searches: the text holds one of
// `any` (or `any` is empty), every one of `all`, and none of `none`.
#include <QLatin1String>
#include <vector>

class MarkedText;

struct KeyWords {
    std::vector<QLatin1String> any;
    std::vector<QLatin1String> all;
    std::vector<QLatin1String> none;

    bool holdsFor(const MarkedText& text) const;
};

#pragma once
// The catalogue's list items in list order, as the resource must hold them.
#include <array>

const std::array<const char*, 138>& CatalogueListing();

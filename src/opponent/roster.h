#pragma once
// The five computer opponents; an opponent's place on the roster (1-5) is its level.
#include <string_view>

namespace kestrova::roster {

inline constexpr int kSize = 5;

// The opponent's name for index 1-5, or an empty name for any other index.
std::string_view name(int index);

}  // namespace kestrova::roster

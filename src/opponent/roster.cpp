/*
 * Turns a place from 1 to 5 into a zero-based table slot, so 5 gives "Olbran".
 */
#include "roster.h"

#include <array>

namespace kestrova::roster {

std::string_view name(int index) {
    static constexpr std::array<std::string_view, kSize> kNames = {"Torbek", "Mirrus", "Kaspen", "Fennic", "Olbran"};
    if (index < 1 || index > kSize) return {};
    return kNames[static_cast<std::size_t>(index - 1)];
}

}  // namespace kestrova::roster

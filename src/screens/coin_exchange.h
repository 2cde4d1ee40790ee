// Exchanging coins for goods in the coin overlays: 200 coins for 3 power-ups, 150 coins for 5 spare moves.
#pragma once

#include "shell/store.h"

#include <string>

namespace screens {

struct Exchange {
    const char* goods;  // the stored key of what is bought
    int pack;
    int cost;
};

inline constexpr Exchange powerUpPack{"pwr.txt", 3, 200};
inline constexpr Exchange movesPack{"moves.txt", 5, 150};

// When the coins cover the cost, adds the pack to the goods and then takes the cost from the coins; true when it
// took place. A stock that is not a number counts as 0.
bool exchange(const shell::Store& store, const Exchange& offer);

// The balance as the overlay shows it.
std::string coinBalance(const shell::Store& store);

}  // namespace screens

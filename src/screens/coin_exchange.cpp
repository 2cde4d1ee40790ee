/*
 * Trades coins for goods held as counts in the store, reading the counts afresh on each call.
 */
#include "coin_exchange.h"

#include "shell/number.h"

namespace screens {

namespace {
std::int64_t stock(const shell::Store& store, const char* key) { return shell::countOf(store.top().getFile(key)); }
}  // namespace

bool exchange(const shell::Store& store, const Exchange& offer) {
    // An exact balance is enough: 200 coins at a cost of 200 leave 0, while 199 change nothing.
    if (stock(store, "coin.txt") < offer.cost) return false;
    // The goods are written before the coins.
    store.updateFile(offer.goods, shell::grown(stock(store, offer.goods), offer.pack));
    store.updateFile("coin.txt", stock(store, "coin.txt") - offer.cost);
    return true;
}

std::string coinBalance(const shell::Store& store) { return std::to_string(stock(store, "coin.txt")); }

}  // namespace screens

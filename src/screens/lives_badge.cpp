/*
 * Shows the stored lives as pots and as a number, with the countdown beside them. The constructor
 * places the nodes once; after that refreshlivesfn() rewrites the texts and has the pots replaced,
 * each time from the store, so no count is kept here that could go stale.
 */
#include "lives_badge.h"

#include "map_tables.h"

#include "shell/number.h"

namespace screens {

long long storedLives(const shell::Store& store) { return shell::countOf(store.top1().getFile("lives.txt")); }

LivesBadge::LivesBadge(engine::Group& map, shell::Services& services) : map(map), services(services) {
    livespotsfn();
    map.add<engine::Image>("timeimg/time.png", engine::Size{121, 171}).moveTo({80, 95});
    totallivestxt = &map.add<engine::Text>(std::to_string(storedLives(services.store)), 44);
    totallivestxt->moveTo({80, 50});
    // Blank until the first refresh fills in the countdown.
    mintxt = &map.add<engine::Text>(" ", 32);
    mintxt->moveTo({60, 103});
    sectxt = &map.add<engine::Text>(" ", 32);
    sectxt->moveTo({100, 103});
}

void LivesBadge::refreshlivesfn() {
    const shell::Store& store = services.store;
    const long long lives = storedLives(store);
    const std::string minutes = store.top1().getFile("minutes.txt");
    const std::string seconds = store.top1().getFile("seconds.txt");
    sectxt->text = twoDigits(seconds);
    mintxt->text = minutes + " :";
    totallivestxt->text = std::to_string(lives);
    livespotsfn();
}

void LivesBadge::livespotsfn() {
    const auto images = potImages(storedLives(services.store));
    // With more than 6 lives the pots stay as they were, while the number still shows the true
    // count.
    if (!images) return;
    for (std::size_t pot = 0; pot < livespots.size(); ++pot) {
        // The old pot goes first, since its pointer is overwritten by the next line.
        if (livespots[pot]) livespots[pot]->removeSelf();
        livespots[pot] = &map.add<engine::Image>((*images)[pot], engine::Size{105, 105});
        livespots[pot]->moveTo({potX[pot], potY});
    }
}

void LivesBadge::potsToFront() {
    for (engine::Image* pot : livespots) {
        // A pot is null if no count from 0 to 6 has been drawn yet.
        if (pot) pot->toFront();
    }
}

}  // namespace screens

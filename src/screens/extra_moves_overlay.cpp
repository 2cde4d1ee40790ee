/*
 * Builds the overlay's pictures, labels and buttons in one of two layouts, chosen by whether the
 * display is tall. The backgrounds are added first so that the controls lie over them. The button
 * callbacks make exchanges against the store and rewrite the balance label, which create() must
 * have set beforehand.
 */
#include "extra_moves_overlay.h"

#include "coin_exchange.h"

#include "shell/sound.h"

#include "engine/button.h"
#include "engine/image.h"

namespace screens {

namespace {
// Both edges have the same brown, so the text looks outlined rather than raised.
const engine::Emboss brownEmboss{{0.55F, 0.27F, 0, 1}, {0.55F, 0.27F, 0, 1}};
}  // namespace

void ExtraMovesOverlay::create(engine::Group& view) {
    const shell::Display& display = services.display;
    const bool tall = display.tall();
    view.add<engine::Image>(tall ? "images/game_bg.png" : "images/game_bg5.png", display.canvas)
        .moveTo(display.centre());
    view.add<engine::Image>(tall ? "getpower/iphone_5_get powerups_BG.png" : "getpower/iphone_4_get powerups_BG.png",
                            display.canvas)
        .moveTo(display.centre());
    text1 = &view.add<engine::Text>(coinBalance(services.store), 36, engine::Color{1, 1, 1, 1}, brownEmboss);
    text1->moveTo({420, tall ? 910.0 : 790.0});
    view.add<engine::Text>("200", 36, engine::Color{1, 1, 1, 1}, brownEmboss).moveTo({320, tall ? 355.0 : 250.0});
    auto& buybtn = view.add<engine::Button>("getpower/buymoremoves.png", "getpower/buymoremoves_on.png",
                                            engine::Size{460, 106}, [this] { buyfn(); });
    // The tall layout stretches the standard place by the canvas heights: 457 x 1136 / 960.
    buybtn.moveTo({320, tall ? 457.0 * 1136 / 960 : 426.0});
    // Shares its height with the "200" label, since it buys the power-ups at that price; the wide
    // button above buys the moves.
    auto& coin1 = view.add<engine::Button>("getpower/coinbutton.png", "getpower/coinbutton_on.png",
                                           engine::Size{86, 92}, [this] { buypowerfn(); });
    coin1.moveTo({490, tall ? 355.0 : 250.0});
    auto& closebtn = view.add<engine::Button>("inappimage/close_off.png", "inappimage/close_on.png",
                                              engine::Size{105, 105}, [this] { getappclosefn(); });
    closebtn.moveTo({540, tall ? 88.0 : 74.0});
}

void ExtraMovesOverlay::buypowerfn() {
    // A refused exchange leaves the balance unchanged, so the label needs no update.
    if (exchange(services.store, powerUpPack)) text1->text = coinBalance(services.store);
}

void ExtraMovesOverlay::buyfn() {
    if (exchange(services.store, movesPack)) text1->text = coinBalance(services.store);
}

void ExtraMovesOverlay::getappclosefn() {
    services.sound.clickfn();
    // Kept last, so that nothing here touches the scene after it is told to hide.
    services.engine.scenes().hideOverlay();
}

}  // namespace screens

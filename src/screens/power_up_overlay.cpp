/*
 * Draws the offer over a full-screen game background and handles its two buttons. Buying goes
 * through exchange() on the store, closing just hides the overlay, and neither keeps any state
 * here.
 */
#include "power_up_overlay.h"

#include "coin_exchange.h"

#include "engine/button.h"
#include "engine/image.h"

namespace screens {

void PowerUpOverlay::create(engine::Group& view) {
    const shell::Display& display = services.display;
    const bool tall = display.tall();
    view.add<engine::Image>(tall ? "images/game_bg5.png" : "images/game_bg.png", display.canvas)
        .moveTo(display.centre());
    // As large as the background and added after it, so it covers it; the buttons come later still
    // and stay on top.
    view.add<engine::Image>(tall ? "inappimage/iphone_5_buypowerups_BG.png" : "inappimage/iphone_4_buypowerups_BG.png",
                            display.canvas)
        .moveTo(display.centre());
    auto& powerbuybtn = view.add<engine::Button>("inappimage/powerbuybutton.png", "inappimage/powerbuybutton_on.png",
                                                 engine::Size{158, 153}, [this] { inappfn(); });
    powerbuybtn.moveTo({450, tall ? 500.0 : 450.0});
    const double side = tall ? 100 : 90;
    auto& closebtn1 = view.add<engine::Button>("inappimage/close_off.png", "inappimage/close_on.png",
                                               engine::Size{side, side}, [this] { closefn1(); });
    closebtn1.moveTo(tall ? engine::Vec2{550, 80} : engine::Vec2{540, 74});
}

void PowerUpOverlay::inappfn() {
    // The overlay closes only if the exchange reports success; otherwise it stays open, and the
    // close button is the way out.
    if (exchange(services.store, powerUpPack)) services.engine.scenes().hideOverlay();
}

// Closing is silent, unlike the extra-moves overlay.
void PowerUpOverlay::closefn1() { services.engine.scenes().hideOverlay(); }

}  // namespace screens

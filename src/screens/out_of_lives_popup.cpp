/*
 * Puts a full-screen picture, the countdown and a close button on the layer when opened, and
 * removes them again when closed. While open, a timer bound to `refresh` copies the countdown from
 * the store and watches the lives. The node pointers are set exactly while `livespopup` is true,
 * so opening and closing must go through the two public methods.
 */
#include "out_of_lives_popup.h"

#include "map_tables.h"

namespace screens {

using namespace std::chrono_literals;

void OutOfLivesPopup::openlivesfn() {
    // A second opening would overwrite the pointers and leave the first set of nodes on the layer.
    if (livespopup) return;
    livespopup = true;
    const shell::Display& display = services.display;
    const bool tall = display.tall();
    bg = &layer.add<engine::Image>(tall ? "timeimg/iphone_5_timescreen.png" : "timeimg/iphone_4_timescreen.png",
                                   display.canvas);
    bg->moveTo(display.centre());
    // The popup holds the screen: no touch reaches the level buttons, the home button or the drag beneath.
    bg->setTouchListener([](const engine::TouchEvent&) { return true; });
    const double textY = tall ? 477 : 460;
    mintxt1 = &layer.add<engine::Text>(" ", 45);
    mintxt1->moveTo({315, textY});
    sectxt1 = &layer.add<engine::Text>(" ", 45);
    sectxt1->moveTo({375, textY});
    cancel = &layer.add<engine::Button>("inappimage/close_off.png", "inappimage/close_on.png", engine::Size{105, 105},
                                        [this] { closelivesfn(); });
    cancel->moveTo({tall ? 570.0 : 550.0, 75});
    services.engine.timers().after(
        refresh, 10ms, [this] { update(); }, engine::Timers::forever);
}

void OutOfLivesPopup::update() {
    const shell::Store& store = services.store;
    sectxt1->text = twoDigits(store.top1().getFile("seconds.txt"));
    mintxt1->text = store.top1().getFile("minutes.txt") + " :";
    // Must stay last: closing sets the text pointers to null, so nothing after it may use them.
    if (store.top1().number("lives.txt") == 1) closelivesfn();
}

void OutOfLivesPopup::closelivesfn() {
    // The button, the timer, the map's exit and the destructor can all end up here, so a repeated
    // call must do nothing.
    if (!livespopup) return;
    livespopup = false;
    for (engine::Node* element : {static_cast<engine::Node*>(bg), static_cast<engine::Node*>(mintxt1),
                                  static_cast<engine::Node*>(sectxt1), static_cast<engine::Node*>(cancel)}) {
        element->removeSelf();
    }
    bg = nullptr;
    mintxt1 = sectxt1 = nullptr;
    cancel = nullptr;
    // Without this the next update() would write through null text pointers.
    refresh.renew();
}

}  // namespace screens

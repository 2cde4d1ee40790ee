/*
 * Creates the help's pictures and buttons hidden, and from then on works by switching their
 * visibility. Opening shows the first page with the forward button, turning swaps page and button
 * together, and closing hides everything. The owner hears of opening and closing through a
 * callback.
 */
#include "help_pages.h"

#include "shell/sound.h"

namespace screens {

namespace {
engine::Image& hiddenImage(engine::Group& group, const std::string& file, engine::Size size, engine::Vec2 at) {
    auto& made = group.add<engine::Image>(file, size);
    made.moveTo(at);
    made.visible = false;
    return made;
}

engine::Button& hiddenButton(engine::Group& group, const std::string& name, double side, engine::Vec2 at) {
    // The name is a stem: "help/forwardbutton" gives help/forwardbutton.png and
    // help/forwardbutton_on.png.
    auto& made = group.add<engine::Button>(name + ".png", name + "_on.png", engine::Size{side, side});
    made.moveTo(at);
    made.visible = false;
    return made;
}
}  // namespace

// Members are initialised in the order the class declares them, which is also the order they join
// the group: background, pages, buttons. Reordering the fields would change what covers what.
HelpPages::HelpPages(engine::Group& settingGroup, shell::Services& services, std::function<void(bool)> shown)
    : services(services),
      shown(std::move(shown)),
      helpbg(hiddenImage(settingGroup, "help/helpbg4.png", services.display.canvas, services.display.centre())),
      page1(hiddenImage(settingGroup, "help/help1.png", {640, 960}, services.display.centre())),
      page2(hiddenImage(settingGroup, "help/help2.png", {640, 960}, services.display.centre())),
      helpforwardbtn(hiddenButton(settingGroup, "help/forwardbutton", services.display.tall() ? 90 : 80,
                                  {490, services.display.tall() ? 130.0 : 100.0})),
      helpbackbtn(hiddenButton(settingGroup, "help/backwardbutton", services.display.tall() ? 90 : 80,
                               {150, services.display.tall() ? 130.0 : 100.0})),
      helpclosebtn(hiddenButton(settingGroup, "homepage/closebutton", services.display.tall() ? 90 : 80,
                                services.display.tall() ? engine::Vec2{590, 45} : engine::Vec2{595, 40})) {
    // The help's background holds the screen, so a tap meant for the page cannot reach a control beneath it.
    helpbg.setTouchListener([](const engine::TouchEvent&) { return true; });
    // These callbacks hold this object's address, so it must stay in place while the buttons can
    // be pressed.
    helpforwardbtn.onRelease = [this] { helpnextfn(); };
    helpbackbtn.onRelease = [this] { helpprevfn(); };
    helpclosebtn.onRelease = [this] { helpclosefn(); };
}

void HelpPages::helpfn() {
    // Set before the callback, so an owner that asks open() from there gets the new state.
    helpopen = true;
    helpbg.visible = true;
    shown(true);
    // The second page and the back button need no reset, because they start hidden and closing
    // hides them again.
    page1.visible = helpforwardbtn.visible = helpclosebtn.visible = true;
    services.sound.clickfn();
}

void HelpPages::helpnextfn() {
    services.sound.clickfn();
    helpbackbtn.visible = true;
    // There are two pages, so the forward button goes once the second is up.
    helpforwardbtn.visible = false;
    page1.visible = false;
    page2.visible = true;
}

void HelpPages::helpprevfn() {
    services.sound.clickfn();
    helpforwardbtn.visible = true;
    helpbackbtn.visible = false;
    page2.visible = false;
    page1.visible = true;
}

void HelpPages::helpclosefn() {
    services.sound.clickfn();
    // Hides both without asking which was open, so the next opening starts at the first page.
    page1.visible = page2.visible = false;
    helpopen = false;
    shown(false);
    helpbg.visible = helpforwardbtn.visible = helpbackbtn.visible = helpclosebtn.visible = false;
}

}  // namespace screens

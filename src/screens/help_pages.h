// The main menu's help: two pages over the whole menu, turned by a forward and a backward button, and a close
// button. While it is shown it takes every touch, so nothing of the menu beneath it reacts.
#pragma once

#include "shell/services.h"

#include "engine/button.h"
#include "engine/image.h"

#include <functional>

namespace screens {

class HelpPages {
public:
    // `shown` is told true when the help opens and false when it closes, so that the menu can put its own
    // controls out of reach meanwhile.
    HelpPages(engine::Group& settingGroup, shell::Services& services, std::function<void(bool)> shown);

    void helpfn();
    void helpclosefn();
    bool open() const { return helpopen; }

private:
    void helpnextfn();
    void helpprevfn();

    shell::Services& services;
    std::function<void(bool)> shown;
    engine::Image& helpbg;
    engine::Image& page1;
    engine::Image& page2;
    engine::Button& helpforwardbtn;
    engine::Button& helpbackbtn;
    engine::Button& helpclosebtn;
    bool helpopen = false;
};

}  // namespace screens

/*
 * Runs the home screen from its setup to its exit. create() prepares sound, ads and stock values
 * and builds the view; music, the Android keys and the bees follow 200 ms later on timers bound to
 * `visit`. While the help is shown, helpShown() hides the bees and disables Play and the settings
 * buttons. exit() takes back the banner, the key listener and whatever is still scheduled.
 */
#include "main_menu.h"

#include "shell/ads.h"
#include "shell/lives_timer.h"
#include "shell/sound.h"

#include "engine/image.h"

#include <cstdio>

namespace screens {

using namespace std::chrono_literals;

namespace {
// The stock that the coin overlays and the levels count on holding a number.
void defaultToZero(const shell::Store& store, const char* key) {
    // A number already stored is kept, so coming back to the menu does not reset the stock.
    if (!store.top1().number(key)) store.updateFile(key, 0);
}
}  // namespace

void MainMenu::setup() {
    services.sound.loadService(services.lives);
    services.sound.loadHandles();
    services.ads.loadHookForPlatform();
    services.ads.showMenuBanner(services.display);
}

void MainMenu::create(engine::Group& view) {
    setup();
    for (const char* key : {"coin.txt", "pwr.txt", "moves.txt"}) defaultToZero(services.store, key);

    const shell::Display& display = services.display;
    auto& background = view.add<engine::Image>(display.tall() ? "homebg5.png" : "homebg.png", display.canvas);
    background.moveTo(display.centre());
    playimage = &view.add<engine::Button>("play_off.png", "play_on.png", engine::Size{248, 165}, [this] { playfn(); });
    playimage->moveTo({display.centre().x, display.centre().y + 55});
    view.add<engine::Image>("homepage/anim1.png", engine::Size{178, 179}).moveTo({80, 85});

    auto& settingGroup = view.add<engine::Group>();
    // `help` does not exist yet here; the callback looks it up when the button is released. The
    // help pages go into the same group as the panel, which is why the group is made first.
    settings = std::make_unique<SettingsPanel>(view, settingGroup, services, [this] { help->helpfn(); });
    // The settings button was added after the group; it belongs beneath the panel it opens.
    settingGroup.toFront();
    help = std::make_unique<HelpPages>(settingGroup, services, [this](bool shown) { helpShown(shown); });

    auto& timers = services.engine.timers();
    timers.after(visit, 200ms, [this] { menustartfn(); });
    // `view` is captured by reference, so this must not run after the view is gone; renewing
    // `visit` in exit() sees to that.
    timers.after(visit, 200ms, [this, &view] { beesfn(view); });
}

void MainMenu::menustartfn() {
    if (!services.sound.musicPlaying()) services.sound.homemusicfn();
    if (services.android()) {
        // Until this runs, the back key does not reach the menu, and `menukey` stays empty off
        // Android.
        menukey =
            services.engine.keys().listen(visit, [this](const engine::KeyEvent& event) { return menukeyfn(event); });
    }
}

void MainMenu::beesfn(engine::Group& view) {
    std::vector<std::string> frames;
    for (int frame = 1; frame <= 27; ++frame) frames.push_back("bees/" + std::to_string(frame) + ".png");
    // The first frame sets the size for all 27. If its size cannot be read, the animation gets a
    // default-made size. This must come before the frames are moved into the animation.
    const engine::Size size = services.assets.imageSize(frames.front()).value_or(engine::Size{});
    beeimages = &view.add<engine::Animation>(std::move(frames), size);
    beeimages->moveTo({476, 125});
    beeimages->speed = 0.3;
    beeimages->play(1, 27, 0);
    // A help opened within the first 200 ms keeps the bees out of sight like any other help.
    beeimages->visible = !help->open();
}

void MainMenu::helpShown(bool shown) {
    // Null during the first 200 ms; beesfn() then checks the help itself.
    if (beeimages) beeimages->visible = !shown;
    playimage->setEnabled(!shown);
    settings->setEnabled(!shown);
}

void MainMenu::playfn() {
    services.sound.playclickfn();
    services.engine.scenes().gotoScene(services.display.scene("gameselect"), {engine::Effect::Fade, 50ms});
}

bool MainMenu::menukeyfn(const engine::KeyEvent& event) {
    if (event.phase != engine::KeyEvent::Phase::Up || (event.name != "back" && event.name != "menu")) return false;
    // Back closes an open help first, and asks about quitting only when none is open. Menu is
    // consumed and does nothing.
    if (event.name == "back") {
        if (help->open()) {
            help->helpclosefn();
        } else {
            quitalertfn();
        }
    }
    return true;
}

void MainMenu::quitalertfn() {
    engine::Device& device = services.device;
    // The callback holds the device and not the menu, so an answer does not depend on the menu
    // still being there. Button 1 is taken as "Yes", the first label; every other value leaves the
    // game running.
    device.alert("QUIT", "Do you want to quit from this Game", {"Yes", "No"}, [&device](int button) {
        if (button == 1) device.exitApp();
    });
}

void MainMenu::exit() {
    services.ads.hideMenuBanner();
    // Empty when the menu is left before menustartfn() has run.
    if (menukey) services.engine.keys().remove(*menukey);
    menukey.reset();
    visit.renew();
}

void MainMenu::destroy() { std::fprintf(stderr, "quobbly: main menu removed\n"); }

}  // namespace screens

/*
 * Opens and closes the settings and switches music and effects. Each switch is a pair of buttons
 * in one place, of which one shows: the visible button tells the current state, and releasing it
 * stores the opposite. A stored 1 means off and 0 means on. The pictures are set from the store on
 * each opening, and by the handlers while the panel is open.
 */
#include "settings_panel.h"

#include "shell/sound.h"

namespace screens {

namespace {
engine::Button& button(engine::Group& group, const std::string& name, engine::Size size, engine::Vec2 at) {
    auto& made = group.add<engine::Button>(name + ".png", name + "_on.png", size);
    made.moveTo(at);
    return made;
}

// Takes both picture names in full, since the muted ones end in `_on_mute` and do not fit the
// pattern of button().
engine::Button& hiddenButton(engine::Group& group, const std::string& normal, const std::string& pressed,
                             engine::Size size, engine::Vec2 at) {
    auto& made = group.add<engine::Button>(normal, pressed, size);
    made.moveTo(at);
    made.visible = false;
    return made;
}

// A switch is on while its value is not a number or is 0.
bool onOrUnset(const shell::Store& store, const char* key) {
    const auto value = store.top1().number(key);
    return !value || *value == 0;
}

// Changes which of two buttons shows; it does not exchange them, so the order of the arguments
// matters.
void swap(engine::Button& hide, engine::Button& show) {
    hide.visible = false;
    show.visible = true;
}
}  // namespace

SettingsPanel::SettingsPanel(engine::Group& view, engine::Group& settingGroup, shell::Services& services,
                             std::function<void()> helpfn)
    : services(services),
      settingsbtn(button(view, "homepage/settingsbutton", {131, 132}, {62, 66})),
      soundonbtn(hiddenButton(settingGroup, "homepage/soundbutton.png", "homepage/soundbutton_on.png", {140, 144},
                              {199, 208})),
      soundoffbtn(hiddenButton(settingGroup, "homepage/soundbutton_mute.png", "homepage/soundbutton_on_mute.png",
                               {140, 144}, {199, 208})),
      musiconbtn(
          hiddenButton(settingGroup, "homepage/musicbutton.png", "homepage/musicbutton_on.png", {126, 132}, {77, 280})),
      musicoffbtn(hiddenButton(settingGroup, "homepage/musicbutton_mute.png", "homepage/musicbutton_on_mute.png",
                               {126, 132}, {77, 280})),
      arrows(settingGroup.add<engine::Image>("homepage/settingsarrows.png", engine::Size{178, 179})),
      helpbtn(
          hiddenButton(settingGroup, "homepage/helpbutton.png", "homepage/helpbutton_on.png", {140, 126}, {273, 87})) {
    settingsbtn.id = "set1";
    settingsbtn.onRelease = [this] { settingsfn(); };
    arrows.moveTo({126, 131});
    arrows.visible = false;
    soundonbtn.onRelease = [this] { soundonfn(); };
    soundoffbtn.onRelease = [this] { soundofffn(); };
    musiconbtn.onRelease = [this] { musiconfn(); };
    musicoffbtn.onRelease = [this] { musicofffn(); };
    helpbtn.onRelease = std::move(helpfn);
}

void SettingsPanel::setEnabled(bool on) {
    // Disabling leaves visibility alone, so a panel that was open is still open when the buttons
    // work again.
    for (engine::Button* each : {&settingsbtn, &soundonbtn, &soundoffbtn, &musiconbtn, &musicoffbtn})
        each->setEnabled(on);
}

void SettingsPanel::showPanel(bool shown) {
    helpbtn.visible = arrows.visible = shown;
    // Showing turns on both buttons of each pair, so settingsfn() must hide one of each right
    // after.
    for (engine::Button* each : {&soundonbtn, &soundoffbtn, &musiconbtn, &musicoffbtn}) each->visible = shown;
}

void SettingsPanel::settingsfn() {
    services.sound.clickfn();
    if (!open()) {
        settingsbtn.id = "set2";
        showPanel(true);
        const shell::Store& store = services.store;
        if (onOrUnset(store, "music.txt")) {
            swap(musicoffbtn, musiconbtn);
        } else {
            swap(musiconbtn, musicoffbtn);
        }
        if (onOrUnset(store, "sounds.txt")) {
            // Writes a missing or unreadable value as a real 0. The music switch is only read
            // here.
            store.updateFile("sounds.txt", 0);
            swap(soundoffbtn, soundonbtn);
        } else {
            swap(soundonbtn, soundoffbtn);
        }
        return;
    }
    settingsbtn.id = "set1";
    showPanel(false);
}

// The layouts differ in whether the click comes before or after the switch is written, which decides whether
// turning the effects off is heard.
void SettingsPanel::musiconfn() {
    // Released while music is on, so it turns music off: 1 is stored and the muted button takes
    // over.
    if (services.display.tall()) {
        services.store.updateFile("music.txt", 1);
        services.sound.clickfn();
    } else {
        services.sound.clickfn();
        services.store.updateFile("music.txt", 1);
    }
    swap(musiconbtn, musicoffbtn);
    services.sound.stopMusic();
}

void SettingsPanel::musicofffn() {
    if (services.display.tall()) {
        // In both layouts the 0 is stored before homemusicfn() is called, so the switch already
        // reads on when the music is started.
        services.store.updateFile("music.txt", 0);
        services.sound.clickfn();
        swap(musicoffbtn, musiconbtn);
        services.sound.homemusicfn();
        return;
    }
    services.sound.clickfn();
    services.store.updateFile("music.txt", 0);
    services.sound.homemusicfn();
    swap(musicoffbtn, musiconbtn);
}

void SettingsPanel::soundonfn() {
    // Turns the effects off, as musiconfn() does for music.
    if (services.display.tall()) {
        services.store.updateFile("sounds.txt", 1);
        services.sound.clickfn();
    } else {
        services.sound.clickfn();
        services.store.updateFile("sounds.txt", 1);
    }
    swap(soundonbtn, soundoffbtn);
    // After the click in both layouts, so it can also cut off a click that is still sounding.
    services.sound.stopEffect();
}

void SettingsPanel::soundofffn() {
    // One order serves both layouts here: the effects are stored as on before the click is asked
    // for.
    services.store.updateFile("sounds.txt", 0);
    services.sound.clickfn();
    swap(soundoffbtn, soundonbtn);
}

}  // namespace screens

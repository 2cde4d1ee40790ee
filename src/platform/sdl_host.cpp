/*
 * Runs the game in an SDL window: events become touches, keys, suspends and resumes for the
 * engine, and its frames go to the screen. The constructor starts the libraries, and run makes the
 * window and then loops, sleeping until the pacer's next moment or an event. Each turn handles the
 * queued events, shows a waiting alert and draws only if a frame is due. The suspended flag is
 * shared by window events and the pacer's report of a sleep, so the engine gets its suspends and
 * resumes in turn.
 */
#include "sdl_host.h"

#include "pacer.h"

#include <SDL.h>
#include <SDL_image.h>
#include <SDL_ttf.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <ctime>

namespace platform {

namespace {
std::string keyName(SDL_Keycode key) {
    switch (key) {
    case SDLK_ESCAPE:
    case SDLK_AC_BACK:
        return "back";
    case SDLK_MENU:
    case SDLK_APPLICATION:
        return "menu";
    default:
        // An empty name tells handle to ignore the key.
        return {};
    }
}

// Waits for the next event until `wake`, or for as long as it takes when nothing is due.
bool waitForEvent(SDL_Event& event, std::optional<Pacer::Clock::time_point> wake) {
    if (!wake) return SDL_WaitEvent(&event) == 1;
    // Rounded up, so that the loop never wakes just before its moment and spins.
    const auto left = std::chrono::ceil<std::chrono::milliseconds>(*wake - Pacer::Clock::now());
    // The moment has already come, so this only takes an event that is waiting and doesn't hold up
    // the frame.
    if (left <= std::chrono::milliseconds::zero()) return SDL_PollEvent(&event) == 1;
    return SDL_WaitEventTimeout(&event, static_cast<int>(left.count())) == 1;
}

// SDL quietly falls back to drawing nowhere when there is no display; that is only right when asked for.
bool displayIsReal() {
    const char* driver = SDL_GetCurrentVideoDriver();
    if (!driver) return false;
    const std::string name = driver;
    if (name != "offscreen" && name != "dummy") return true;
    const char* asked = std::getenv("SDL_VIDEODRIVER");
    return asked && name == asked;
}
}  // namespace

// Stops at the first failure and leaves the reason in whyNot. The sound is made last, so audio()
// may be called only when failure() is empty.
SdlHost::SdlHost(HostOptions chosen) : options(std::move(chosen)), assets(options.assets) {
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        whyNot = std::string("no display: ") + SDL_GetError();
        return;
    }
    if (!displayIsReal()) {
        whyNot = "no display: set DISPLAY, or SDL_VIDEODRIVER=offscreen to run unseen";
        return;
    }
    if (TTF_Init() != 0) {
        whyNot = std::string("cannot start the font renderer: ") + TTF_GetError();
        return;
    }
    IMG_Init(IMG_INIT_PNG);
    sound = std::make_unique<SdlAudio>(assets);
}

SdlHost::~SdlHost() {
    // The screen goes before the window it was made for, and the sound before SDL_Quit. Left to
    // the members' own destruction, both would go after this body, when SDL has already shut down.
    screen.reset();
    sound.reset();
    if (window) SDL_DestroyWindow(window);
    IMG_Quit();
    if (TTF_WasInit()) TTF_Quit();
    SDL_Quit();
}

// Without a chosen screen the game is told 960, whatever height run gives the window.
int SdlHost::screenPixelHeight() const { return options.screen ? static_cast<int>(options.screen->height) : 960; }

std::int64_t SdlHost::wallClock() const {
    return frozenClock ? *frozenClock : static_cast<std::int64_t>(std::time(nullptr));
}

void SdlHost::alert(const std::string& title, const std::string& message, const std::vector<std::string>& buttons,
                    std::function<void(int)> answer) {
    // Only stored here, because the message box blocks; the loop shows it once the game's code has
    // returned. A second alert before then replaces the first.
    pendingAlert = PendingAlert{title, message, buttons, std::move(answer)};
}

void SdlHost::showPendingAlert() {
    if (!pendingAlert) return;
    // Taken out and cleared before the answer runs, so that an alert raised by the answer is kept
    // for the next call. The button texts below point into this copy, which must live until the
    // box closes.
    PendingAlert shown = std::move(*pendingAlert);
    pendingAlert.reset();
    std::vector<SDL_MessageBoxButtonData> buttons;
    for (std::size_t i = 0; i < shown.buttons.size(); ++i)
        buttons.push_back({0, static_cast<int>(i) + 1, shown.buttons[i].c_str()});
    const SDL_MessageBoxData box{SDL_MESSAGEBOX_INFORMATION,
                                 window,
                                 shown.title.c_str(),
                                 shown.message.c_str(),
                                 static_cast<int>(buttons.size()),
                                 buttons.data(),
                                 nullptr};
    int pressed = 0;
    // Button ids count from 1, so the first button answers 1. A result of 0 or less means no
    // button was chosen, and the answer isn't called.
    if (SDL_ShowMessageBox(&box, &pressed) == 0 && pressed > 0 && shown.answer) shown.answer(pressed);
}

void SdlHost::suspend(engine::Engine& engine) {
    if (suspended) return;
    suspended = true;
    // The release may never arrive while the game is away. Clearing this ignores movement until a
    // new press.
    mouseDown = false;
    if (sound) sound->pauseAll();
    engine.suspend();
}

void SdlHost::resume(engine::Engine& engine) {
    if (!suspended) return;
    suspended = false;
    // Dropped before the engine resumes, so the game reads the old time while suspending and the
    // real time on waking.
    frozenClock.reset();
    if (sound) sound->resumeAll();
    engine.resume();
}

// True when the event reached the game or needs the window drawn again.
bool SdlHost::handle(const SDL_Event& event, engine::Engine& engine, bool& repaint) {
    switch (event.type) {
    case SDL_QUIT:
        running = false;
        return false;
    case SDL_APP_WILLENTERBACKGROUND:
        suspend(engine);
        return true;
    case SDL_APP_DIDENTERFOREGROUND:
        resume(engine);
        return true;
    case SDL_WINDOWEVENT:
        switch (event.window.event) {
        case SDL_WINDOWEVENT_MINIMIZED:
            suspend(engine);
            return true;
        case SDL_WINDOWEVENT_RESTORED:
            resume(engine);
            return true;
        case SDL_WINDOWEVENT_EXPOSED:
        case SDL_WINDOWEVENT_SIZE_CHANGED:
            repaint = true;
            return true;
        default:
            return false;
        }
    case SDL_MOUSEBUTTONDOWN:
        // A second press while the button is held is ignored, and the cases below ignore movement
        // and release without a press.
        if (event.button.button != SDL_BUTTON_LEFT || mouseDown) return false;
        mouseDown = true;
        engine.touch(engine::TouchPhase::Began, screen->toCanvas(event.button.x, event.button.y));
        return true;
    case SDL_MOUSEMOTION:
        if (!mouseDown) return false;
        engine.touch(engine::TouchPhase::Moved, screen->toCanvas(event.motion.x, event.motion.y));
        return true;
    case SDL_MOUSEBUTTONUP:
        if (event.button.button != SDL_BUTTON_LEFT || !mouseDown) return false;
        mouseDown = false;
        engine.touch(engine::TouchPhase::Ended, screen->toCanvas(event.button.x, event.button.y));
        return true;
    case SDL_KEYDOWN:
    case SDL_KEYUP: {
        const std::string name = keyName(event.key.keysym.sym);
        // Automatic repeats are dropped, so a held key counts as one press.
        if (name.empty() || event.key.repeat) return false;
        const bool up = event.type == SDL_KEYUP;
        const bool handled = engine.key({up ? engine::KeyEvent::Phase::Up : engine::KeyEvent::Phase::Down, name});
        // What the phone does with a back key that the game leaves alone: it closes the app.
        if (up && !handled && name == "back") running = false;
        return true;
    }
    default:
        return false;
    }
}

int SdlHost::run(engine::Engine& engine, const std::filesystem::path& font,
                 std::chrono::steady_clock::time_point started) {
    const engine::Size canvas = engine.canvas();
    int width = 0;
    int height = 0;
    if (options.screen) {
        width = static_cast<int>(options.screen->width);
        height = static_cast<int>(options.screen->height);
    } else {
        // The standard layout in its own proportions, as large as the desktop allows.
        SDL_Rect usable{0, 0, 640, 960};
        SDL_GetDisplayUsableBounds(0, &usable);
        // Leaves 60 units of the usable height free. With a 640 by 960 canvas and 800 usable, the
        // window is 740 high and 493 wide.
        height = std::min(static_cast<int>(canvas.height), usable.h - 60);
        width = static_cast<int>(height * canvas.width / canvas.height);
    }
    window = SDL_CreateWindow("Quobbly", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, width, height,
                              SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    if (!window) {
        std::fprintf(stderr, "quobbly: cannot open a window: %s\n", SDL_GetError());
        return 1;
    }
    // The smaller of the two scales decides: on a 640 by 960 canvas, 1280 by 1920 counts as
    // doubled, but 1280 by 1136 doesn't.
    const bool doubled = std::min(width / canvas.width, height / canvas.height) >= 2;
    screen = std::make_unique<SdlScreen>(window, canvas, assets, font, doubled);
    if (!screen->ready()) return 1;

    Pacer pacer{engine, started, [this, &engine](Pacer::Clock::duration gap) {
                    // Already suspended, by minimising for instance, so the sleep is just part of
                    // that suspend.
                    if (suspended) return;
                    // The game was suspended from the moment it last caught up until now.
                    frozenClock = static_cast<std::int64_t>(std::time(nullptr)) -
                                  std::chrono::duration_cast<std::chrono::seconds>(gap).count();
                    // After a gap of 60 seconds the game suspends with a clock reading 60 seconds
                    // ago and resumes with the present one.
                    suspend(engine);
                    resume(engine);
                }};
    bool repaint = true;
    bool firstPicture = true;
    // The pacer's first wake is the start time, already past, so the first turn draws without
    // waiting for input.
    while (running) {
        SDL_Event event;
        if (waitForEvent(event, pacer.wake())) {
            bool changed = false;
            do {
                // Done for each event, since the game's time must reach the event before its touch
                // or key does.
                pacer.catchUp(Pacer::Clock::now());
                // handle stands first in the condition; after an earlier change, the other order
                // would skip it and lose the event.
                changed = handle(event, engine, repaint) || changed;
            } while (SDL_PollEvent(&event));
            showPendingAlert();
            if (changed) pacer.changed();
        }
        if (!pacer.woke(Pacer::Clock::now())) continue;
        // Catching up may have run game code that raised an alert. Showing it first lets the frame
        // include what the answer changed.
        showPendingAlert();
        screen->show(engine.frame(), repaint);
        repaint = false;
        if (firstPicture) {
            firstPicture = false;
            afterFirstPicture();
        }
    }
    return 0;
}

// What a player would rather not wait for before seeing the game: the window's icon, and the sound device.
void SdlHost::afterFirstPicture() {
    // A missing icon is skipped. SDL keeps its own copy, so the surface can be freed at once.
    if (SDL_Surface* icon = IMG_Load(assets.path("icon@2x.png").string().c_str())) {
        SDL_SetWindowIcon(window, icon);
        SDL_FreeSurface(icon);
    }
    if (sound) sound->openDevice();
}

}  // namespace platform

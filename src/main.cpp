// Reads the options, makes the host and the game, and runs them.
#include "game.h"

#include "platform/sdl_host.h"
#include "platform/sdl_paths.h"
#include "platform/stand_in_ads.h"

#include "engine/random.h"

#include <CLI/CLI.hpp>

#include <chrono>
#include <cstdio>
#include <fstream>
#include <random>
#include <regex>

namespace {

// Each side takes two to five digits without a leading zero, so 10 to 99999, and the whole text
// must match: 640x960 gives 640 by 960, while 640X960 or 0640x960 gives nothing. Only digits reach
// stod, so it can't throw here.
std::optional<engine::Size> parseScreen(const std::string& text) {
    static const std::regex pattern{R"(([1-9][0-9]{1,4})x([1-9][0-9]{1,4}))"};
    std::smatch match;
    if (!std::regex_match(text, match, pattern)) return std::nullopt;
    return engine::Size{std::stod(match[1].str()), std::stod(match[2].str())};
}

// Finds out by opening a probe file, since a folder can exist and still refuse writes. The stream
// is a temporary that closes within its statement, before the probe is removed. Errors from
// creating the folder or removing the probe don't count by themselves.
bool writable(const std::filesystem::path& folder) {
    std::error_code error;
    std::filesystem::create_directories(folder, error);
    const auto probe = folder / ".quobbly-probe";
    const bool ok = static_cast<bool>(std::ofstream(probe));
    std::filesystem::remove(probe, error);
    return ok;
}

// Returns the exit code, so that main can report and leave in one statement.
int fail(const std::string& why) {
    std::fprintf(stderr, "quobbly: %s\n", why.c_str());
    return 1;
}

}  // namespace

int main(int argc, char** argv) {
    CLI::App options{"Quobbly: link the bears, fill the honey pots."};
    std::string screenText;
    std::string platformName = "Android";
    std::string dataDir;
    bool serveAds = false;
    options.add_option("--screen", screenText, "The phone's screen in pixels, e.g. 640x1136 (the window's size)");
    options.add_option("--platform", platformName, "The platform name the game sees")->capture_default_str();
    options.add_option("--data-dir", dataDir, "Where progress is kept (default: the user's data folder)");
    options.add_flag("--ads", serveAds, "Show stand-in advertisements made from the game's own art");
    options.set_version_flag("--version", "quobbly 1.0.0");
    // CLI11 reports --help and --version by throwing Success, which is itself a ParseError, so its
    // handler must come first or both would end as failures.
    try {
        options.parse(argc, argv);
    } catch (const CLI::Success& done) {
        return options.exit(done);  // --help or --version
    } catch (const CLI::ParseError& error) {
        return fail(std::string(error.what()) + " (see --help)");
    }

    platform::HostOptions host;
    host.platformName = platformName;
    if (!screenText.empty()) {
        host.screen = parseScreen(screenText);
        if (!host.screen) return fail("--screen takes WIDTHxHEIGHT in pixels, such as 640x960");
    }
    const auto assets = platform::findAssets();
    if (!assets) return fail("cannot find the assets folder beside the program");
    host.assets = *assets;
    const std::filesystem::path documents =
        dataDir.empty() ? platform::standardDataFolder() : std::filesystem::path(dataDir);
    if (!writable(documents)) return fail("cannot write progress to " + documents.string());

    platform::SdlHost window(host);
    // The constructor doesn't throw when SDL can't start, so this check has to come before
    // window.audio() is used below.
    if (!window.failure().empty()) return fail(window.failure());
    engine::Pcg32 random{std::random_device{}()};
    // The ad stand-ins draw on the engine, which the game makes; they are handed it once it exists.
    platform::StandInAds ads{serveAds};
    // Declared after the window, the random source and the ads, so it is destroyed before them.
    Game game(Platform{window, window.audio(), random, ads.networks(), documents, *assets});
    ads.attach(game.engine());
    // Taken before start(), so that the time spent starting up and opening the window counts as
    // game time.
    const auto started = std::chrono::steady_clock::now();
    game.start();
    // Start-up has named the one font of every text; the window draws them in its file.
    const auto font = platform::findFont(*assets, game.textfont());
    if (!font) return fail("cannot find the font (install the fonts-cherrybomb package and build again)");
    return window.run(game.engine(), *font, started);
}

#include "main/command_line.h"

#include <charconv>

namespace {

bool ParsePositive(const std::string& text, double& value) {
    try {
        size_t used = 0;
        value = std::stod(text, &used);
        return used == text.size() && value >= 0;
    } catch (...) {
        return false;
    }
}

bool ParseSize(const std::string& text, int& width, int& height) {
    const size_t x = text.find('x');
    if (x == std::string::npos) return false;
    auto [e1, r1] = std::from_chars(text.data(), text.data() + x, width);
    auto [e2, r2] = std::from_chars(text.data() + x + 1, text.data() + text.size(), height);
    return r1 == std::errc{} && r2 == std::errc{} && e1 == text.data() + x && e2 == text.data() + text.size() &&
           width >= 64 && height >= 64 && width <= 16384 && height <= 16384;
}

}  // namespace

const char* Usage() {
    return "usage: orrery [--headless] [--seconds N] [--script FILE] [--data-dir DIR] [--dump-prefs]\n"
           "              [--window WxH] [--demo] [--screenshot FILE --frames N]\n"
           "              [--demo-videos [on|late-complete|fail-load|fail-show]] [--no-analytics]\n";
}

std::optional<CommandLine> ParseCommandLine(const std::vector<std::string>& args, std::string& error) {
    CommandLine line;
    for (size_t i = 0; i < args.size(); ++i) {
        const std::string& arg = args[i];
        auto value = [&]() -> const std::string* {
            if (i + 1 >= args.size()) {
                error = arg + " needs a value";
                return nullptr;
            }
            return &args[++i];
        };
        if (arg == "--headless") {
            line.headless = true;
        } else if (arg == "--no-analytics") {
            line.noAnalytics = true;
        } else if (arg == "--dump-prefs") {
            line.dumpPrefs = true;
        } else if (arg == "--demo") {
            line.demo = true;
        } else if (arg == "--demo-videos") {
            const bool hasMode = i + 1 < args.size() && args[i + 1].rfind("--", 0) != 0;
            line.demoVideos = hasMode ? args[++i] : "on";
        } else if (arg == "--help" || arg == "-h") {
            line.help = true;
        } else if (arg == "--seconds") {
            const std::string* v = value();
            double seconds = 0;
            if (!v) return std::nullopt;
            if (!ParsePositive(*v, seconds)) {
                error = "--seconds needs a number of seconds";
                return std::nullopt;
            }
            line.seconds = seconds;
        } else if (arg == "--frames") {
            const std::string* v = value();
            double frames = 0;
            if (!v) return std::nullopt;
            if (!ParsePositive(*v, frames) || frames < 1) {
                error = "--frames needs a whole number of frames";
                return std::nullopt;
            }
            line.frames = static_cast<int>(frames);
        } else if (arg == "--script" || arg == "--data-dir" || arg == "--screenshot") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (arg == "--script") line.script = *v;
            if (arg == "--data-dir") line.dataDir = *v;
            if (arg == "--screenshot") line.screenshot = *v;
        } else if (arg == "--window") {
            const std::string* v = value();
            if (!v) return std::nullopt;
            if (!ParseSize(*v, line.windowWidth, line.windowHeight)) {
                error = "--window needs WIDTHxHEIGHT, like 540x960";
                return std::nullopt;
            }
        } else {
            error = "unknown option " + arg;
            return std::nullopt;
        }
    }
    return line;
}

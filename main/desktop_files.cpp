// Makes the desktop's files from the program's own sources, at build time:
//   orrery_desktop_files man FILE                   the manual page, from the option table
//   orrery_desktop_files icons DIR APP_ID SIZE...   DIR/scalable/APP_ID.svg and DIR/SIZE/APP_ID.png
#include <cstdio>
#include <fstream>
#include <string>
#include <vector>

#include "main/command_line.h"
#include "main/game_icon.h"
#include "orrery_version.h"

namespace {

int Fail(const std::string& what) {
    std::fprintf(stderr, "orrery_desktop_files: %s\n", what.c_str());
    return 1;
}

int WriteIcons(const std::filesystem::path& folder, const std::string& id, const std::vector<std::string>& sizes) {
    std::error_code error;
    std::filesystem::create_directories(folder / "scalable", error);
    if (!WriteGameIconSvg(folder / "scalable" / (id + ".svg"))) return Fail("cannot write the SVG icon");
    for (const std::string& size : sizes) {
        std::filesystem::create_directories(folder / size, error);
        if (!WriteGameIconPng(folder / size / (id + ".png"), std::stoi(size))) return Fail("cannot write icon " + size);
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    const std::vector<std::string> args(argv + 1, argv + argc);
    if (args.size() == 2 && args[0] == "man") {
        std::ofstream out(args[1], std::ios::binary);
        out << ManPage(ORRERY_VERSION);
        return out.flush() ? 0 : Fail("cannot write " + args[1]);
    }
    if (args.size() >= 4 && args[0] == "icons") return WriteIcons(args[1], args[2], {args.begin() + 3, args.end()});
    return Fail("usage: orrery_desktop_files man FILE | icons DIR APP_ID SIZE...");
}

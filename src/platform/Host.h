#pragma once

#include <functional>
#include <string>
#include <string_view>

namespace fm {

// What the program's surroundings do differently on a desktop and in a web page: who paces the frames,
// what keeps the data folder, and how a page's own scripts reach the automation commands. The desktop's
// answers are in platform/desktop, the page's in platform/web; the game never asks which one it has.
class Host {
public:
    // What the automation gives for a line of script: empty when it worked, otherwise what went wrong.
    // The command's printed output goes to `output`.
    using Automation = std::function<std::string(std::string_view line, std::string& output)>;

    // Calls `frame` once a frame until it returns false, and `idle` between frames. The desktop loops
    // here and sleeps in `idle`; a page lets the browser call `frame` at each display refresh, never
    // calls `idle` and never returns (everything on the caller's stack stays alive for the frames).
    static void RunFrames(std::function<bool()> frame, std::function<void()> idle);

    // After every committed change to the data folder. A desktop's files are on disk already; a page
    // copies the folder into the browser's storage, so a closed tab loses nothing.
    static void DataFolderChanged();

    // A page's scripts get `run` as Module.fablemoorRun(line); a desktop has --headless for that.
    static void OfferAutomation(Automation run);
};

} // namespace fm

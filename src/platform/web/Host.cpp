#include "platform/Host.h"

#include <emscripten.h>
#include <utility>

namespace fm {

namespace {

std::function<bool()> frameOfPage;
Host::Automation automationOfPage;
std::string lastOutput;
std::string lastError;

// page.js (the module's pre-js) defines what these call.
EM_JS(void, PageFrameDone, (), { Module.fablemoorFrameDone(); });
EM_JS(void, PageSaveData, (), { Module.fablemoorSaveData(); });

void PageFrame() {
    if (!frameOfPage()) {
        emscripten_cancel_main_loop();
        return;
    }
    PageFrameDone();
}

} // namespace

void Host::RunFrames(std::function<bool()> frame, std::function<void()>) {
    frameOfPage = std::move(frame);
    // 0: at the browser's display refresh; 1: leave main() here without unwinding its stack.
    emscripten_set_main_loop(PageFrame, 0, 1);
}

void Host::DataFolderChanged() {
    PageSaveData();
}

void Host::OfferAutomation(Automation run) {
    automationOfPage = std::move(run);
}

} // namespace fm

// Called by Module.fablemoorRun in page.js: runs one line of script, returns what it printed.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fablemoor_run(const char* line) {
    fm::lastOutput.clear();
    fm::lastError = fm::automationOfPage ? fm::automationOfPage(line, fm::lastOutput)
                                         : std::string("the game has not started yet");
    return fm::lastOutput.c_str();
}

// What went wrong in the last fablemoor_run; empty when it worked.
extern "C" EMSCRIPTEN_KEEPALIVE const char* fablemoor_run_error() {
    return fm::lastError.c_str();
}

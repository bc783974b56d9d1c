/*
 * Loops until a frame returns false, idling after the others; the rest does nothing.
 */
#include "platform/Host.h"

namespace fm {

void Host::RunFrames(std::function<bool()> frame, std::function<void()> idle) {
    while (frame())
        idle();
}

void Host::DataFolderChanged() {}

void Host::OfferAutomation(Automation) {}

} // namespace fm

#include <SDL.h>
#include <gtest/gtest.h>

namespace {

// SDL keeps per-thread state (its error texts) until SDL_Quit: release it after the tests, so the leak
// checker sees only leaks of our own.
class SdlTestEnvironment final : public ::testing::Environment {
public:
    void TearDown() override { SDL_Quit(); }
};

[[maybe_unused]] const ::testing::Environment* const kSdl =
    ::testing::AddGlobalTestEnvironment(new SdlTestEnvironment);

} // namespace

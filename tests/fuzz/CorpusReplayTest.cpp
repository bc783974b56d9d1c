#include <filesystem>
#include <fstream>
#include <gtest/gtest.h>
#include <sstream>
#include <string>
#include <vector>

#include "fuzz/FuzzTargets.h"

namespace fm {
namespace {

namespace fs = std::filesystem;

// Every seed and every input a fuzzer once found failing (fuzz/crashes/<target>/), fed to its target as
// the fuzzer would: a fixed finding stays fixed, without clang or a fuzzing run.
TEST(CorpusReplayTest, EveryKeptInputPassesItsTarget) {
    for (const fuzz::Target& target : fuzz::kTargets) {
        int inputs = 0;
        for (const char* folder : {"corpus", "crashes"}) {
            const fs::path dir = fs::path(FABLEMOOR_FUZZ_DIR) / folder / target.name;
            if (!fs::is_directory(dir)) continue;
            for (const auto& entry : fs::directory_iterator(dir)) {
                std::ifstream in(entry.path(), std::ios::binary);
                std::ostringstream bytes;
                bytes << in.rdbuf();
                // A broken promise aborts; the fuzz executable given the file names the line that broke.
                target.run(bytes.str());
                ++inputs;
            }
        }
        EXPECT_GT(inputs, 0) << "no seed corpus for " << target.name;
    }
}

} // namespace
} // namespace fm

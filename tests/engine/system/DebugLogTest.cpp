/*
 * Checks that each log line goes to the sink, and is also kept in memory while capture is on.
 * Without a sink of its own, the log writes to standard error.
 */
#include "engine/system/DebugLog.h"

#include <gtest/gtest.h>

namespace fm {
namespace {

TEST(DebugLog, CapturesLinesAndWarnings) {
    DebugLog log;
    std::vector<std::pair<std::string, bool>> sunk;
    // The sink gets a view, so each line is copied into a string to outlast the call.
    log.SetSink([&](std::string_view line, bool warning) { sunk.emplace_back(line, warning); });

    log.Log("before capture");
    EXPECT_TRUE(log.captured().empty());
    log.SetCapture(true);
    log.Log("Stage 3 start");
    log.LogWarning("file missing");
    // Captured warnings carry the "warning: " prefix, while the sink gets the bare text and a
    // flag.
    EXPECT_EQ(log.captured(), (std::vector<std::string>{"Stage 3 start", "warning: file missing"}));
    EXPECT_TRUE(log.Contains("3 start"));
    EXPECT_TRUE(log.Contains("warning: file"));
    EXPECT_FALSE(log.Contains("before"));

    // Capturing does not keep lines from the sink.
    EXPECT_EQ(sunk, (std::vector<std::pair<std::string, bool>>{
                        {"before capture", false}, {"Stage 3 start", false}, {"file missing", true}}));

    log.ClearCaptured();
    EXPECT_TRUE(log.captured().empty());
    EXPECT_FALSE(log.Contains("Stage"));
    log.SetCapture(false);
    log.Log("after");
    EXPECT_TRUE(log.captured().empty());
}

TEST(DebugLog, DefaultSinkIsStandardError) {
    DebugLog log;
    log.SetSink([](std::string_view, bool) {});
    // A null sink brings back the default, replacing the silent one set just before.
    log.SetSink(nullptr);
    ::testing::internal::CaptureStderr();
    log.Log("plain line");
    log.LogWarning("odd thing");
    EXPECT_EQ(::testing::internal::GetCapturedStderr(), "plain line\nwarning: odd thing\n");
}

} // namespace
} // namespace fm

#include <gtest/gtest.h>

#include "engine/core/Log.h"

int main(int argc, char** argv) {
    ::testing::InitGoogleTest(&argc, argv);
    // Tests read log lines through LogSink; stderr keeps only warnings and errors.
    engine::Log::SetStderrLevel(engine::LogLevel::Warning);
    return RUN_ALL_TESTS();
}

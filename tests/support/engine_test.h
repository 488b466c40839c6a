#pragma once

#include <gtest/gtest.h>

#include "support/test_engine.h"

namespace gravlin {

/// The fixture for tests that need a running engine.
class EngineTest : public testing::Test, public TestEngine {
protected:
    using TestEngine::TestEngine;

    void TearDown() override { EXPECT_FALSE(log.Has("Unhandled error")); }
};

}  // namespace gravlin

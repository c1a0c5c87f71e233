#pragma once

#include <gmock/gmock.h>

#include "engine/engine.h"

/// A fresh runtime over the repo's content. The fixture can own callbacks, and an exception that the frame loop
/// catches fails the test unless it is expected.
class EngineTest : public testing::Test, public Object {
protected:
    EngineTest();
    ~EngineTest() override;

    /// Frames of 1/60 s.
    void RunFrames(int count = 1);
    void RunFor(float seconds) { RunFrames(Mathf::RoundToInt(seconds * 60)); }

    /// Instantiates a template given as JSON.
    Ref<SceneObject> Spawn(const std::string& json, const Ref<Transform>& parent = nullptr);

    /// Whether a log line so far contains `text`.
    bool WasLogged(std::string_view text) const;

    std::vector<std::string> logLines;
    int expectedExceptions = 0;
    Runtime runtime;

private:
    int spawnCount = 0;
};

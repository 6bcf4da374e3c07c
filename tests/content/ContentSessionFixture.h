#pragma once
// The demo content in a running session as the program runs it, with a temporary save folder.
#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>

#include "app/SceneQueries.h"
#include "app/Session.h"
#include "engine/ui/Button.h"
#include "support/TempDir.h"

namespace content_testing {

class ContentSession : public ::testing::Test {
protected:
    ContentSession() {
        app::SessionOptions options;
        options.saveDirectory = save.path();
        session = std::make_unique<app::Session>(options);
    }
    ~ContentSession() override { session->Close(); }

    void RunFor(float seconds) { session->Frames(static_cast<int>(seconds / session->frameTime() + 0.5f)); }
    // Steps frame by frame until pred holds; false when the timeout passes first.
    bool RunUntil(const std::function<bool()>& pred, float timeoutSeconds) {
        for (float t = 0.0f; t < timeoutSeconds; t += session->frameTime()) {
            if (pred()) return true;
            session->Frames(1);
        }
        return pred();
    }
    void Press(const std::string& name) {
        engine::Button* button = app::FindActive<engine::Button>(name, [](engine::Button& b) { return b.CanBePressed(); });
        ASSERT_NE(button, nullptr) << name;
        button->Click();
    }
    void EnterLevel1() {
        RunFor(2.0f);
        Press("ButtonPlayLevel1");
        RunFor(3.0f);
    }
    static engine::Vec3 PositionOf(const std::string& name) {
        const engine::GameObject* go = app::FindActiveObject(name);
        EXPECT_NE(go, nullptr) << name;
        return go != nullptr ? go->transform().position() : engine::Vec3{0.0f};
    }

    testing_support::TempDir save{"content"};
    std::unique_ptr<app::Session> session;
};

}  // namespace content_testing

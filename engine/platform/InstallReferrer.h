// Local stand-in of the app store's install-referrer reader: one asynchronous request that answers,
// after a delay of real time, with the referrer text the store kept for this install or with an
// error. By default the install is an organic one. Answers come at the start of a frame, on the
// main thread.
#pragma once

#include <functional>
#include <optional>
#include <string>

#include "engine/core/WorldSystem.h"
#include "engine/platform/DelayedAnswers.h"

namespace engine {

class InstallReferrer final : public WorldSystem {
public:
    struct Settings {
        std::string referrer = "utm_source=google-play&utm_medium=organic";
        std::optional<std::string> error;  // set: the request answers with this error instead
        double delaySeconds = 0.5;         // real seconds until the answer
        bool answers = true;               // false: the answer never comes
    };
    // Exactly one of the two is set.
    using Callback = std::function<void(std::optional<std::string> referrer, std::optional<std::string> error)>;

    explicit InstallReferrer(World& world) : WorldSystem(world) {}

    Settings& settings() noexcept { return settings_; }
    // Asks for the install referrer; `onAnswer` follows in a later frame.
    void Request(Callback onAnswer);
    int requests() const noexcept { return requests_; }

    void OnFrameBegin() override;

private:
    Settings settings_;
    DelayedAnswers answers_;
    int requests_ = 0;
};

}  // namespace engine

/*
 * Answers a referrer request by queueing its callback on real time; the start-of-frame hook runs
 * it once due.
 */
#include "engine/platform/InstallReferrer.h"

#include <utility>

#include "engine/core/World.h"

namespace engine {

void InstallReferrer::Request(Callback onAnswer) {
    ++requests_;
    if (!settings_.answers || !onAnswer) return;
    // The referrer and error are copied now, so later changes to the settings leave a pending
    // answer alone.
    answers_.Post(world().time().realtimeSinceStartup + settings_.delaySeconds,
                  [cb = std::move(onAnswer), referrer = settings_.referrer, error = settings_.error] {
                      if (error) cb(std::nullopt, error);
                      else cb(referrer, std::nullopt);
                  });
}

void InstallReferrer::OnFrameBegin() { answers_.RunDue(world().time().realtimeSinceStartup); }

}  // namespace engine

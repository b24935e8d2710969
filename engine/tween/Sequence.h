// Sequence: tweens, gaps and calls laid out on one timeline and played as one tween (which can
// itself loop, ease, be delayed and called back). Members are added in the frame the sequence is
// made; from then on the sequence drives them and their own handles only report.
//   Tween::NewSequence().Append(Tween::Move(t, up, 0.2f)).Join(Tween::Scale(t, 1.2f, 0.2f))
//        .AppendInterval(0.5f).AppendCallback(fn);
#pragma once

#include <functional>
#include <vector>

#include "engine/tween/TweenCore.h"
#include "engine/tween/TweenHandle.h"

namespace engine {

class SequenceCore final : public TweenCore {
public:
    SequenceCore();

    // Each takes a free tween that has not started; false (with a warning) otherwise.
    bool Append(TweenCore* tween);
    bool Join(TweenCore* tween);
    bool Insert(double atSeconds, TweenCore* tween);
    void AppendInterval(double seconds);
    void AppendCallback(std::function<void()> callback);
    void InsertCallback(double atSeconds, std::function<void()> callback);
    // Seconds of one loop: the end of the last member, gap or call.
    double length() const noexcept { return length_; }

    bool TargetAlive() const override;
    void Rewind() override;
    void KillSilently() override;

private:
    struct Member {
        TweenCore* tween;
        double start;
    };
    struct Timed {
        double time;
        std::function<void()> fn;
    };
    void Show(int loop, double frac) override;
    void ShowBeforeDelay() override {}
    bool Adopt(TweenCore* tween, double start);
    void Extend(double end);
    void MoveTo(double p);
    void RewindMembers();

    std::vector<Member> members_;
    std::vector<Timed> callbacks_;
    double length_ = 0;
    double lastStart_ = 0;  // where the last thing added starts; Join starts there
    int loopShown_ = 0;     // the loop the members show
    double lastP_ = 0;      // the last position inside the loop
    bool fresh_ = true;     // no move since the loop began: calls at its start still due
};

class Sequence : public TweenHandleBase<Sequence> {
public:
    using TweenHandleBase::TweenHandleBase;

    // After everything added so far.
    Sequence Append(const TweenHandle& tween) const;
    // At the start of the last thing added.
    Sequence Join(const TweenHandle& tween) const;
    // At `atSeconds` from the sequence's start.
    Sequence Insert(float atSeconds, const TweenHandle& tween) const;
    Sequence AppendInterval(float seconds) const;
    Sequence AppendCallback(std::function<void()> callback) const;
    Sequence InsertCallback(float atSeconds, std::function<void()> callback) const;
    // As a member of another sequence.
    TweenHandle AsTween() const { return TweenHandle(tween_.Get()); }

private:
    SequenceCore* Seq() const;
};

}  // namespace engine

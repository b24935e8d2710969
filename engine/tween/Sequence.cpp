/*
 * Plays members and timed calls as one tween by turning a position on the timeline into a local
 * time for each member. While building, Adopt and Extend place things and grow the length. While
 * playing, Show first finishes the loops a step has skipped, then MoveTo seeks the members and
 * runs the calls passed since the last position. lastP_, fresh_ and loopShown_ carry that progress
 * from step to step, so they must be reset together with the members.
 */
#include "engine/tween/Sequence.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Log.h"

namespace engine {

// The sequence's ease bends the whole timeline on top of each member's own; linear leaves the
// members at their own pace.
SequenceCore::SequenceCore() { ease = Ease::Linear; }

// ---- building ------------------------------------------------------------------------------------

bool SequenceCore::Adopt(TweenCore* tween, double start) {
    // The refusals come before any change, so a refused tween leaves the sequence as it was.
    if (!tween || tween->killed()) {
        Log::Warning("Sequence: the tween to add is gone");
        return false;
    }
    if (tween == this || tween->parent()) {
        Log::Warning("Sequence: a tween can belong to one sequence only");
        return false;
    }
    if (tween->started() || tween->elapsed > 0 || started_) {
        Log::Warning("Sequence: members are added before the sequence or the tween has started");
        return false;
    }
    if (tween->loops < 0) {
        Log::Warning("Sequence: a member cannot loop forever; it plays one loop");
        tween->loops = 1;
    }
    tween->parent_ = this;
    members_.push_back({tween, start});
    lastStart_ = start;
    // The member's length is read once, here; changing its timing later moves neither the members
    // after it nor the sequence's end.
    Extend(start + tween->FullDuration());
    return true;
}

// The length only grows: a member inserted to end before the current end leaves it alone.
void SequenceCore::Extend(double end) {
    length_ = std::max(length_, end);
    duration = float(length_);
}

// With a 0.2 s tween appended and a 0.5 s one joined to it, the next append starts at 0.5.
bool SequenceCore::Append(TweenCore* tween) { return Adopt(tween, length_); }
bool SequenceCore::Join(TweenCore* tween) { return Adopt(tween, lastStart_); }
bool SequenceCore::Insert(double atSeconds, TweenCore* tween) { return Adopt(tween, std::max(0.0, atSeconds)); }

void SequenceCore::AppendInterval(double seconds) {
    // A Join after a gap therefore starts with the gap, not with the tween before it.
    lastStart_ = length_;
    Extend(length_ + std::max(0.0, seconds));
}

void SequenceCore::AppendCallback(std::function<void()> callback) { InsertCallback(length_, std::move(callback)); }

void SequenceCore::InsertCallback(double atSeconds, std::function<void()> callback) {
    atSeconds = std::max(0.0, atSeconds);
    callbacks_.push_back({atSeconds, std::move(callback)});
    lastStart_ = atSeconds;
    Extend(atSeconds);
}

// ---- playing -------------------------------------------------------------------------------------

bool SequenceCore::TargetAlive() const {
    if (!TweenCore::TargetAlive()) return false;
    for (const Member& m : members_)
        if (!m.tween->TargetAlive()) return false;
    return true;
}

void SequenceCore::KillSilently() {
    // MoveTo and Show test this flag as they go, so a kill from inside a callback ends the step
    // midway.
    killed_ = true;
    for (const Member& m : members_) m.tween->KillSilently();
}

void SequenceCore::RewindMembers() {
    // In reverse, so that where two members move the same value, the start kept by the one added
    // first is written last.
    for (auto it = members_.rbegin(); it != members_.rend(); ++it) it->tween->Rewind();
    lastP_ = 0;
    fresh_ = true;
}

void SequenceCore::Rewind() {
    RewindMembers();
    loopShown_ = 0;
    started_ = complete_ = false;
    position_ = 0;
}

// Shows position `p` of the current loop: members in the order of travel (those not reached yet
// wait, or go back to their start when the travel is backwards), then the calls passed on the way.
void SequenceCore::MoveTo(double p) {
    const bool forward = p >= lastP_;
    auto visit = [&](const Member& m) {
        double local = p - m.start;
        if (local < 0) {
            if (m.tween->started()) m.tween->Rewind();
            return;
        }
        // Going forward, a finished member is not sought again, so it stays out of the way of
        // whatever has moved its value since.
        if (forward && m.tween->complete() && local >= m.tween->FullDuration()) return;
        m.tween->Goto(local);
    };
    if (forward)
        for (size_t i = 0; i < members_.size() && !killed_; ++i) visit(members_[i]);
    else
        for (size_t i = members_.size(); i-- > 0 && !killed_;) visit(members_[i]);
    for (size_t i = 0; i < callbacks_.size() && !killed_; ++i) {
        double at = callbacks_[i].time;
        // The range leaves out the old position and includes the new one, so a call runs once per
        // pass: moving 0.4 to 0.6 runs a call at 0.6, and the next step from 0.6 does not. fresh_
        // lets in a call at the very start, which would otherwise be left out.
        bool passed = forward ? (at > lastP_ || (fresh_ && at == lastP_)) && at <= p : at >= p && at < lastP_;
        if (passed) Call(callbacks_[i].fn, "sequence callback");
    }
    lastP_ = p;
    fresh_ = false;
}

void SequenceCore::Show(int loop, double frac) {
    const bool yoyo = loopType == LoopType::Yoyo;
    // Play out the loops this step has left behind, each to its end.
    while (loopShown_ < loop && !killed_) {
        // Odd yoyo loops travel back and so end at 0. A yoyo step from loop 0 into loop 2 goes to
        // the end, back to 0, then on to its place; other loop types rewind the members after each
        // loop instead.
        MoveTo(yoyo && (loopShown_ & 1) ? 0.0 : length_);
        ++loopShown_;
        if (!yoyo) RewindMembers();
    }
    if (killed_) return;
    float u = float(frac);
    // Mirrored before easing, so the way back retraces the same curve.
    if (yoyo && (loop & 1)) u = 1 - u;
    MoveTo(double(Eased(u)) * length_);
}

// ---- handle --------------------------------------------------------------------------------------

SequenceCore* Sequence::Seq() const { return dynamic_cast<SequenceCore*>(Core()); }

// On a handle with no sequence behind it this does nothing, and it returns the handle either way
// so that a chain can go on. A refused tween shows only as a warning in the log.
Sequence Sequence::Append(const TweenHandle& tween) const {
    if (SequenceCore* s = Seq()) s->Append(tween.core());
    return self();
}

Sequence Sequence::Join(const TweenHandle& tween) const {
    if (SequenceCore* s = Seq()) s->Join(tween.core());
    return self();
}

Sequence Sequence::Insert(float atSeconds, const TweenHandle& tween) const {
    if (SequenceCore* s = Seq()) s->Insert(atSeconds, tween.core());
    return self();
}

Sequence Sequence::AppendInterval(float seconds) const {
    if (SequenceCore* s = Seq()) s->AppendInterval(seconds);
    return self();
}

Sequence Sequence::AppendCallback(std::function<void()> callback) const {
    if (SequenceCore* s = Seq()) s->AppendCallback(std::move(callback));
    return self();
}

Sequence Sequence::InsertCallback(float atSeconds, std::function<void()> callback) const {
    if (SequenceCore* s = Seq()) s->InsertCallback(atSeconds, std::move(callback));
    return self();
}

}  // namespace engine

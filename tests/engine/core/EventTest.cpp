/*
 * Checks how Event treats a listener list that changes while Invoke is walking it, and how a
 * scoped connection ends its subscription when its block closes.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"

using engine::Event;
using engine::EventConnection;

TEST(EventTest, ChangesDuringInvokeAreSafe) {
    Event<int> e;
    std::vector<int> calls;
    EventConnection second = 0;
    EventConnection first = e.Subscribe([&](int v) {
        calls.push_back(v);
        e.Unsubscribe(second);           // removed listeners are skipped at once
        e.Subscribe([&](int w) { calls.push_back(100 + w); });  // added ones wait
    });
    second = e.Subscribe([&](int v) { calls.push_back(-v); });
    e.Invoke(1);
    EXPECT_EQ(calls, (std::vector<int>{1}));
    // Leaves only the listener added during Invoke(1), so Invoke(2) records 100 + 2 = 102 and
    // nothing else.
    e.Unsubscribe(first);
    calls.clear();
    e.Invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{102}));
    EXPECT_EQ(e.Count(), 1u);
}

TEST(EventTest, ScopedConnectionUnsubscribes) {
    Event<> e;
    int n = 0;
    {
        engine::ScopedConnection<> c(e, [&] { ++n; });
        e.Invoke();
    }
    e.Invoke();
    EXPECT_EQ(n, 1);
    EXPECT_TRUE(e.Empty());
}

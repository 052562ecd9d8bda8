/*
 * Checks how a signal reaches its listeners, above all when a listener changes the signal from
 * inside its own call. The tests use local signals whose listeners mostly bump a counter or append
 * to a log, so the expectations show who ran and in what order. The handles that add returns are
 * then disconnected, added again, moved, or kept past the end of their signal. The recurring rule
 * is that a dispatch skips listeners removed before their turn and ignores ones added after it
 * began.
 */
#include "runtime/signals/Signal.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Log = std::vector<std::string>;

TEST(SignalTest, DispatchesToListenersInOrderWithArguments) {
    rt::Signal<int, const std::string&> signal;
    Log log;
    signal.add([&](int n, const std::string& s) { log.push_back("a" + std::to_string(n) + s); });
    signal.add([&](int n, const std::string& s) { log.push_back("b" + std::to_string(n) + s); });
    signal.dispatch(1, "x");
    signal.dispatch(2, "y");
    EXPECT_EQ(log, (Log{"a1x", "b1x", "a2y", "b2y"}));
    EXPECT_EQ(signal.numListeners(), 2u);
}

TEST(SignalTest, RemoveAndRemoveAll) {
    rt::Signal<> signal;
    int a = 0, b = 0;
    auto ca = signal.add([&] { ++a; });
    auto cb = signal.add([&] { ++b; });
    signal.remove(ca);
    signal.dispatch();
    EXPECT_EQ(a, 0);
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(ca.connected());
    EXPECT_FALSE(signal.has(ca));
    EXPECT_TRUE(signal.has(cb));

    signal.removeAll();
    signal.dispatch();
    EXPECT_EQ(b, 1);
    EXPECT_FALSE(cb.connected());
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(SignalTest, AddOnceRunsOnlyOnceEvenWhenDispatchedFromItsOwnCall) {
    rt::Signal<> signal;
    int calls = 0;
    // The inner dispatch runs while this call is still in progress, so the signal has to drop the
    // listener before calling it. Dropping it afterwards would let the listener recurse without
    // end.
    signal.addOnce([&] {
        ++calls;
        signal.dispatch();
    });
    signal.dispatch();
    signal.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.numListeners(), 0u);
}

TEST(SignalTest, ReaddingAConnectedHandleIsOneListener) {
    rt::Signal<> signal;
    int calls = 0;
    auto c = signal.add([&] { ++calls; });
    // The handle is still connected here, so both adds must leave the list alone; a second entry
    // would make the dispatch below count 2.
    signal.add(c);
    signal.add(c);
    EXPECT_EQ(signal.numListeners(), 1u);
    signal.dispatch();
    EXPECT_EQ(calls, 1);

    // A removed handle can come back, once.
    signal.remove(c);
    // The first add reconnects the handle and the second finds it connected, so the next dispatch
    // takes calls from 1 to 2, not to 3.
    signal.add(c);
    signal.add(c);
    signal.dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(signal.numListeners(), 1u);
}

TEST(SignalTest, HandleOfAnotherSignalIsIgnored) {
    rt::Signal<> one, other;
    int calls = 0;
    auto c = one.add([&] { ++calls; });
    // A signal must neither adopt nor cut a handle made by another one. If it adopted this one,
    // calls would end at 2; if it cut it, at 0.
    other.add(c);
    other.remove(c);
    EXPECT_EQ(other.numListeners(), 0u);
    EXPECT_TRUE(c.connected());
    other.dispatch();
    one.dispatch();
    EXPECT_EQ(calls, 1);
}

TEST(SignalTest, ListenersAddedDuringDispatchWaitForTheNextOne) {
    rt::Signal<> signal;
    Log log;
    signal.add([&] {
        log.push_back("first");
        // The log holds one entry only during the first call, so exactly one listener is added.
        // Without the guard the second dispatch would add another.
        if (log.size() == 1) signal.add([&] { log.push_back("added"); });
    });
    signal.dispatch();
    EXPECT_EQ(log, (Log{"first"}));
    signal.dispatch();
    EXPECT_EQ(log, (Log{"first", "first", "added"}));
}

TEST(SignalTest, ListenersRemovedDuringDispatchBeforeTheirTurnAreSkipped) {
    rt::Signal<> signal;
    Log log;
    // Declared ahead of the lambdas, which capture them by reference: a handle gets its value only
    // once add has returned, yet must be readable when the listener runs.
    rt::Connection second, third;
    rt::Connection first = signal.add([&] {
        log.push_back("first");
        second.disconnect();
    });
    second = signal.add([&] { log.push_back("second"); });
    third = signal.add([&] {
        log.push_back("third");
        signal.remove(first);  // already run: this dispatch is unaffected
    });
    signal.dispatch();
    EXPECT_EQ(log, (Log{"first", "third"}));
    signal.dispatch();
    EXPECT_EQ(log, (Log{"first", "third", "third"}));
}

TEST(SignalTest, RemoveAllDuringDispatchSkipsTheRest) {
    rt::Signal<> signal;
    Log log;
    signal.add([&] {
        log.push_back("a");
        signal.removeAll();
    });
    signal.add([&] { log.push_back("b"); });
    signal.dispatch();
    EXPECT_EQ(log, (Log{"a"}));
}

TEST(SignalTest, ListenerMayRemoveItselfDuringItsCall) {
    rt::Signal<int> signal;
    std::vector<int> seen;
    rt::Connection self;
    // The text lives inside the listener's own closure, so the signal has to keep the closure
    // until the call returns, although the handle is already disconnected. The one recorded value
    // is 1 + 100 = 101, and the second dispatch finds nobody.
    self = signal.add([&, text = std::string(100, 'x')](int n) {
        self.disconnect();
        // The captured state must still be alive after the removal.
        seen.push_back(n + static_cast<int>(text.size()));
    });
    signal.dispatch(1);
    signal.dispatch(2);
    EXPECT_EQ(seen, (std::vector<int>{101}));
}

TEST(SignalTest, ScopedConnectionDisconnectsOnDestructionAndReassignment) {
    rt::Signal<> signal;
    int a = 0, b = 0;
    {
        rt::ScopedConnection scoped = signal.add([&] { ++a; });
        signal.dispatch();
        scoped = signal.add([&] { ++b; });  // drops the first listener
        signal.dispatch();
        EXPECT_EQ(signal.numListeners(), 1u);
    }
    signal.dispatch();
    EXPECT_EQ(a, 1);
    EXPECT_EQ(b, 1);
    EXPECT_EQ(signal.numListeners(), 0u);

    rt::ScopedConnection moved;
    {
        rt::ScopedConnection inner = signal.add([&] { ++a; });
        // The move hands the connection over, so destroying inner at the brace must not cut it and
        // a reaches 2.
        moved = std::move(inner);
    }
    signal.dispatch();
    EXPECT_EQ(a, 2);

    // Releasing gives up ownership without disconnecting. Assigning an empty object afterwards
    // therefore has nothing to drop, and a reaches 3.
    rt::Connection kept = moved.release();
    moved = rt::ScopedConnection{};
    signal.dispatch();
    EXPECT_EQ(a, 3);
    EXPECT_TRUE(kept.connected());
}

TEST(SignalTest, ConnectionsOutliveTheirSignal) {
    rt::Connection c;
    rt::ScopedConnection scoped;
    rt::ConnectionList list;
    {
        rt::Signal<> signal;
        c = signal.add([] {});
        scoped = signal.add([] {});
        list += signal.add([] {});
    }
    EXPECT_FALSE(c.connected());
    // The signal is gone by now, so disconnecting through any of the three kinds of holder must do
    // nothing.
    c.disconnect();
    scoped.disconnect();
    list.disconnectAll();
    EXPECT_EQ(list.size(), 0u);
}

TEST(SignalTest, ConnectionListDisconnectsEverything) {
    rt::Signal<> signal;
    int calls = 0;
    {
        rt::ConnectionList list;
        list += signal.add([&] { ++calls; });
        list.add(signal.add([&] { ++calls; }));
        signal.dispatch();
    }
    signal.dispatch();
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(signal.numListeners(), 0u);
}

// An owner that a listener throws away in the middle of its own signal's dispatch.
struct Owner {
    rt::Signal<int> changed;
    // Declared after the signal and so destroyed before it, which means the disconnect happens
    // while the signal member still exists.
    rt::ScopedConnection own;
    std::string name = std::string(64, 'n');
};

TEST(SignalTest, ListenerMayDestroyTheSignalsOwnerDuringDispatch) {
    auto owner = std::make_unique<Owner>();
    Log log;
    owner->own = owner->changed.add([&](int) { log.push_back("own"); });
    owner->changed.add([&](int n) {
        log.push_back("destroyer " + std::to_string(n));
        // Destroys the signal whose dispatch is on the stack. The dispatch must then finish
        // without touching the dead signal and without reaching the third listener.
        owner.reset();
    });
    owner->changed.add([&](int) { log.push_back("after"); });
    owner->changed.dispatch(7);
    EXPECT_EQ(owner, nullptr);
    EXPECT_EQ(log, (Log{"own", "destroyer 7"}));
}

TEST(SignalTest, ExceptionFromAListenerLeavesTheSignalUsable) {
    rt::Signal<> signal;
    int calls = 0;
    // The one-shot listener is gone even though it threw, so the second dispatch gets past it to
    // the counter. The first was abandoned at the throw, which is why calls is still 0 there.
    signal.addOnce([] { throw std::runtime_error("boom"); });
    signal.add([&] { ++calls; });
    EXPECT_THROW(signal.dispatch(), std::runtime_error);
    EXPECT_EQ(calls, 0);
    signal.dispatch();
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(signal.numListeners(), 1u);
}

}  // namespace

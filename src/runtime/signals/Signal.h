#pragma once
// Typed observer lists: add, addOnce, remove, removeAll, dispatch.
// Dispatch runs over a snapshot of the listeners: listeners added during a dispatch wait for the
// next one, listeners removed during it are skipped if their turn has not come yet.
#include <algorithm>
#include <cstddef>
#include <exception>
#include <functional>
#include <memory>
#include <utility>
#include <vector>

namespace rt {

namespace detail {
struct SlotBase {
    bool connected = false;
    bool once = false;
    virtual ~SlotBase() = default;
    virtual void detach() = 0;
};
}  // namespace detail

// Handle of one listener. Copies name the same listener; re-adding a connected handle is a no-op.
class Connection {
public:
    Connection() = default;
    explicit Connection(std::shared_ptr<detail::SlotBase> slot) : slot_(std::move(slot)) {}
    bool connected() const { return slot_ && slot_->connected; }
    void disconnect() {
        if (slot_ && slot_->connected) slot_->detach();
    }
    const std::shared_ptr<detail::SlotBase>& slot() const { return slot_; }
    bool operator==(const Connection& o) const { return slot_ == o.slot_; }
    explicit operator bool() const { return connected(); }

private:
    std::shared_ptr<detail::SlotBase> slot_;
};

// Disconnects its listener when it goes out of scope or is reassigned.
class ScopedConnection {
public:
    ScopedConnection() = default;
    ScopedConnection(Connection c) : c_(std::move(c)) {}  // NOLINT: implicit on purpose
    ScopedConnection(ScopedConnection&& o) noexcept : c_(std::exchange(o.c_, Connection{})) {}
    ScopedConnection& operator=(ScopedConnection&& o) noexcept {
        if (this != &o) {
            c_.disconnect();
            c_ = std::exchange(o.c_, Connection{});
        }
        return *this;
    }
    ScopedConnection(const ScopedConnection&) = delete;
    ScopedConnection& operator=(const ScopedConnection&) = delete;
    ~ScopedConnection() { c_.disconnect(); }
    void disconnect() { c_.disconnect(); }
    const Connection& get() const { return c_; }
    Connection release() { return std::exchange(c_, Connection{}); }

private:
    Connection c_;
};

// Keeps any number of connections and disconnects them all together.
class ConnectionList {
public:
    ConnectionList() = default;
    ConnectionList(const ConnectionList&) = delete;
    ConnectionList& operator=(const ConnectionList&) = delete;
    ~ConnectionList() { disconnectAll(); }
    void add(Connection c) { items_.push_back(std::move(c)); }
    ConnectionList& operator+=(Connection c) {
        add(std::move(c));
        return *this;
    }
    void disconnectAll() {
        for (auto& c : items_) c.disconnect();
        items_.clear();
    }
    size_t size() const { return items_.size(); }

private:
    std::vector<Connection> items_;
};

template <class... Args>
class Signal {
public:
    using Func = std::function<void(Args...)>;

    Signal() : state_(std::make_shared<State>()) {}
    Signal(const Signal&) = delete;
    Signal& operator=(const Signal&) = delete;
    ~Signal() { removeAll(); }

    Connection add(Func f) { return insert(std::move(f), false); }
    Connection addOnce(Func f) { return insert(std::move(f), true); }
    // Re-adds a listener made by this signal; adding a connected one again changes nothing.
    Connection add(const Connection& c) {
        auto slot = std::dynamic_pointer_cast<Slot>(c.slot());
        if (!slot || slot->connected || slot->state.lock() != state_) return c;
        slot->connected = true;
        state_->slots.push_back(slot);
        return c;
    }
    void remove(const Connection& c) {
        auto slot = std::dynamic_pointer_cast<Slot>(c.slot());
        if (slot && slot->state.lock() == state_) slot->detach();
    }
    void removeAll() {
        auto slots = std::move(state_->slots);
        state_->slots.clear();
        for (auto& s : slots) s->connected = false;
    }
    size_t numListeners() const { return state_->slots.size(); }
    bool has(const Connection& c) const {
        auto slot = std::dynamic_pointer_cast<Slot>(c.slot());
        return slot && slot->connected && slot->state.lock() == state_;
    }

    void dispatch(Args... args) {
        if (state_->slots.empty()) return;
        // Keep the state alive: a listener may destroy the signal's owner.
        auto state = state_;
        auto snapshot = state->slots;
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            if (slot->once) slot->detach();
            slot->func(args...);
        }
    }
    // As dispatch, but an exception escaping one listener goes to onError(std::exception_ptr)
    // and the next listener still runs (the main loop's events).
    template <class OnError>
    void dispatchGuarded(const OnError& onError, Args... args) {
        if (state_->slots.empty()) return;
        auto state = state_;
        auto snapshot = state->slots;
        for (auto& slot : snapshot) {
            if (!slot->connected) continue;
            if (slot->once) slot->detach();
            try {
                slot->func(args...);
            } catch (...) {
                onError(std::current_exception());
            }
        }
    }

private:
    struct State;
    struct Slot : detail::SlotBase {
        Func func;
        std::weak_ptr<State> state;
        void detach() override {
            if (!connected) return;
            connected = false;
            if (auto st = state.lock()) {
                auto& v = st->slots;
                auto it = std::find_if(v.begin(), v.end(), [this](const auto& p) { return p.get() == this; });
                if (it != v.end()) v.erase(it);
            }
        }
    };
    struct State {
        std::vector<std::shared_ptr<Slot>> slots;
    };

    Connection insert(Func f, bool once) {
        auto slot = std::make_shared<Slot>();
        slot->func = std::move(f);
        slot->once = once;
        slot->connected = true;
        slot->state = state_;
        state_->slots.push_back(slot);
        return Connection(slot);
    }

    std::shared_ptr<State> state_;
};

}  // namespace rt

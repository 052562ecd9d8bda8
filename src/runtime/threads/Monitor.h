#pragma once
// A point threads wait at (Thread::wait) until someone notifies it, first come first woken.
#include <deque>
#include <memory>

namespace rt::threads {

class Thread;

class Monitor {
public:
    Monitor() = default;
    // Threads still waiting stay parked until interrupted or timed out.
    ~Monitor();
    Monitor(const Monitor&) = delete;
    Monitor& operator=(const Monitor&) = delete;

    // Wakes the thread that has waited longest; it runs its next step in a later frame.
    void notify();
    void notifyAll();
    size_t numWaiting() const { return waiting_.size(); }

private:
    friend class Thread;
    void leave(const Thread* thread);

    std::deque<std::weak_ptr<Thread>> waiting_;
};

}  // namespace rt::threads

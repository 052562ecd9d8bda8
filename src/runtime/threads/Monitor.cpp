/*
 * Queues waiting threads as weak pointers, so it does not keep them alive, and wakes them from the
 * front. A thread's monitor_ points back here and is cleared on waking and when the monitor is
 * destroyed.
 */
#include "runtime/threads/Monitor.h"

#include <algorithm>

#include "runtime/threads/Thread.h"

namespace rt::threads {

Monitor::~Monitor() {
    for (auto& entry : waiting_)
        if (auto thread = entry.lock(); thread && thread->monitor_ == this) thread->monitor_ = nullptr;
}

void Monitor::notify() {
    while (!waiting_.empty()) {
        auto thread = waiting_.front().lock();
        waiting_.pop_front();
        // Entries of threads that are gone or no longer wait here are dropped without using up the
        // notification.
        if (thread && thread->monitor_ == this && thread->state_ == Thread::State::Waiting) {
            thread->monitor_ = nullptr;
            thread->unblock();
            return;
        }
    }
}

void Monitor::notifyAll() {
    while (!waiting_.empty()) notify();
}

void Monitor::leave(const Thread* thread) {
    std::erase_if(waiting_, [thread](const auto& entry) {
        auto t = entry.lock();
        return !t || t.get() == thread;
    });
}

}  // namespace rt::threads

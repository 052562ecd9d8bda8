/*
 * Runs a cooperative thread as a chain of step functions. stepOnce() takes the stored step out,
 * calls it, and then judges by what the step left behind (a next step, a blocked state or neither)
 * whether the thread goes on. Blocking calls return at once: they only record a state and its wake
 * condition, which readyToRun() tests on later passes and unblock() clears. start() must come
 * first, because it sets the scheduler that the step-only calls check.
 */
#include "runtime/threads/Thread.h"

#include <algorithm>
#include <utility>

#include "runtime/base/Error.h"
#include "runtime/threads/Monitor.h"
#include "runtime/threads/Scheduler.h"

namespace rt::threads {

Thread::Thread(std::string name) : name_(std::move(name)) {}

Thread::~Thread() {
    if (monitor_) monitor_->leave(this);
}

void Thread::start() { start(Scheduler::instance()); }

void Thread::start(Scheduler& scheduler) {
    if (state_ != State::New) throw IllegalOperationError("Thread " + name_ + " has already been started");
    // lock() yields null for a thread without a shared owner. Testing it before any field changes
    // leaves a refused thread in state New.
    auto self = weak_from_this().lock();
    if (!self) throw IllegalOperationError("Thread " + name_ + " must be owned by a std::shared_ptr to start");
    scheduler_ = &scheduler;
    state_ = State::Runnable;
    step_ = [this] { run(); };
    scheduler.add(std::move(self));
}

void Thread::interrupt() {
    interrupted_ = true;
    // A thread that is not blocked keeps its stored step and only carries the flag.
    if (state_ != State::Sleeping && state_ != State::Waiting && state_ != State::Joining) return;
    unblock();
    if (interruptedHandler_) {
        // Replaces the step that next() had stored. The handler is copied, not moved, so it can
        // serve a later interrupt too.
        step_ = interruptedHandler_;
        interrupted_ = false;
    }
}

void Thread::requireInStep(const char* operation) const {
    if (!scheduler_ || scheduler_->currentThread() != this)
        throw IllegalOperationError(std::string("Thread::") + operation + " is allowed only inside a step of " + name_);
}

void Thread::next(std::function<void()> step) {
    requireInStep("next");
    step_ = std::move(step);
}

void Thread::sleep(double ms) {
    requireInStep("sleep");
    unblock();
    state_ = State::Sleeping;
    // With the clock at 1200, sleep(500) wakes on the first pass at or after 1700. A negative ms
    // counts as 0.
    wakeAtMs_ = scheduler_->clock().runtimeMs() + std::max(0.0, ms);
}

void Thread::wait(Monitor& monitor, double timeoutMs) {
    requireInStep("wait");
    // Leaves an earlier monitor and clears an old time-out, so the thread waits on one monitor at
    // a time.
    unblock();
    state_ = State::Waiting;
    monitor_ = &monitor;
    monitor.waiting_.push_back(weak_from_this());
    if (timeoutMs > 0) {
        timed_ = true;
        wakeAtMs_ = scheduler_->clock().runtimeMs() + timeoutMs;
    }
}

void Thread::join(const std::shared_ptr<Thread>& other) {
    requireInStep("join");
    if (other.get() == this) throw IllegalOperationError("Thread " + name_ + " cannot join itself");
    // Only a running thread holds the joiner back: one never started or already ended does not.
    if (!other || !other->isAlive()) return;
    if (state_ != State::Joining) {
        unblock();
        state_ = State::Joining;
    }
    joining_.push_back(other);
}

void Thread::error(std::function<void(std::exception_ptr)> handler) { errorHandler_ = std::move(handler); }

void Thread::interrupted(std::function<void()> handler) { interruptedHandler_ = std::move(handler); }

void Thread::unblock() {
    if (monitor_) {
        monitor_->leave(this);
        monitor_ = nullptr;
    }
    joining_.clear();
    timed_ = false;
    if (isAlive()) state_ = State::Runnable;
}

bool Thread::readyToRun() {
    switch (state_) {
        case State::Runnable:
            return true;
        case State::Sleeping:
        case State::Waiting:
            // A wait without a time-out never passes this test; it ends only when something else
            // calls unblock().
            if ((state_ == State::Sleeping || timed_) && scheduler_->clock().runtimeMs() >= wakeAtMs_) {
                unblock();
                return true;
            }
            return false;
        case State::Joining:
            std::erase_if(joining_, [](const auto& t) { return !t->isAlive(); });
            if (!joining_.empty()) return false;
            unblock();
            return true;
        default:
            return false;
    }
}

void Thread::stepOnce() {
    if (!readyToRun()) return;
    // Reached when a step blocked without naming a successor: after sleep(500) alone, the thread
    // ends on waking.
    if (!step_) {
        end();
        return;
    }
    // Emptying step_ before the call means that whatever it holds afterwards was named during this
    // step.
    std::function<void()> step = std::exchange(step_, nullptr);
    std::exception_ptr failure;
    Thread* const outer = std::exchange(scheduler_->current_, this);
    try {
        step();
    } catch (...) {
        failure = std::current_exception();
        // Drops what the failed step had arranged, so only the handler's own next() or sleep()
        // counts.
        unblock();
        step_ = nullptr;
        if (auto handler = errorHandler_) {
            try {
                handler(failure);
                failure = nullptr;
            } catch (...) {
                failure = std::current_exception();
                unblock();
                step_ = nullptr;
            }
        }
    }
    scheduler_->current_ = outer;
    if (failure) {
        end();
        scheduler_->report(*this, failure);
    } else if (state_ == State::Runnable && !step_) {
        end();
    }
}

void Thread::end() {
    unblock();
    step_ = nullptr;
    std::exception_ptr failure;
    try {
        // Runs while the thread is still alive but outside its step.
        finalize();
    } catch (...) {
        failure = std::current_exception();
    }
    state_ = State::Terminated;
    // Handlers often capture the thread's owner: let go of them now.
    errorHandler_ = nullptr;
    interruptedHandler_ = nullptr;
    if (failure && scheduler_) scheduler_->report(*this, failure);
}

}  // namespace rt::threads

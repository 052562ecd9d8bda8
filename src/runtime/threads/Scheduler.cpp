/*
 * Steps threads from one list: step() gives each thread that still belongs here one step, drops
 * the finished ones and then rethrows an error that report() kept. install() makes the
 * process-wide instance and must come before instance(), which throws without it.
 */
#include "runtime/threads/Scheduler.h"

#include <algorithm>
#include <utility>

#include "runtime/base/Error.h"
#include "runtime/threads/Thread.h"

namespace rt::threads {

namespace {
std::unique_ptr<Scheduler>& installed() {
    static std::unique_ptr<Scheduler> scheduler;
    return scheduler;
}
}  // namespace

Scheduler::Scheduler(TimeSource& clock) : clock_(clock) {}

Scheduler::~Scheduler() {
    for (auto& thread : threads_) thread->scheduler_ = nullptr;
}

Scheduler& Scheduler::install(TimeSource& clock) {
    auto& scheduler = installed();
    // A second install keeps the first scheduler with its clock and ignores the new clock.
    if (!scheduler) scheduler = std::make_unique<Scheduler>(clock);
    return *scheduler;
}

Scheduler& Scheduler::instance() {
    if (!installed()) throw IllegalOperationError("The thread scheduler has not been started");
    return *installed();
}

bool Scheduler::isInstalled() { return installed() != nullptr; }

void Scheduler::resetInstanceForTesting() { installed().reset(); }

void Scheduler::add(std::shared_ptr<Thread> thread) { threads_.push_back(std::move(thread)); }

void Scheduler::step() {
    // Works on a copy because a thread added during a step would invalidate the loop's iterators;
    // it gets its first step in the next pass.
    const auto snapshot = threads_;
    for (const auto& thread : snapshot)
        if (thread->scheduler_ == this) thread->stepOnce();
    std::erase_if(threads_, [](const auto& t) { return t->isFinished(); });
    // Emptied as it is thrown, so the same error does not come up again in the next pass.
    if (auto error = std::exchange(unhandled_, nullptr)) std::rethrow_exception(error);
}

size_t Scheduler::numThreads() const {
    return static_cast<size_t>(std::count_if(threads_.begin(), threads_.end(), [](const auto& t) { return !t->isFinished(); }));
}

void Scheduler::report(Thread& thread, std::exception_ptr error) {
    if (errorHandler_) {
        try {
            errorHandler_(thread, error);
            return;
        } catch (...) {
            // An error thrown by the handler replaces the one it was given.
            error = std::current_exception();
        }
    }
    // One error per pass escapes step(); the main loop reports it as uncaught.
    if (!unhandled_) unhandled_ = error;
}

}  // namespace rt::threads

/*
 * Starts its new threads on its own scheduler and then joins them all, including those that were
 * already started; null threads are dropped on adding.
 */
#include "runtime/threads/ParallelExecutor.h"

#include <utility>

#include "runtime/base/Error.h"
#include "runtime/threads/Scheduler.h"

namespace rt::threads {

ParallelExecutor::ParallelExecutor(std::vector<ThreadPtr> threads) : Thread("ParallelExecutor") {
    for (auto& t : threads) addThread(std::move(t));
}

void ParallelExecutor::addThread(ThreadPtr thread) {
    if (state() != State::New) throw IllegalOperationError("ParallelExecutor: threads are added before it starts");
    if (thread) threads_.push_back(std::move(thread));
}

void ParallelExecutor::run() {
    for (auto& t : threads_)
        if (t->state() == State::New) t->start(*scheduler());
    joinAll();
}

void ParallelExecutor::joinAll() {
    for (auto& t : threads_) join(t);
    // On an interruption the threads are interrupted in turn and then joined again, so the
    // executor still waits for them to end.
    interrupted([this] {
        for (auto& t : threads_) t->interrupt();
        joinAll();
    });
}

}  // namespace rt::threads

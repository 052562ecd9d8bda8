#pragma once
// A thread that starts several threads together and ends once every one of them has ended.
// Interrupting it interrupts them all.
#include <memory>
#include <vector>

#include "runtime/threads/Thread.h"

namespace rt::threads {

class ParallelExecutor : public Thread {
public:
    ParallelExecutor() : Thread("ParallelExecutor") {}
    explicit ParallelExecutor(std::vector<ThreadPtr> threads);

    // Threads added before start; those not started yet start with the executor.
    void addThread(ThreadPtr thread);
    const std::vector<ThreadPtr>& threads() const { return threads_; }

protected:
    void run() override;

private:
    void joinAll();

    std::vector<ThreadPtr> threads_;
};

}  // namespace rt::threads

#pragma once
// Steps the started cooperative threads, once per frame, on the frame thread.
#include <exception>
#include <functional>
#include <memory>
#include <vector>

#include "runtime/app/TimeSource.h"

namespace rt::threads {

class Thread;

class Scheduler {
public:
    // Errors that a thread did not handle itself; the thread has ended when this runs.
    using ErrorHandler = std::function<void(Thread&, std::exception_ptr)>;

    explicit Scheduler(TimeSource& clock);
    ~Scheduler();
    Scheduler(const Scheduler&) = delete;
    Scheduler& operator=(const Scheduler&) = delete;

    // The process's scheduler, made on the first call; later calls return it unchanged.
    static Scheduler& install(TimeSource& clock);
    // The installed scheduler; IllegalOperationError before install.
    static Scheduler& instance();
    static bool isInstalled();
    static void resetInstanceForTesting();

    // One frame: every thread started before this call runs at most one step. Threads started
    // during it begin with the next call. Without an error handler, the first error that no
    // thread handled is rethrown once the pass is over.
    void step();

    void setErrorHandler(ErrorHandler handler) { errorHandler_ = std::move(handler); }
    TimeSource& clock() const { return clock_; }
    // The thread whose step is running, or null.
    Thread* currentThread() const { return current_; }
    // Started threads that have not ended.
    size_t numThreads() const;

private:
    friend class Thread;
    void add(std::shared_ptr<Thread> thread);
    void report(Thread& thread, std::exception_ptr error);

    TimeSource& clock_;
    std::vector<std::shared_ptr<Thread>> threads_;
    ErrorHandler errorHandler_;
    Thread* current_ = nullptr;
    std::exception_ptr unhandled_;
};

}  // namespace rt::threads

#pragma once
// A cooperative thread: the scheduler runs one step function of it per frame. run() is the
// first step; a step names the following one with next(); sleep, wait and join hold the next
// step back; when a step leaves no next step, finalize() runs and the thread ends.
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace rt::threads {

class Monitor;
class Scheduler;

class Thread : public std::enable_shared_from_this<Thread> {
public:
    enum class State { New, Runnable, Sleeping, Waiting, Joining, Terminated };

    explicit Thread(std::string name = "Thread");
    virtual ~Thread();
    Thread(const Thread&) = delete;
    Thread& operator=(const Thread&) = delete;

    // Starts on the installed scheduler, or on the given one; the first step runs in the next
    // frame. The thread must be owned by a std::shared_ptr, and starts only once.
    void start();
    void start(Scheduler& scheduler);
    // A sleeping, waiting or joining thread wakes at once and goes on with its interrupted
    // handler when it has one, otherwise with its next step; either way isInterrupted() is
    // set until a handler takes it. A running thread only gets the flag.
    void interrupt();
    bool isInterrupted() const { return interrupted_; }

    State state() const { return state_; }
    bool isAlive() const { return state_ != State::New && state_ != State::Terminated; }
    bool isFinished() const { return state_ == State::Terminated; }
    const std::string& name() const { return name_; }
    Scheduler* scheduler() const { return scheduler_; }

protected:
    virtual void run() = 0;
    // Clean-up once no step is left (also after an error or when no step follows a wake).
    virtual void finalize() {}

    // Only inside a step of this thread (IllegalOperationError otherwise):
    void next(std::function<void()> step);
    // The next step runs once ms milliseconds of the runtime clock have passed.
    void sleep(double ms);
    // The next step runs after the monitor is notified, or after timeoutMs when positive.
    void wait(Monitor& monitor, double timeoutMs = 0);
    // The next step runs once the other thread has ended; several joins wait for all of them.
    void join(const std::shared_ptr<Thread>& other);
    // Runs instead of reporting an error thrown by a step; it may name a next step to go on,
    // else the thread ends.
    void error(std::function<void(std::exception_ptr)> handler);
    // The step taken when the thread is interrupted while it sleeps, waits or joins.
    void interrupted(std::function<void()> handler);

private:
    friend class Scheduler;
    friend class Monitor;
    void requireInStep(const char* operation) const;
    void stepOnce();
    bool readyToRun();
    void runStep(const std::function<void()>& step);
    void unblock();
    void end();

    std::string name_;
    State state_ = State::New;
    Scheduler* scheduler_ = nullptr;
    std::function<void()> step_;
    std::function<void(std::exception_ptr)> errorHandler_;
    std::function<void()> interruptedHandler_;
    double wakeAtMs_ = 0;  // sleeping, or waiting with a time-out
    bool timed_ = false;
    Monitor* monitor_ = nullptr;
    std::vector<std::shared_ptr<Thread>> joining_;
    bool interrupted_ = false;
};

using ThreadPtr = std::shared_ptr<Thread>;

}  // namespace rt::threads

#pragma once
// Anything the Director updates once per frame pass: a switchable update function with its time,
// a life, an age, a sleep and a delayed switch to a next function. Unset times are NaN, which
// never compares true, so they never expire, sleep or switch.
#include <functional>
#include <limits>

namespace velvane {

class Actor {
public:
    using UpdateFunc = std::function<void(double)>;

    virtual ~Actor();
    Actor(const Actor&) = delete;
    Actor& operator=(const Actor&) = delete;

    // One step: calls the current update function with the frame time in seconds.
    virtual void update(double dt);

    double life() const { return life_; }
    void setLife(double seconds) { life_ = seconds; }
    double age() const { return age_; }
    void setAge(double seconds) { age_ = seconds; }
    double updateTime() const { return updateTime_; }
    void setUpdateTime(double seconds) { updateTime_ = seconds; }

    const UpdateFunc& updateFunc() const { return updateFunc_; }
    // Resets updateTime to 0. Safe to call from inside the running update function.
    void setUpdateFunc(UpdateFunc func);

    void sleep(double seconds) { sleepTime_ = seconds; }
    void sleepForever() { sleepTime_ = std::numeric_limits<double>::max(); }
    void wakeup() { sleepTime_ = 0; }
    double sleepTime() const { return sleepTime_; }
    void setSleepTime(double seconds) { sleepTime_ = seconds; }

    // Switches to func once nextTime seconds of frame time have passed.
    void setNextFunc(double seconds, UpdateFunc func);
    const UpdateFunc& nextFunc() const { return nextFunc_; }
    void setNextFunc(UpdateFunc func) { nextFunc_ = std::move(func); }
    double nextTime() const { return nextTime_; }
    void setNextTime(double seconds) { nextTime_ = seconds; }

    // Set before registering; the Director looks an actor up in the list of its priority.
    int priority() const { return priority_; }
    void setPriority(int priority) { priority_ = priority; }

    static constexpr double UNSET = std::numeric_limits<double>::quiet_NaN();

protected:
    Actor();
    // The default update function: does nothing.
    static void noWork(double) {}

private:
    friend class Director;
    // The Director's per-actor step of a pass; see Director::updateActor.
    void runUpdate(double dt);

    double life_ = UNSET;
    double age_ = 0;
    double updateTime_ = 0;
    double sleepTime_ = UNSET;
    double nextTime_ = UNSET;
    int priority_ = 0;
    int calling_ = 0;
    UpdateFunc updateFunc_;
    UpdateFunc nextFunc_;
    // The function replaced while it was running; kept until it returns.
    UpdateFunc retired_;
};

}  // namespace velvane

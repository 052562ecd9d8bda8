#pragma once
// Moves HTTP transfers without blocking; Http drives it from the main loop and keeps the
// time-outs and callbacks. Implementations: CurlTransport (the network), FakeTransport (tests).
#include <cstdint>
#include <vector>

#include "runtime/net/HttpTypes.h"

namespace rt::net {

class Transport {
public:
    using Id = uint64_t;
    struct Event {
        Id id = 0;
        bool done = false;  // false: data came in, the transfer goes on
        Response response;  // when done
    };

    virtual ~Transport() = default;
    // Begins a transfer; nothing is reported before the next poll.
    virtual void start(Id id, const Request& request) = 0;
    // Abandons a transfer; it is never reported afterwards.
    virtual void cancel(Id id) = 0;
    // Moves every transfer on and appends what happened since the last poll.
    virtual void poll(std::vector<Event>& events) = 0;
    // Waits up to maxMs for network activity (tests polling a loopback server); returns at
    // once where there is no real I/O.
    virtual void wait(int maxMs) { (void)maxMs; }
    // Whether wait() really waits for I/O (a fake answers when its test says, never sooner).
    virtual bool waitsForIo() const { return false; }
};

}  // namespace rt::net

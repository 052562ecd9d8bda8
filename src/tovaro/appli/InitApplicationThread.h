#pragma once
// Fetches the application record a frame after it starts; the platform's start-up and the
// activation rule start one.
#include "tovaro/thread/PlatformThread.h"

namespace tovaro {

class InitApplicationThread : public PlatformThread {
public:
    InitApplicationThread();

protected:
    void run() override;

private:
    void fetch();
};

}  // namespace tovaro

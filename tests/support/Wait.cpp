/*
 * Polls a condition with sleeps until a steady-clock deadline, and offers a fixed pause.
 */
#include "tests/support/Wait.h"

#include <thread>

namespace testing_support {

bool wait_until(const std::function<bool()>& done, Milliseconds timeout, Milliseconds interval)
{
    auto deadline = std::chrono::steady_clock::now() + timeout;
    while (std::chrono::steady_clock::now() < deadline) {
        if (done())
            return true;
        std::this_thread::sleep_for(interval);
    }
    // Runs done once even when the timeout is zero.
    return done();
}

void settle(Milliseconds pause)
{
    std::this_thread::sleep_for(pause);
}

}

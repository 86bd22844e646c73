#pragma once

#include <chrono>
#include <functional>

namespace testing_support {

using Milliseconds = std::chrono::milliseconds;

// Polls `done` until it holds or `timeout` has passed; checks once more at the end so a
// condition that became true during the last sleep is not missed.
bool wait_until(const std::function<bool()>& done, Milliseconds timeout, Milliseconds interval = Milliseconds(10));

// A short pause that lets the X server and its clients catch up with what was sent.
void settle(Milliseconds pause = Milliseconds(15));

}

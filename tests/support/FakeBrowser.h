#pragma once

#include "tests/support/Environment.h"
#include "tests/support/TempDir.h"
#include "tests/support/Wait.h"

#include <cstddef>
#include <string>
#include <vector>

namespace testing_support {

// A default web browser that only writes down what it was asked to open: a desktop entry
// for http and https, in XDG data and config folders of its own, whose command appends its
// argument to a log. A program started with environment() opens links "in" it.
class FakeBrowser {
public:
    FakeBrowser();

    // XDG_DATA_HOME and XDG_CONFIG_HOME; lay it over desktop_environment().
    Environment environment() const;

    // The addresses opened so far, in order.
    std::vector<std::string> opened() const;
    bool wait_opened(std::size_t count, Milliseconds timeout) const;

private:
    TempDir m_dir;
};

}

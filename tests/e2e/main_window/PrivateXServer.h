#pragma once

#include "tests/support/AppProcess.h"

#include <memory>
#include <string>

namespace main_window {

// An Xvfb of the test's own with a screen of the given size, on a free display number, for
// what depends on the screen's size. Stopped on destruction.
class PrivateXServer {
public:
    PrivateXServer(int width, int height);
    ~PrivateXServer();
    PrivateXServer(const PrivateXServer&) = delete;
    PrivateXServer& operator=(const PrivateXServer&) = delete;

    // ":N", for DISPLAY.
    const std::string& name() const { return m_name; }

private:
    std::string m_name;
    std::unique_ptr<testing_support::AppProcess> m_process;
};

// Points DISPLAY at another server while it lives, so that connections opened meanwhile
// (XDisplay, and programs started without their own DISPLAY) go there; puts it back after.
class DisplayVariable {
public:
    explicit DisplayVariable(const std::string& display);
    ~DisplayVariable();
    DisplayVariable(const DisplayVariable&) = delete;
    DisplayVariable& operator=(const DisplayVariable&) = delete;

private:
    std::string m_previous;
    bool m_had_previous { false };
};

}

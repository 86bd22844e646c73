/*
 * Sets up, in a temporary folder, a browser that only logs: a shell script appends its arguments
 * to opened.log, a desktop entry runs it for http and https links, and a mimeapps.list makes that
 * entry the default. environment() points XDG data and config there, and opened() and
 * wait_opened() read the log back.
 */
#include "tests/support/FakeBrowser.h"

#include "tests/support/Files.h"

namespace testing_support {

namespace {

constexpr const char* desktop_id = "morvanta-test-browser.desktop";

}

FakeBrowser::FakeBrowser()
{
    namespace fs = std::filesystem;
    fs::path script = m_dir.path() / "browser.sh";
    fs::path log = m_dir.path() / "opened.log";
    // mkdtemp's folder names hold no quote or space, so plain quoting suffices.
    write_file(script, "#!/bin/sh\nprintf '%s\\n' \"$*\" >> '" + log.string() + "'\n");
    fs::permissions(script, fs::perms::owner_all, fs::perm_options::replace);

    write_file(m_dir.make_dir("data/applications") / desktop_id,
               "[Desktop Entry]\n"
               "Type=Application\n"
               "Name=Test Browser\n"
               "Exec=" + script.string() + " %u\n"
               "MimeType=x-scheme-handler/http;x-scheme-handler/https;\n"
               "NoDisplay=true\n"
               "Terminal=false\n");

    // The entry is both the default and an added association, so a lookup by either list finds it.
    write_file(m_dir.make_dir("config") / "mimeapps.list",
               std::string("[Default Applications]\n")
               + "x-scheme-handler/http=" + desktop_id + "\n"
               + "x-scheme-handler/https=" + desktop_id + "\n"
               + "[Added Associations]\n"
               + "x-scheme-handler/http=" + desktop_id + ";\n"
               + "x-scheme-handler/https=" + desktop_id + ";\n");
}

Environment FakeBrowser::environment() const
{
    return {
        { "XDG_DATA_HOME", (m_dir.path() / "data").string() },
        { "XDG_CONFIG_HOME", (m_dir.path() / "config").string() },
    };
}

std::vector<std::string> FakeBrowser::opened() const
{
    // Only complete lines count, so an address still being appended is not seen half written.
    return read_complete_lines(m_dir.path() / "opened.log");
}

bool FakeBrowser::wait_opened(std::size_t count, Milliseconds timeout) const
{
    // Polls the log every 20 ms until it holds at least `count` lines or the timeout passes.
    return wait_until([&] { return opened().size() >= count; }, timeout, Milliseconds(20));
}

}

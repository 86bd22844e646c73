/*
 * Helpers for the install and package tests: the files an install must produce, a walk over the
 * files one did produce, a reader for launcher keys, and a runner for external commands.
 * expected_files and files_under both return sets of paths relative to their root, so callers
 * compare them with plain equality. run_command blocks until the command ends or five minutes
 * pass, and returns its exit code with stdout and stderr joined.
 */
#include "tests/e2e/install/InstalledTree.h"

#include "tests/support/AppProcess.h"
#include "tests/support/Files.h"

#include <sstream>

namespace install {

std::set<std::string> expected_files()
{
    const std::string id = MORVANTA_APP_ID;
    std::set<std::string> files {
        "bin/morvanta",
        std::string(MORVANTA_INSTALL_LIBDIR) + "/morvanta/modules/webview.so",
        "share/applications/" + id + ".desktop",
        "share/metainfo/" + id + ".metainfo.xml",
        "share/icons/hicolor/scalable/apps/" + id + ".svg",
        "share/man/man1/morvanta.1.gz",
        "share/doc/morvanta/copyright",
        "share/doc/morvanta/changelog.gz",
    };
    // These six sizes are the ones InstallTest checks each PNG against.
    for (int size : { 16, 32, 48, 64, 128, 256 })
        files.insert("share/icons/hicolor/" + std::to_string(size) + "x" + std::to_string(size) + "/apps/" + id + ".png");
    return files;
}

std::set<std::string> files_under(const std::filesystem::path& root)
{
    std::set<std::string> files;
    // is_regular_file follows symlinks, so a link to a file counts. Directories never count, so
    // empty folders go unnoticed.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(root))
        if (entry.is_regular_file())
            files.insert(entry.path().lexically_relative(root).string());
    return files;
}

std::string desktop_entry_value(const std::filesystem::path& launcher, const std::string& key)
{
    std::istringstream lines(testing_support::read_file(launcher));
    bool in_entry = false;
    for (std::string line; std::getline(lines, line);) {
        // A group header switches in_entry on or off, so keys count only inside [Desktop Entry],
        // and the first match wins. The "=" in the prefix keeps "Exec" from matching "ExecX=...".
        // "Exec=morvanta" gives "morvanta", and a localised key such as "Name[zh_CN]" is matched
        // literally.
        if (line.starts_with('['))
            in_entry = line == "[Desktop Entry]";
        else if (in_entry && line.starts_with(key + "="))
            return line.substr(key.size() + 1);
    }
    return {};
}

CommandResult run_command(const std::filesystem::path& program, const std::vector<std::string>& arguments)
{
    testing_support::AppProcess process(program, arguments);
    CommandResult result;
    // A command still running after 300000 ms leaves exit_code at -1.
    if (auto code = process.wait_exit(testing_support::Milliseconds(300000)))
        result.exit_code = *code;
    // Stderr is appended after stdout, not interleaved with it.
    result.output = process.stdout_text() + process.stderr_text();
    return result;
}

}

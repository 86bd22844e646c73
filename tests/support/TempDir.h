#pragma once

#include <filesystem>

namespace testing_support {

// A fresh private directory under $TMPDIR (or /tmp), removed with all its contents on destruction.
class TempDir {
public:
    TempDir();
    ~TempDir();
    TempDir(const TempDir&) = delete;
    TempDir& operator=(const TempDir&) = delete;

    const std::filesystem::path& path() const { return m_path; }
    // `name` inside this directory, its parent folders created.
    std::filesystem::path make_dir(const std::filesystem::path& name) const;

private:
    std::filesystem::path m_path;
};

}

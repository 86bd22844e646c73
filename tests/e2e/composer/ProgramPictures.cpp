/*
 * Loads the program's own pictures by name from the source tree and caches each one for the rest
 * of the process.
 */
#include "tests/e2e/composer/ProgramPictures.h"

#include <filesystem>
#include <map>

namespace composer_e2e {

const RgbImage& program_picture(const std::string& name)
{
    // MORVANTA_TEST_DATA is <source>/tests/data.
    static const std::filesystem::path folder
        = std::filesystem::path(MORVANTA_TEST_DATA).parent_path().parent_path() / "ui/layout/pictures";
    static std::map<std::string, RgbImage> pictures;
    // try_emplace inserts only for a new name, so each file is read at most once.
    auto [it, added] = pictures.try_emplace(name);
    if (added)
        it->second = RgbImage::read(folder / name);
    return it->second;
}

}

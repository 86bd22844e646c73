// The filter text of a file dialog: descriptions and pattern lists alternate between
// vertical bars, patterns within a list are separated by semicolons. (Here rather than
// among the unit tests because the dialog code links with the toolkit.)

#include "platform/FileDialog.h"
#include "ui/layout/Layout.h"

#include <glib.h>

#include <gtest/gtest.h>

#include <memory>

namespace {

using Filters = std::vector<std::pair<std::string, std::vector<std::string>>>;

Filters parsed(const std::string& text)
{
    Filters out;
    for (const auto& filter : platform::parse_file_filters(text))
        out.emplace_back(filter.description, filter.patterns);
    return out;
}

struct FilterCase {
    const char* name;
    std::string text;
    Filters filters;
};

// Named in test listings by its name alone.
void PrintTo(const FilterCase& c, std::ostream* out) { *out << c.name; }

class FileFilters : public ::testing::TestWithParam<FilterCase> { };

TEST_P(FileFilters, AreParsedIntoDescriptionsAndPatterns)
{
    EXPECT_EQ(parsed(GetParam().text), GetParam().filters);
}

INSTANTIATE_TEST_SUITE_P(
    Texts, FileFilters,
    ::testing::Values(
        FilterCase { "ThePictureFilter", "图片文件(*.jpg,*.bmp)|*.jpg;*.bmp",
                     { { "图片文件(*.jpg,*.bmp)", { "*.jpg", "*.bmp" } } } },
        FilterCase { "SeveralEntries", "Pictures|*.jpg;*.bmp|All files|*.*",
                     { { "Pictures", { "*.jpg", "*.bmp" } }, { "All files", { "*.*" } } } },
        FilterCase { "OnePattern", "Text|*.txt", { { "Text", { "*.txt" } } } },
        FilterCase { "EmptyPatternsBetweenSemicolonsAreSkipped", "P|;*.jpg;;*.bmp;", { { "P", { "*.jpg", "*.bmp" } } } },
        FilterCase { "ATrailingBarEndsTheList", "P|*.jpg|", { { "P", { "*.jpg" } } } },
        FilterCase { "AnEmptyDescriptionIsKept", "|*.jpg", { { "", { "*.jpg" } } } },
        FilterCase { "AnEntryWithoutPatternsIsDropped", "Nothing||P|*.jpg", { { "P", { "*.jpg" } } } },
        FilterCase { "ADescriptionWithoutPatternListIsDropped", "P|*.jpg|Q", { { "P", { "*.jpg" } } } },
        FilterCase { "EmptyText", "", {} }, FilterCase { "OnlyBars", "|||", {} },
        FilterCase { "OnlyADescription", "Pictures", {} }),
    [](const auto& info) { return std::string(info.param.name); });


// The main window's dialog opens on the classic filter, and its second one lists every kind
// of picture the frame shows, by the names such files have, in either case.
TEST(PictureDialogFilters, TheSecondListsEveryKindThatLoads)
{
    std::vector<platform::FileFilter> filters;
    for (const auto& control : ui::layout::main_window_controls()) {
        if (auto* dialog = std::get_if<ui::layout::CommonDlgSettings>(&control.settings))
            filters = platform::parse_file_filters(dialog->filter);
    }
    ASSERT_EQ(2u, filters.size());
    EXPECT_EQ("图片文件(*.jpg,*.bmp)", filters[0].description);
    EXPECT_EQ((std::vector<std::string> { "*.jpg", "*.bmp" }), filters[0].patterns);

    auto listed = [&](const std::string& name) {
        const std::unique_ptr<gchar, decltype(&g_free)> lower(g_ascii_strdown(name.c_str(), -1), &g_free);
        for (const auto& pattern : filters[1].patterns) {
            if (g_pattern_match_simple(pattern.c_str(), lower.get()))
                return true;
        }
        return false;
    };
    for (const char* name : { "photo.jpg", "IMG_1.JPEG", "shot.png", "pic.webp", "IMG_0001.HEIC", "x.heif",
                              "scan.tif", "scan.TIFF", "old.bmp", "anim.gif", "icon.ico", "arrow.cur", "paint.pcx" })
        EXPECT_TRUE(listed(name)) << name;
    for (const char* name : { "notes.txt", "card.svg", "movie.avif" })
        EXPECT_FALSE(listed(name)) << name;
}

}

// The filter text of a file dialog: descriptions and pattern lists alternate between
// vertical bars, patterns within a list are separated by semicolons. (Here rather than
// among the unit tests because the dialog code links with the toolkit.)

#include "platform/FileDialog.h"

#include <gtest/gtest.h>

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

}

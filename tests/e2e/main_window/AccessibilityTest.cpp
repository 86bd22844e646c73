// The program as a screen reader sees it, through a real AT-SPI client: every control has a
// role and a name, the section tabs say which is selected, a default action does what a click
// does, and a keyboard user reaches a badge toggle with Tab, presses it with Space and sees
// the focus mark on it.

#include <gtest/gtest.h>

#include "tests/e2e/main_window/ScreenCompare.h"
#include "tests/e2e/main_window/ScreenReader.h"
#include "tests/e2e/main_window/WindowLook.h"
#include "tests/support/Keyboard.h"
#include "tests/support/ProgramWindow.h"

#include <algorithm>

using namespace testing_support;
using namespace main_window;

namespace {

constexpr Rgb focus_mark { 5, 123, 195 };
constexpr Area vip_badge { places::photo_frame.x + 1, places::photo_frame.y + 1, 42, 20 };

class ScreenReaderView : public ::testing::Test {
protected:
    void SetUp() override
    {
        program = std::make_unique<ProgramWindow>(display, reader.program_environment());
        ASSERT_TRUE(program->wait_for_window()) << program->process().stderr_text();
        ASSERT_TRUE(reader.wait_for_program()) << program->process().stderr_text();
        // The pointer rests on the title band, off every control whose look a test reads.
        ASSERT_TRUE(program->wait_handled());
    }

    // Waits until the object of that role and name is in (or out of) a state.
    bool wait_state(const std::string& role, const std::string& name, const std::string& state, bool in)
    {
        return wait_until(
            [&] {
                auto found = reader.find(role, name);
                return found.size() == 1 && found[0].has(state) == in;
            },
            state_timeout, Milliseconds(100));
    }

    ScreenReader reader;
    XDisplay display;
    std::unique_ptr<ProgramWindow> program;
};

TEST_F(ScreenReaderView, EveryControlHasARoleAndAName)
{
    const std::vector<Accessible> objects = reader.objects();
    auto count = [&](const std::string& role, const std::string& name) {
        return std::count_if(objects.begin(), objects.end(),
                             [&](const Accessible& o) { return o.role == role && o.name == name; });
    };

    // Picture buttons are named by the captions their pictures show; each has one action.
    const char* buttons[] = { "最小化",   "关闭",     "会员Lv7",  "蓝钻Lv9",   "黄钻Lv8",    "QQ钻皇",
                              "红钻Lv8",  "QQ图书",   "绿钻Lv7",  "所有年字",  "紫钻Lv8",    "情侣红钻",
                              "粉钻Lv7",  "上传图片", "查询QQ秀", "男生真人秀", "女生真人秀", "情侣真人秀",
                              "上一页",   "下一页" };
    for (const char* name : buttons)
        EXPECT_EQ(count("push button", name), 1) << name;
    EXPECT_EQ(count("push button", "保存图片"), 2) << "the composer's and the lookup page's";
    for (const Accessible& o : objects) {
        if (o.role == "push button" || o.role == "page tab" || o.role == "link") {
            EXPECT_FALSE(o.name.empty()) << "an unnamed " << o.role;
            EXPECT_EQ(o.actions, "click") << o.name;
            EXPECT_TRUE(o.has("focusable")) << o.name;
        }
    }
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](const Accessible& o) { return o.role == "push button"; }),
              22);

    // The section plates are tabs; the composer's is selected at start.
    struct Tab {
        const char* name;
        bool selected;
    };
    for (const Tab tab : { Tab { "真人秀制作", true }, Tab { "QQ秀查询", false }, Tab { "真人秀素材", false } }) {
        const auto found = std::find_if(objects.begin(), objects.end(),
                                        [&](const Accessible& o) { return o.role == "page tab" && o.name == tab.name; });
        ASSERT_NE(found, objects.end()) << tab.name;
        EXPECT_TRUE(found->has("selectable")) << tab.name;
        EXPECT_EQ(found->has("selected"), tab.selected) << tab.name;
    }

    // The four link labels are links named by their texts.
    EXPECT_EQ(std::count_if(objects.begin(), objects.end(), [](const Accessible& o) { return o.role == "link"; }), 4);

    // The QQ number box is a text field labelled by its prompt.
    const auto box = std::find_if(objects.begin(), objects.end(), [](const Accessible& o) { return o.role == "text"; });
    ASSERT_NE(box, objects.end());
    EXPECT_EQ(box->name, "查询的QQ：");
    EXPECT_EQ(box->labelled_by, "查询的QQ：");

    // The photo frame and the badges on it are named images; all badges are shown at start.
    EXPECT_EQ(count("image", "真人秀照片"), 1);
    const char* badges[] = { "会员Lv7标志", "蓝钻Lv9标志", "黄钻Lv8标志", "QQ钻皇标志", "红钻Lv8标志", "QQ图书标志",
                             "绿钻Lv7标志", "年字标志",    "紫钻Lv8标志", "情侣红钻标志", "粉钻Lv7标志" };
    for (const char* name : badges) {
        const auto found = reader.find("image", name);
        ASSERT_EQ(found.size(), 1u) << name;
        EXPECT_TRUE(found[0].has("visible") && found[0].has("showing")) << name;
    }
}

TEST_F(ScreenReaderView, TheDefaultActionOfAToggleHidesAndShowsItsBadge)
{
    ASSERT_EQ(wait_for_look(*program, SectionLook::selected(0)), SectionLook::selected(0));
    const ScreenImage shown = program->grab();

    reader.act("会员Lv7");
    EXPECT_TRUE(wait_state("image", "会员Lv7标志", "visible", false)) << "the badge still says it is shown";
    const ScreenImage hidden = program->wait_for_pixels(
        [&](const ScreenImage& now) { return compare(shown, now, vip_badge).pixels > 0; });
    EXPECT_GT(compare(shown, hidden, vip_badge).pixels, 0) << "the badge did not go from the frame";

    reader.act("会员Lv7");
    EXPECT_TRUE(wait_state("image", "会员Lv7标志", "visible", true));
    const ScreenImage back = program->wait_for_pixels(
        [&](const ScreenImage& now) { return compare(shown, now, vip_badge).pixels == 0; });
    EXPECT_EQ(compare(shown, back, vip_badge).pixels, 0);
}

TEST_F(ScreenReaderView, TheDefaultActionsOfTabsAndUploadAreTheirClicks)
{
    reader.act("QQ秀查询");
    EXPECT_EQ(wait_for_look(*program, SectionLook::selected(1)), SectionLook::selected(1));
    EXPECT_TRUE(wait_state("page tab", "QQ秀查询", "selected", true));
    EXPECT_TRUE(wait_state("page tab", "真人秀制作", "selected", false));

    reader.act("真人秀制作");
    ASSERT_EQ(wait_for_look(*program, SectionLook::selected(0)), SectionLook::selected(0));
    reader.act("上传图片");
    EXPECT_TRUE(wait_until([&] { return program->other_window().has_value(); }, state_timeout)) << "no open dialog came";
}

TEST_F(ScreenReaderView, TabReachesABadgeToggleSpacePressesItAndEscStillEnds)
{
    Keyboard keyboard { display }; // the keys go where the pointer rests: the program's title band
    const ScreenImage before = program->grab();
    EXPECT_NE(before.at(places::vip_toggle.x + 1, places::vip_toggle.y + 1), focus_mark);

    // Minimise, close and the three section tabs come first.
    for (int i = 0; i < 6; ++i)
        keyboard.key(XK_Tab);
    EXPECT_TRUE(wait_until([&] { return reader.focused() == "会员Lv7"; }, state_timeout)) << reader.focused();
    const ScreenImage marked = program->wait_for_pixels([&](const ScreenImage& now) {
        return now.at(places::vip_toggle.x + 1, places::vip_toggle.y + 1) == focus_mark;
    });
    EXPECT_EQ(marked.at(places::vip_toggle.x + 1, places::vip_toggle.y + 1), focus_mark);
    EXPECT_EQ(marked.at(places::vip_toggle.x + 2, places::vip_toggle.y + 14), (Rgb { 255, 255, 255 }));

    keyboard.key(XK_space);
    EXPECT_TRUE(wait_state("image", "会员Lv7标志", "visible", false)) << "Space did not press the toggle";

    keyboard.key(XK_Escape);
    EXPECT_EQ(program->process().wait_exit(state_timeout), 0);
}

}

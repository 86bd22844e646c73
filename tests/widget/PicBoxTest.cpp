// A picture box: its background colour, an optional thin border, and a picture decoded
// from a whole file and stretched to exactly the box; an animated GIF plays.

#include "tests/widget/WidgetTest.h"
#include "ui/controls/PicBox.h"

using namespace widget_testing;

namespace {

// How far smoothing may take a pixel from its picture's colour: far less than the
// distance between any two of the test colours.
constexpr int smoothing = 12;

constexpr Colour frame_colour = to_colour(platform::window_frame_colour);

std::vector<uint8_t> bytes(std::initializer_list<int> values)
{
    std::vector<uint8_t> out;
    for (int v : values)
        out.push_back(static_cast<uint8_t>(v));
    return out;
}

// Four colours in the quadrants of a 2 × 2 picture.
const platform::Image quadrants = make_image(2, 2, [](int x, int y) {
    return y == 0 ? (x == 0 ? red : green) : (x == 0 ? blue : yellow);
});

class PicBoxTest : public WidgetTest {
protected:
    ui::PicBox* add_box(int x, int y, int width, int height, Colour background = orange)
    {
        auto* box = Gtk::manage(new ui::PicBox("box", width, height));
        box->set_background(to_platform(background));
        box->show();
        client().add_child(*box, x, y);
        return box;
    }

    // Every pixel of the box in `colour`.
    void expect_filled(ui::PicBox& box, Colour colour)
    {
        const ScreenImage seen = look(box);
        for (int y = 0; y < seen.height(); ++y)
            for (int x = 0; x < seen.width(); ++x)
                ASSERT_EQ(seen.at(x, y), colour) << "at " << x << ", " << y;
    }

    // The quadrant colours at the corners and in the middle of each quadrant, where
    // smoothing leaves a colour within a few levels of its own.
    void expect_quadrants(ui::PicBox& box, int inset = 0)
    {
        const int w = box.width() - 2 * inset;
        const int h = box.height() - 2 * inset;
        struct Spot { int x, y; Colour colour; };
        for (const Spot s : { Spot { 0, 0, red }, Spot { w / 4, h / 4, red }, Spot { w - 1, 0, green },
                              Spot { w * 3 / 4, h / 4, green }, Spot { 0, h - 1, blue },
                              Spot { w / 4, h * 3 / 4, blue }, Spot { w - 1, h - 1, yellow },
                              Spot { w * 3 / 4, h * 3 / 4, yellow } })
            EXPECT_PRED3(near, pixel(box, inset + s.x, inset + s.y), s.colour, smoothing) << "at " << s.x << ", " << s.y;
    }
};

TEST_F(PicBoxTest, WithoutPictureTheBoxShowsItsBackground)
{
    make_window(300, 200);
    ui::PicBox* box = add_box(30, 30, 100, 80);
    show_window();
    EXPECT_FALSE(box->has_picture());
    expect_filled(*box, orange);
    box->set_background(to_platform(cyan));
    expect_filled(*box, cyan);
}

TEST_F(PicBoxTest, ASingleLineBorderIsAThinFrameInsideTheBox)
{
    make_window(300, 200);
    ui::PicBox* box = add_box(30, 30, 100, 80);
    box->set_border(true);
    show_window();
    const ScreenImage seen = look(*box);
    for (int y = 0; y < 80; ++y) {
        for (int x = 0; x < 100; ++x) {
            const bool edge = x == 0 || y == 0 || x == 99 || y == 79;
            ASSERT_EQ(seen.at(x, y), edge ? frame_colour : orange) << "at " << x << ", " << y;
        }
    }
    // Around it, the window's own surface.
    EXPECT_EQ(pixel(*box, -1, 40), to_colour(platform::dialog_face_colour));
    EXPECT_EQ(pixel(*box, 100, 40), to_colour(platform::dialog_face_colour));
}

struct StretchCase {
    const char* name;
    int width, height;
};

// Named in test listings by its name alone.
void PrintTo(const StretchCase& c, std::ostream* out) { *out << c.name; }

class Stretch : public PicBoxTest, public ::testing::WithParamInterface<StretchCase> { };

TEST_P(Stretch, APictureIsScaledToExactlyTheBox)
{
    const StretchCase c = GetParam();
    make_window(320, 240);
    ui::PicBox* box = add_box(20, 20, c.width, c.height);
    box->set_picture(bmp_file(quadrants));
    show_window();
    EXPECT_TRUE(box->has_picture());
    expect_quadrants(*box);
    // Not beyond the box.
    EXPECT_EQ(pixel(*box, c.width, c.height / 4), to_colour(platform::dialog_face_colour));
    EXPECT_EQ(pixel(*box, c.width / 4, c.height), to_colour(platform::dialog_face_colour));
}

INSTANTIATE_TEST_SUITE_P(Sizes, Stretch,
                         ::testing::Values(StretchCase { "Square", 100, 100 }, StretchCase { "Wide", 240, 60 },
                                           StretchCase { "Tall", 50, 180 }, StretchCase { "Odd", 77, 53 }),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(PicBoxTest, ALargePictureIsSqueezedIntoTheBox)
{
    make_window(300, 200);
    ui::PicBox* box = add_box(30, 30, 103, 148);
    // 140 × 226, as the sample portrait is squeezed into the materials page.
    box->set_picture(bmp_file(make_image(140, 226, [](int x, int y) {
        return y < 113 ? (x < 70 ? red : green) : (x < 70 ? blue : yellow);
    })));
    show_window();
    expect_quadrants(*box);
}

struct ClientAreaCase {
    const char* name;
    bool border;
};

// Named in test listings by its name alone.
void PrintTo(const ClientAreaCase& c, std::ostream* out) { *out << c.name; }

class ClientArea : public PicBoxTest, public ::testing::WithParamInterface<ClientAreaCase> { };

TEST_P(ClientArea, ThePictureFillsTheClientAreaInsideTheBorderPixelForPixel)
{
    const bool border = GetParam().border;
    make_window(300, 200);
    // 100 × 100: a one-pixel cyan ring round red. The client area is the same size, so
    // the picture lands on it pixel for pixel.
    const int inset = border ? 1 : 0;
    ui::PicBox* box = add_box(30, 30, 100 + 2 * inset, 100 + 2 * inset);
    box->set_border(border);
    box->set_picture(bmp_file(make_image(100, 100, [](int x, int y) {
        return x == 0 || y == 0 || x == 99 || y == 99 ? cyan : red;
    })));
    show_window();

    const ScreenImage seen = look(*box);
    for (int y = 0; y < seen.height(); ++y) {
        for (int x = 0; x < seen.width(); ++x) {
            const int px = x - inset;
            const int py = y - inset;
            const bool frame = px < 0 || py < 0 || px > 99 || py > 99;
            const bool ring = px == 0 || py == 0 || px == 99 || py == 99;
            ASSERT_EQ(seen.at(x, y), frame ? frame_colour : ring ? cyan : red) << "at " << x << ", " << y;
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Borders, ClientArea,
                         ::testing::Values(ClientAreaCase { "NoBorder", false }, ClientAreaCase { "SingleLine", true }),
                         [](const auto& info) { return std::string(info.param.name); });

struct NoPictureCase {
    const char* name;
    std::vector<uint8_t> file;
};

// Named in test listings by its name alone.
void PrintTo(const NoPictureCase& c, std::ostream* out) { *out << c.name; }

class NoPicture : public PicBoxTest, public ::testing::WithParamInterface<NoPictureCase> { };

TEST_P(NoPicture, ClearsThePictureAndLeavesTheBackground)
{
    make_window(300, 200);
    ui::PicBox* box = add_box(30, 30, 100, 80);
    box->set_picture(bmp_file(quadrants));
    show_window();
    ASSERT_EQ(pixel(*box, 0, 0), red);

    box->set_picture(GetParam().file);
    EXPECT_FALSE(box->has_picture());
    expect_filled(*box, orange);
}

std::vector<uint8_t> truncated_bmp()
{
    auto file = bmp_file(quadrants);
    file.resize(file.size() - 5);
    return file;
}

std::vector<uint8_t> noise()
{
    std::vector<uint8_t> out;
    uint32_t state = 12345;
    for (int i = 0; i < 4096; ++i) {
        state = state * 1103515245 + 12345;
        out.push_back(static_cast<uint8_t>(state >> 16));
    }
    return out;
}

INSTANTIATE_TEST_SUITE_P(
    Files, NoPicture,
    ::testing::Values(NoPictureCase { "Empty", {} }, NoPictureCase { "FiveBytesOfABmp", bytes({ 'B', 'M', 0, 0, 0 }) },
                      NoPictureCase { "TruncatedBmp", truncated_bmp() },
                      NoPictureCase { "JpegMarkerThenNothing", bytes({ 0xFF, 0xD8, 0xFF, 0xE0, 0, 0x10, 0, 0 }) },
                      NoPictureCase { "GifHeaderOnly", bytes({ 'G', 'I', 'F', '8', '9', 'a', 2, 0, 2, 0 }) },
                      NoPictureCase { "IconWithNoImages", bytes({ 0, 0, 1, 0, 0, 0 }) },
                      NoPictureCase { "Noise", noise() }),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(PicBoxTest, AnAnimatedGifChangesFrames)
{
    make_window(300, 200);
    ui::PicBox* box = add_box(30, 30, 60, 60);
    box->set_picture(solid_frames_gif(4, 4, { red, blue, green }, 5));
    show_window();
    ASSERT_TRUE(box->has_picture());

    // Each frame in turn, then round again.
    for (Colour frame : { blue, green, red, blue })
        EXPECT_TRUE(run_until([&] { return pixel(*box, 30, 30) == frame; }, Milliseconds(10000))) << frame;

    // A still picture ends the animation.
    box->set_picture(bmp_file(quadrants));
    expect_quadrants(*box);
}

}

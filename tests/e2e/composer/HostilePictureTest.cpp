// Files made to hurt: headers that claim huge pictures, endless scans, data cut short,
// files far larger than any picture. Each is loaded into a fresh program through the
// open dialog, as a user would. The frame then shows what the file really holds (white
// for what is no picture), the window answers the next click, and the program keeps no
// more memory than a photo costs, nor takes more on the way, as /proc tells.
//
// How long the answer and the picture took is written to the test's output and
// properties (answer_ms, shown_ms, kept_kib, peak_kib): the figures are read there, and
// no test fails on a time.

#include "tests/e2e/composer/ComposerTest.h"
#include "tests/support/PhotoFiles.h"
#include "tests/support/Pixbufs.h"
#include "tests/unit/PictureFixtures.h"

#include <chrono>
#include <fstream>
#include <functional>
#include <iostream>
#include <iterator>
#include <sstream>

#include <unistd.h>

namespace composer_e2e {
namespace {

using testing_support::Bytes;
using testing_support::Rgba;

// AddressSanitizer keeps freed memory aside to catch uses after free, so under it the
// figures say nothing about the program's own memory: they are only written out.
#ifdef __SANITIZE_ADDRESS__
constexpr bool memory_is_the_programs = false;
#else
constexpr bool memory_is_the_programs = true;
#endif

constexpr int64_t kib_per_mib = 1024;
constexpr int64_t max_kept_kib = 64 * kib_per_mib;
constexpr int64_t max_peak_kib = 300 * kib_per_mib;

struct HostileFile {
    const char* name;
    // Writes the file at the path.
    std::function<void(const std::filesystem::path&)> write;
    // What the frame shows once it is loaded, before badges.
    std::function<FrameExpectation()> shows;
};

void write_bytes(const std::filesystem::path& path, const Bytes& bytes)
{
    std::ofstream out(path, std::ios::binary);
    out.write(reinterpret_cast<const char*>(bytes.data()), static_cast<std::streamsize>(bytes.size()));
}

// A file of `size` bytes that starts with `start`, the rest a hole that takes no disk.
void write_sparse(const std::filesystem::path& path, const Bytes& start, uintmax_t size)
{
    write_bytes(path, start);
    std::filesystem::resize_file(path, size);
}

FrameExpectation white() { return FrameExpectation::white(); }

FrameExpectation flat(int width, int height, Rgb colour)
{
    return FrameExpectation::stretched(BlockPhoto(width, height, { { colour } }), 8);
}

const Bytes small_jpeg = testing_support::jpeg_file(testing_support::four_colour_pixels(16, 16));
const Bytes many_scans = testing_support::finely_progressive_jpeg(testing_support::four_colour_pixels(16, 16), false);

// A 1-bit BMP of width × height whose pixels are all palette entry 0, black.
Bytes black_bmp(int width, int height)
{
    using namespace testing_support;
    Bytes bmp = bmp_file(make_pixels(8, 1, [](int, int) { return Rgba { 0, 0, 0 }; }), 1, { .full_palette = true });
    const uint32_t row_bytes = static_cast<uint32_t>((width + 31) / 32 * 4);
    put_le32(bmp, bmp_width_field, static_cast<uint32_t>(width));
    put_le32(bmp, bmp_height_field, static_cast<uint32_t>(height));
    put_le32(bmp, 34, row_bytes * static_cast<uint32_t>(height)); // image size
    const uint32_t pixels = bmp[bmp_pixels_offset_field] | bmp[bmp_pixels_offset_field + 1] << 8;
    bmp.resize(pixels + size_t { row_bytes } * height, 0);
    put_le32(bmp, 2, static_cast<uint32_t>(bmp.size()));
    return bmp;
}

const std::array<Rgba, 4> gif_colours { { { 200, 30, 30 }, { 30, 160, 30 }, { 30, 30, 200 }, { 250, 250, 250 } } };

// A 2048 × 2048 animation of 16 frames, each a strip 128 rows high below the one before,
// in the four colours in turn: 20 ms each, then the whole picture for a second.
constexpr int strips = 16;
Bytes strips_gif()
{
    std::vector<testing_support::GifFrame> frames;
    for (int i = 0; i < strips; ++i)
        frames.push_back({ 0, 128 * i, 2048, 128, std::vector<uint8_t>(2048 * 128, uint8_t(i % 4)), i + 1 < strips ? 2 : 100 });
    return testing_support::gif_file(2048, 2048, gif_colours, frames);
}

BlockPhoto all_strips()
{
    std::vector<std::vector<Rgb>> rows;
    for (int i = 0; i < strips; ++i)
        rows.push_back({ Rgb { gif_colours[i % 4].r, gif_colours[i % 4].g, gif_colours[i % 4].b } });
    return BlockPhoto(2048, 2048, rows);
}

Bytes as_bytes(const std::string& file) { return Bytes(file.begin(), file.end()); }

// A photo of the kinds read by gdk-pixbuf's loaders, one flat colour, with alpha.
testing_support::Pixbuf flat_pixbuf(int width, int height, Rgba colour)
{
    testing_support::Pixbuf pixbuf(gdk_pixbuf_new(GDK_COLORSPACE_RGB, TRUE, 8, width, height));
    gdk_pixbuf_fill(pixbuf.get(), guint32 { colour.r } << 24 | guint32 { colour.g } << 16 | guint32 { colour.b } << 8 | 0xFF);
    return pixbuf;
}

// A small PNG whose header claims width × height, its chunks whole.
Bytes png_claiming(int width, int height)
{
    Bytes png = as_bytes(testing_support::encode_pixbuf(flat_pixbuf(8, 8, { 9, 9, 9 }).get(), "png"));
    for (int i = 0; i < 4; ++i) {
        png[16 + i] = static_cast<uint8_t>(static_cast<uint32_t>(width) >> (24 - 8 * i));
        png[20 + i] = static_cast<uint8_t>(static_cast<uint32_t>(height) >> (24 - 8 * i));
    }
    return png;
}

// A small WebP whose canvas claims 16384 × 16384.
Bytes webp_claiming_16384_squared()
{
    std::string webp = testing_support::webp_bytes(flat_pixbuf(8, 8, { 9, 9, 9 }).get(), 1);
    webp.replace(webp.find("VP8X") + 8 + 4, 6, std::string("\xFF\x3F\x00\xFF\x3F\x00", 6));
    return as_bytes(webp);
}

std::vector<HostileFile> hostile_files()
{
    using namespace testing_support;
    return {
        { "ArithmeticJpegClaiming65500Squared",
          [](auto& path) { write_bytes(path, jpeg_with_size(jpeg_file(four_colour_pixels(16, 16), { .arithmetic = true }), 65500, 65500)); },
          white },
        { "ProgressiveJpeg16000SquaredOf190Scans", [](auto& path) { write_bytes(path, jpeg_with_size(many_scans, 16000, 16000)); }, white },
        { "ProgressiveJpeg4096SquaredOf190Scans", [](auto& path) { write_bytes(path, jpeg_with_size(many_scans, 4096, 4096)); }, white },
        { "ProgressiveJpeg6000SquaredCutShort",
          [](auto& path) {
              const Bytes progressive = jpeg_file(four_colour_pixels(16, 16), { .progressive = true });
              const Bytes claimed = jpeg_with_size(progressive, 6000, 6000);
              write_bytes(path, Bytes(claimed.begin(), claimed.begin() + claimed.size() / 2));
          },
          // Its data ends within the first blocks: the rest is libjpeg's grey.
          [] { return flat(6000, 6000, { 128, 128, 128 }); } },
        { "OneBitBmp8192Squared", [](auto& path) { write_bytes(path, black_bmp(8192, 8192)); }, white },
        { "OneBitBmp8192By4096", [](auto& path) { write_bytes(path, black_bmp(8192, 4096)); }, [] { return flat(8192, 4096, { 0, 0, 0 }); } },
        { "GifOf8192SquaredScreenAndOnePixel",
          [](auto& path) { write_bytes(path, gif_file(8192, 8192, gif_colours, { { 0, 0, 1, 1, { 0 }, 0 } })); }, white },
        { "PcxClaiming8192By4096WithoutBody",
          [](auto& path) { write_bytes(path, pcx_file(5, 8, 8192, 4096, 8192, {}, { { 9, 9, 9 } })); }, white },
        { "GibibyteOfNothingAfterJpegSignature", [](auto& path) { write_sparse(path, { 0xFF, 0xD8, 0xFF, 0xE0 }, uintmax_t { 1 } << 30); }, white },
        { "HundredMebibytesOfNothingAfterJpegSignature",
          [](auto& path) { write_sparse(path, { 0xFF, 0xD8, 0xFF, 0xE0 }, uintmax_t { 100 } << 20); }, white },
        { "HundredMegapixelPhoto", [](auto& path) { write_bytes(path, flat_jpeg(12000, 8400, { 40, 90, 160 })); },
          [] { return flat(12000, 8400, { 40, 90, 160 }); } },
        // The photo kinds of gdk-pixbuf's loaders: a header over the photo budget is refused
        // before any loader starts; a picture at the budget is decoded whole and reduced.
        { "PngClaiming65536SquaredWithoutBody", [](auto& path) { write_bytes(path, png_claiming(65536, 65536)); }, white },
        { "WebpCanvasClaiming16384Squared", [](auto& path) { write_bytes(path, webp_claiming_16384_squared()); }, white },
        { "PngOf8192SquaredWithAlpha",
          [](auto& path) { write_bytes(path, as_bytes(encode_pixbuf(flat_pixbuf(8192, 8192, { 40, 90, 160 }).get(), "png"))); },
          [] { return flat(8192, 8192, { 40, 90, 160 }); } },
    };
}

// Resident and peak resident memory of a process, in KiB, from /proc.
struct Memory {
    int64_t resident_kib = 0;
    int64_t peak_kib = 0;
};

Memory memory_of(pid_t pid)
{
    Memory memory;
    std::ifstream status("/proc/" + std::to_string(pid) + "/status");
    for (std::string line; std::getline(status, line);) {
        if (line.starts_with("VmRSS:"))
            memory.resident_kib = std::stoll(line.substr(6));
        else if (line.starts_with("VmHWM:"))
            memory.peak_kib = std::stoll(line.substr(6));
    }
    return memory;
}

// Starts the peak anew from what the process holds now.
void reset_peak(pid_t pid)
{
    std::ofstream("/proc/" + std::to_string(pid) + "/clear_refs") << "5";
}

// Whether the frame shows the first badge: every pixel of its picture but the key grey.
bool shows_first_badge(const RgbImage& frame)
{
    const BadgeToggle& badge = badge_toggles[0];
    const testing_support::ScreenImage& picture = badge_picture(badge);
    for (int y = 0; y < picture.height(); ++y)
        for (int x = 0; x < picture.width(); ++x)
            if (picture.at(x, y) != badge_key && frame.at(badge.badge_x + x, badge.badge_y + y) != picture.at(x, y))
                return false;
    return true;
}

class HostilePicture : public ComposerTest, public testing::WithParamInterface<HostileFile> {};

TEST_P(HostilePicture, ShowsWhatItHoldsAnswersAtOnceAndKeepsNoMemory)
{
    const HostileFile& hostile = GetParam();
    hostile.write(file("hostile"));
    const pid_t pid = app.process().pid();
    ASSERT_TRUE(app.window().wait_for_web_views());
    ASSERT_TRUE(app.window().wait_handled());
    reset_peak(pid);
    const Memory before = memory_of(pid);

    app.load_photo(file("hostile")); // returns as the dialog closes, on its Return
    const auto closed = std::chrono::steady_clock::now();
    // The first badge's toggle, clicked at once: the window has answered when the badge goes.
    app.click_toggle(0);
    ASSERT_TRUE(testing_support::wait_until([&] { return !shows_first_badge(app.frame_on_screen()); },
                                            testing_support::Milliseconds(20'000)));
    const auto answered = std::chrono::steady_clock::now();
    EXPECT_EQ("", app.wait_frame(hostile.shows().with_badges(BadgeSet(all_badges()).reset(0))));
    const auto shown = std::chrono::steady_clock::now();

    ASSERT_TRUE(app.window().wait_handled());
    const Memory after = memory_of(pid);
    auto ms = [&](auto until) { return std::chrono::duration_cast<std::chrono::milliseconds>(until - closed).count(); };
    const int64_t kept_kib = after.resident_kib - before.resident_kib;
    const int64_t peak_kib = after.peak_kib - before.resident_kib;
    RecordProperty("answer_ms", std::to_string(ms(answered)));
    RecordProperty("shown_ms", std::to_string(ms(shown)));
    RecordProperty("kept_kib", std::to_string(kept_kib));
    RecordProperty("peak_kib", std::to_string(peak_kib));
    std::cout << hostile.name << ": answered " << ms(answered) << " ms after the dialog closed, picture shown by "
              << ms(shown) << " ms; resident " << before.resident_kib / 1024 << " MiB before, " << kept_kib / 1024
              << " MiB kept, peak +" << peak_kib / 1024 << " MiB\n";
    if (memory_is_the_programs) {
        EXPECT_LE(kept_kib, max_kept_kib);
        EXPECT_LE(peak_kib, max_peak_kib);
    }
}

INSTANTIATE_TEST_SUITE_P(Files, HostilePicture, testing::ValuesIn(hostile_files()),
                         [](const auto& info) { return std::string(info.param.name); });

// Processor time the process has used so far, user and system, in clock ticks.
int64_t cpu_ticks(pid_t pid)
{
    std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
    std::string text((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    // Fields after the command name, which ends at the last ')': utime and stime are the
    // 12th and 13th of them.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::string field;
    int64_t utime = 0, stime = 0;
    for (int i = 1; i <= 13 && fields >> field; ++i) {
        if (i == 12)
            utime = std::stoll(field);
        if (i == 13)
            stime = std::stoll(field);
    }
    return utime + stime;
}

using LargeAnimation = ComposerTest;

// A large animation plays from frames reduced to the frame once: it shows whole, plays on,
// and what playing it costs is written to the output (cpu_percent).
TEST_F(LargeAnimation, PlaysFromFramesReducedOnce)
{
    write_bytes(file("strips.gif"), strips_gif());
    app.load_photo(file("strips.gif"));
    const FrameExpectation whole = FrameExpectation::stretched(all_strips(), 8).with_badges(all_badges());
    ASSERT_EQ("", app.wait_frame(whole));
    // It goes on to its first frames again.
    EXPECT_TRUE(testing_support::wait_until([&] { return !whole.mismatches(app.frame_on_screen()).empty(); },
                                            testing_support::Milliseconds(5'000), testing_support::Milliseconds(10)));

    const pid_t pid = app.process().pid();
    const int64_t ticks_before = cpu_ticks(pid);
    const auto start = std::chrono::steady_clock::now();
    testing_support::settle(testing_support::Milliseconds(5'000));
    const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    const double cpu_percent = 100.0 * double(cpu_ticks(pid) - ticks_before) / double(::sysconf(_SC_CLK_TCK)) / seconds;
    RecordProperty("cpu_percent", std::to_string(cpu_percent));
    std::cout << "animating 16 frames of 2048 × 2048: " << cpu_percent << " % of a core\n";
    EXPECT_TRUE(app.process().running());
}

}
}

/*
 * Draws the pictures and the page that the screenshot scenes feed the program, and saves what its
 * window shows. Each picture is a shading function from a point to a colour, built from ellipse
 * tests and linear blends. jpeg samples that function 16 times per pixel, averages the samples and
 * encodes the result. save_window_screenshot whitens the root window, waits for the program to
 * settle and writes a PNG into the folder taken from the environment.
 */
#include "tests/support/ScreenshotScenes.h"

#include "tests/support/Pixbufs.h"

#include <X11/Xlib.h>

#include <algorithm>
#include <cmath>
#include <cstdlib>
#include <stdexcept>

namespace testing_support {

namespace {

Rgb mix(Rgb a, Rgb b, double t)
{
    // Clamping lets callers pass ratios that run past either end, such as (py - near_ridge) / 200
    // deep in the photo's foreground.
    t = std::clamp(t, 0.0, 1.0);
    // Rounds to the nearest value: halfway from 0 to 255 gives lround(127.5) = 128.
    auto channel = [t](int from, int to) { return static_cast<std::uint8_t>(std::lround(from + (to - from) * t)); };
    return { channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue) };
}

bool in_ellipse(double x, double y, double cx, double cy, double rx, double ry)
{
    // A normalised ellipse test with the boundary included; the figure passes dx so that one test
    // draws a shape on both sides of x = 70.
    return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1.0;
}

// A picture of width × height whose colour at a point `shade` gives, each pixel the mean of
// 4 × 4 samples so that edges are smooth, as JPEG bytes.
std::string jpeg(int width, int height, const std::function<Rgb(double x, double y)>& shade)
{
    return encode_pixbuf(make_pixbuf(width, height,
                                     [&shade](int x, int y) {
                                         int red = 0, green = 0, blue = 0;
                                         for (int i = 0; i < 16; ++i) {
                                             // Samples sit at quarter offsets 0.125, 0.375, 0.625
                                             // and 0.875 in each direction; i = 6 samples (x +
                                             // 0.625, y + 0.375).
                                             const Rgb c = shade(x + (i % 4 + 0.5) / 4, y + (i / 4 + 0.5) / 4);
                                             red += c.red;
                                             green += c.green;
                                             blue += c.blue;
                                         }
                                         // Integer division truncates the mean, so 16 samples
                                         // summing to 4095 give 255.
                                         return Rgb { static_cast<std::uint8_t>(red / 16),
                                                      static_cast<std::uint8_t>(green / 16),
                                                      static_cast<std::uint8_t>(blue / 16) };
                                     })
                             .get(),
                         "jpeg", "92");
}

}

std::string screenshot_banner_page()
{
    // The outer block's rgb(255,244,230) background equals banner_ground, and its 360 × 200 size
    // is the cut-out the banner shows; keep them in step when changing either.
    return "<!DOCTYPE html><html><head><meta charset='utf-8'><title>魔梵门户</title></head>"
           "<body style='margin:0;background:#fff'>"
           "<div style='position:absolute;left:264px;top:360px;width:360px;height:200px;"
           "background:rgb(255,244,230);font-family:\"Noto Sans CJK SC\",sans-serif;color:#c0392b'>"
           "<div style='position:absolute;left:24px;top:34px;font-size:30px;font-weight:bold'>真人秀素材</div>"
           "<div style='position:absolute;left:24px;top:84px;font-size:17px;color:#555'>每日更新 · 免费下载</div>"
           "<div style='position:absolute;left:24px;top:130px;padding:6px 18px;border-radius:15px;"
           "background:#e67e22;color:#fff;font-size:15px'>立即进入 ›</div>"
           "<div style='position:absolute;left:236px;top:36px;width:96px;height:96px;border-radius:48px;"
           "background:#f5b041'></div>"
           "<div style='position:absolute;left:262px;top:62px;width:44px;height:44px;border-radius:22px;"
           "background:#fff5e6'></div>"
           "</div></body></html>";
}

std::string screenshot_figure_jpeg(Rgb shirt)
{
    const Rgb sky_top { 196, 226, 255 }, sky_bottom { 255, 236, 244 }, grass { 150, 205, 120 };
    const Rgb skin { 255, 219, 188 }, hair { 70, 44, 32 }, trousers { 58, 94, 170 };
    const Rgb shoe { 60, 40, 40 }, eye { 40, 30, 30 }, cheek { 255, 175, 175 }, mouth { 200, 70, 80 };
    // The tests run in order and the first match wins, so eyes, cheeks and mouth come before the
    // face, and hair stops at the line y = 48 + 0.2 dx to leave the forehead as skin.
    return jpeg(140, 226, [&](double x, double y) {
        const double dx = std::abs(x - 70);
        if (in_ellipse(dx, y, 10, 57, 2.6, 3.4))
            return eye;
        if (in_ellipse(dx, y, 15, 67, 4.5, 2.6))
            return cheek;
        if (in_ellipse(x, y, 70, 70, 6, 3) && y > 70)
            return mouth;
        if (in_ellipse(x, y, 70, 44, 27, 22) && y < 48 + dx * 0.2)
            return hair;
        if (in_ellipse(x, y, 70, 56, 23, 26))
            return skin;
        // Arms are ellipses centred 30 either side of the middle; below y = 138 they show as
        // hands.
        if (in_ellipse(dx, y, 30, 118, 7, 28))
            return y > 138 ? skin : shirt;
        // The torso widens by 0.1 per row, from 22 at y = 84 to 28.6 at y = 150, with a neck of
        // skin where dx < 8 above y = 90.
        if (y > 84 && y < 150 && dx < 22 + (y - 84) * 0.1)
            return y < 90 && dx < 8 ? skin : shirt;
        // dx > 2 leaves a two-pixel strip of sky between the legs.
        if (y >= 150 && y < 206 && dx < 23 && dx > 2)
            return trousers;
        if (in_ellipse(dx, y, 14, 209, 11, 5))
            return shoe;
        if (y >= 206)
            return grass;
        return mix(sky_top, sky_bottom, y / 206.0);
    });
}

std::string screenshot_photo_jpeg()
{
    const Rgb zenith { 40, 60, 130 }, horizon { 250, 160, 110 }, sun { 255, 230, 160 };
    const Rgb far_hill { 120, 90, 130 }, near_hill { 50, 70, 60 }, trunk { 30, 25, 25 }, crown { 25, 45, 35 };
    return jpeg(420, 678, [&](double px, double py) {
        const double far_ridge = 430 + 30 * std::sin(px / 70.0) + 12 * std::sin(px / 23.0);
        const double near_ridge = 500 + 40 * std::cos(px / 110.0 + 1.0);
        // The tree is tested first so it stands in front of both ridges; the trunk runs from y =
        // 340, inside the crown's lower half, down to 520.
        if (in_ellipse(px, py, 300, 300, 70, 62) || (px > 292 && px < 304 && py > 340 && py < 520))
            return px > 292 && px < 304 && py > 340 ? trunk : crown;
        if (py > near_ridge)
            return mix(near_hill, Rgb { 20, 30, 25 }, (py - near_ridge) / 200.0);
        if (py > far_ridge)
            return mix(far_hill, near_hill, (py - far_ridge) / 120.0);
        // The sun disc of radius 46 is tested after the ridges, so they hide it wherever they rise
        // above it; the sky around it takes half the sun colour at the disc's edge, fading to none
        // 186 pixels from the centre.
        const double to_sun = std::hypot(px - 130, py - 395);
        if (to_sun < 46)
            return sun;
        // The power of 1.6 keeps the upper sky near zenith longer: at y = 220 the blend is about
        // 0.33 rather than 0.5.
        const Rgb air = mix(zenith, horizon, std::pow(py / 440.0, 1.6));
        return mix(air, sun, std::max(0.0, 1.0 - (to_sun - 46) / 140.0) * 0.5);
    });
}

std::filesystem::path screenshots_folder()
{
    const char* folder = std::getenv("MORVANTA_SCREENSHOTS_DIR");
    // An empty value counts as unset.
    if (!folder || !*folder)
        throw std::runtime_error("MORVANTA_SCREENSHOTS_DIR names no folder; run scripts/screenshots");
    return folder;
}

void save_window_screenshot(ProgramWindow& program, const std::string& name)
{
    Display* display = program.display().get();
    // Painting the root white before waiting means the grab sees white, not whatever the root
    // showed before, in the corners outside the rounded window.
    XSetWindowBackground(display, program.display().root(), WhitePixel(display, DefaultScreen(display)));
    XClearWindow(display, program.display().root());
    if (!program.wait_handled())
        throw std::runtime_error("the program did not settle before " + name);
    program.grab().save_png(screenshots_folder() / name);
}

}

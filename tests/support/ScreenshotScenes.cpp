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
    t = std::clamp(t, 0.0, 1.0);
    auto channel = [t](int from, int to) { return static_cast<std::uint8_t>(std::lround(from + (to - from) * t)); };
    return { channel(a.red, b.red), channel(a.green, b.green), channel(a.blue, b.blue) };
}

bool in_ellipse(double x, double y, double cx, double cy, double rx, double ry)
{
    return (x - cx) * (x - cx) / (rx * rx) + (y - cy) * (y - cy) / (ry * ry) <= 1.0;
}

std::string jpeg(int width, int height, const std::function<Rgb(int, int)>& pixel)
{
    return encode_pixbuf(make_pixbuf(width, height, pixel).get(), "jpeg", "92");
}

}

std::string screenshot_banner_page()
{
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
    const Rgb sky_top { 196, 226, 255 }, sky_bottom { 255, 236, 244 };
    const Rgb skin { 255, 219, 188 }, hair { 70, 44, 32 }, trousers { 58, 94, 170 };
    const Rgb shoe { 60, 40, 40 }, eye { 40, 30, 30 }, cheek { 255, 170, 170 };
    return jpeg(140, 226, [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        if (in_ellipse(px, py, 59, 56, 2.5, 3.2) || in_ellipse(px, py, 81, 56, 2.5, 3.2))
            return eye;
        if (in_ellipse(px, py, 54, 67, 5, 3) || in_ellipse(px, py, 86, 67, 5, 3))
            return cheek;
        if (in_ellipse(px, py, 70, 55, 24, 27))
            return py < 42 || (py < 50 && std::abs(px - 70) > 17) ? hair : skin;
        if (in_ellipse(px, py, 70, 46, 27, 22) && py < 50)
            return hair;
        if (px > 64 && px < 76 && py >= 80 && py < 90)
            return skin;
        if (py >= 88 && py < 150 && std::abs(px - 70) < 26 + (py - 88) * 0.12)
            return shirt;
        if (py >= 92 && py < 140 && std::abs(px - 70) >= 26 && std::abs(px - 70) < 36 - (py - 92) * 0.05)
            return py > 128 ? skin : shirt;
        if (py >= 150 && py < 206 && std::abs(px - 70) < 24 && std::abs(px - 70) > 2)
            return trousers;
        if (py >= 206 && py < 214 && std::abs(px - 70) > 4 && std::abs(px - 70) < 28)
            return shoe;
        if (py >= 214)
            return Rgb { 150, 205, 120 };
        return mix(sky_top, sky_bottom, py / 214.0);
    });
}

std::string screenshot_photo_jpeg()
{
    const Rgb zenith { 40, 60, 130 }, horizon { 250, 160, 110 }, sun { 255, 230, 160 };
    const Rgb far_hill { 120, 90, 130 }, near_hill { 50, 70, 60 }, trunk { 30, 25, 25 }, crown { 25, 45, 35 };
    return jpeg(420, 678, [&](int x, int y) {
        const double px = x + 0.5, py = y + 0.5;
        const double far_ridge = 430 + 30 * std::sin(px / 70.0) + 12 * std::sin(px / 23.0);
        const double near_ridge = 500 + 40 * std::cos(px / 110.0 + 1.0);
        if (in_ellipse(px, py, 300, 300, 70, 62) || (px > 292 && px < 304 && py > 340 && py < 520))
            return px > 292 && px < 304 && py > 340 ? trunk : crown;
        if (py > near_ridge)
            return mix(near_hill, Rgb { 20, 30, 25 }, (py - near_ridge) / 200.0);
        if (py > far_ridge)
            return mix(far_hill, near_hill, (py - far_ridge) / 120.0);
        const double to_sun = std::hypot(px - 130, py - 395);
        if (to_sun < 46)
            return sun;
        const Rgb air = mix(zenith, horizon, std::pow(py / 440.0, 1.6));
        return mix(air, sun, std::max(0.0, 1.0 - (to_sun - 46) / 140.0) * 0.5);
    });
}

std::filesystem::path screenshots_folder()
{
    const char* folder = std::getenv("MORVANTA_SCREENSHOTS_DIR");
    if (!folder || !*folder)
        throw std::runtime_error("MORVANTA_SCREENSHOTS_DIR names no folder; run scripts/screenshots");
    return folder;
}

void save_window_screenshot(const XDisplay& display, const WindowGeometry& window, const std::string& name)
{
    Display* dpy = display.get();
    XSetWindowBackground(dpy, display.root(), WhitePixel(dpy, DefaultScreen(dpy)));
    XClearWindow(dpy, display.root());
    display.sync();
    settle(std::chrono::milliseconds(200));
    grab(display, window).save_png(screenshots_folder() / name);
}

}

/*
 * Reads the window's section state from grabbed pixels and checks its rounded outline.
 * read_section_look reads, for each of the three sections, the plate picture through read_plate,
 * then the label colour through read_label against that same plate picture, and finally the page
 * through read_page. wait_for_look and select_and_wait_for_look repeat that reading until it
 * equals SectionLook::selected. label_text_point picks a click target on a label's ink.
 * outline_faults walks the ring outside the window, its edge rows and columns and its corner
 * squares, and uses corner_cuts to decide which pixels must show what lies behind.
 */
#include "tests/e2e/main_window/WindowLook.h"

#include "tests/support/LayoutPictures.h"

#include <algorithm>
#include <cmath>
#include <sstream>

namespace main_window {

using testing_support::layout_picture;
using testing_support::read_plate;
using testing_support::Milliseconds;
using testing_support::plate_picture;
using testing_support::Point;
using testing_support::ProgramWindow;
using testing_support::Rgb;
using testing_support::ScreenImage;

namespace {

// These are the only two colours a label is tested against; read_label decides which blend line
// the ink follows.
constexpr Rgb grey_ink { 128, 128, 128 };
constexpr Rgb blue_ink { 5, 123, 195 };

// Signed per-channel differences, so colour offsets can be projected onto one another.
struct Channels {
    double r, g, b;
};

Channels minus(Rgb a, Rgb b)
{
    return { double(a.red) - b.red, double(a.green) - b.green, double(a.blue) - b.blue };
}

double dot(Channels a, Channels b)
{
    return a.r * b.r + a.g * b.g + a.b * b.b;
}

// Text is drawn smoothed, so a pixel of it is the background blended with the text colour.
// For each pixel that differs clearly from the plate beneath, measure how far it lies from
// the blend line of each candidate colour; the colour whose line the ink follows is the
// label's colour.
LabelInk read_label(const ScreenImage& window, int section, PlateLook plate)
{
    // Without a recognised plate picture there is no background to subtract, so the colour cannot
    // be read.
    if (plate == PlateLook::Neither)
        return LabelInk::Unclear;
    const ScreenImage& beneath = plate_picture(plate);
    const Area label = places::labels[section];
    const Area on = places::plates[section];
    const std::array<Rgb, 2> candidates { grey_ink, blue_ink };
    std::array<double, 2> distance { 0, 0 };
    int ink = 0;
    for (int y = label.y; y < label.y + label.height; ++y) {
        for (int x = label.x; x < label.x + label.width; ++x) {
            // The plate picture starts at the plate's origin, so window coordinates are shifted by
            // the plate's place.
            const Rgb background = beneath.at(x - on.x, y - on.y);
            const Channels d = minus(window.at(x, y), background);
            // A pixel within a distance of 40 of the background counts as bare plate, not ink;
            // comparing squares avoids a square root.
            if (dot(d, d) < 40.0 * 40.0)
                continue;
            ++ink;
            for (size_t i = 0; i < candidates.size(); ++i) {
                const Channels v = minus(candidates[i], background);
                // a is where the pixel lies on the segment from background (0) to pure ink (1),
                // clamped so pixels beyond either end are measured from that end; a pixel exactly
                // halfway to grey gives a = 0.5 and adds nothing to grey's distance.
                const double a = std::clamp(dot(d, v) / dot(v, v), 0.0, 1.0);
                const Channels off { d.r - a * v.r, d.g - a * v.g, d.b - a * v.b };
                distance[i] += std::sqrt(dot(off, off));
            }
        }
    }
    // A label's text of four or five characters leaves far more ink than this.
    if (ink < 20)
        return LabelInk::None;
    // On equal distances blue is chosen.
    const size_t best = distance[0] < distance[1] ? 0 : 1;
    // Ink that follows neither line is some other colour or a mixture.
    if (distance[best] / ink > 12.0)
        return LabelInk::Unclear;
    return best == 0 ? LabelInk::Grey : LabelInk::Blue;
}

std::optional<int> read_page(const ScreenImage& window)
{
    // One control of each page, shown in its normal picture whenever the page is up.
    const std::array<std::pair<Area, const char*>, 3> own { {
        { places::composer_save, "save_normal.bmp" },
        { places::query_button, "query_normal.bmp" },
        { places::boys_button, "boys_normal.bmp" },
    } };
    std::optional<int> page;
    for (int p = 0; p < 3; ++p) {
        // Only an exact match counts: a single differing pixel rules the page out.
        if (differing_pixels(window, own[p].first, layout_picture(own[p].second)) != 0)
            continue;
        // A second matching page makes the reading ambiguous, which is reported the same way as no
        // page at all.
        if (page)
            return std::nullopt;
        page = p;
    }
    return page;
}

const char* name(PlateLook look)
{
    switch (look) {
    case PlateLook::Normal:
        return "normal";
    case PlateLook::Checked:
        return "checked";
    default:
        return "neither picture";
    }
}

const char* name(LabelInk ink)
{
    switch (ink) {
    case LabelInk::Grey:
        return "grey";
    case LabelInk::Blue:
        return "blue";
    case LabelInk::None:
        return "no text";
    default:
        return "unclear colour";
    }
}

}

SectionLook SectionLook::selected(int section)
{
    SectionLook look;
    for (int s = 0; s < 3; ++s) {
        look.plates[s] = s == section ? PlateLook::Checked : PlateLook::Normal;
        look.labels[s] = s == section ? LabelInk::Grey : LabelInk::Blue;
    }
    look.page = section;
    return look;
}

bool SectionLook::drawn() const
{
    // A Neither plate is not yet painted in either of its pictures.
    return std::none_of(plates.begin(), plates.end(), [](PlateLook p) { return p == PlateLook::Neither; });
}

std::ostream& operator<<(std::ostream& out, const SectionLook& look)
{
    out << "{ plates:";
    for (PlateLook p : look.plates)
        out << ' ' << name(p);
    out << "; labels:";
    for (LabelInk l : look.labels)
        out << ' ' << name(l);
    out << "; page: ";
    if (look.page)
        out << *look.page;
    else
        out << "none or several";
    return out << " }";
}

SectionLook read_section_look(const ScreenImage& window)
{
    SectionLook look;
    for (int s = 0; s < 3; ++s) {
        // Each label is read against the picture its own plate shows, so its plate must be read
        // first.
        look.plates[s] = read_plate(window, s);
        look.labels[s] = read_label(window, s, look.plates[s]);
    }
    look.page = read_page(window);
    return look;
}

SectionLook wait_for_look(const ProgramWindow& program, const SectionLook& expected, Milliseconds timeout)
{
    SectionLook look;
    program.wait_for_pixels(
        [&](const ScreenImage& window) {
            look = read_section_look(window);
            // look keeps the last reading even when the wait runs out, so callers can print what
            // was actually seen.
            return look == expected;
        },
        timeout);
    return look;
}

bool select_and_wait_for_look(ProgramWindow& program, int section)
{
    const SectionLook selected = SectionLook::selected(section);
    // When the driver fails to select, no wait happens and the result is false.
    return program.select_section(section) && wait_for_look(program, selected) == selected;
}

Point label_text_point(const ScreenImage& window, int section)
{
    // The pixel that differs most from the plate beneath, nearest the label's middle.
    const Area label = places::labels[section];
    const Area on = places::plates[section];
    const ScreenImage& beneath = plate_picture(read_plate(window, section));
    Point best = label.centre();
    double best_score = -1;
    // A two-pixel margin inside the label keeps the chosen point off its edges.
    for (int y = label.y + 2; y < label.y + label.height - 2; ++y) {
        for (int x = label.x + 2; x < label.x + label.width - 2; ++x) {
            const Channels d = minus(window.at(x, y), beneath.at(x - on.x, y - on.y));
            const double away = std::hypot(x - label.centre().x, y - label.centre().y);
            // Each pixel of distance from the centre costs 100 in squared colour difference, so
            // strong ink near the middle beats slightly stronger ink far out; with best_score
            // starting at −1, the centre is returned when no pixel scores higher.
            const double score = dot(d, d) - 100.0 * away;
            if (score > best_score) {
                best_score = score;
                best = { x, y };
            }
        }
    }
    return best;
}

bool corner_cuts(int x, int y)
{
    // Mirror into the top-left corner; the ellipse's centre lies at (4.5, 4.5) there.
    const double r = corner_size / 2.0;
    // Mirroring through width − 1 − x and height − 1 − y maps each corner onto the top-left one.
    const int cx = std::min(x, places::width - 1 - x);
    const int cy = std::min(y, places::height - 1 - y);
    if (cx >= r || cy >= r)
        return false;
    // Pixel centres sit at +0.5, scaled by the radius 4.5: at (0, 0) dx = dy = −0.889, the sum
    // 1.58 exceeds 1 and the pixel is cut; at (2, 0) the sum is 0.198 + 0.790 = 0.988, so it is
    // kept.
    const double dx = (cx + 0.5 - r) / r;
    const double dy = (cy + 0.5 - r) / r;
    return dx * dx + dy * dy > 1.0;
}

std::vector<std::string> outline_faults(const ScreenImage& around, Rgb behind, Outline what)
{
    std::vector<std::string> faults;
    auto check = [&](int x, int y, bool shows_behind) {
        // In Cut mode only the pixels that must show what lies behind are checked.
        if (!shows_behind && what == Outline::Cut)
            return;
        // around has one extra pixel on every side, so window coordinates are shifted by one.
        const Rgb seen = around.at(x + 1, y + 1);
        if ((seen == behind) != shows_behind) {
            std::ostringstream line;
            line << "(" << x << ", " << y << ") shows " << seen << ", expected "
                 << (shows_behind ? "what lies behind" : "the window");
            faults.push_back(line.str());
        }
    };
    const int w = places::width;
    const int h = places::height;
    // The ring just outside the window: whole rows above and below, including the outer corner
    // pixels at −1 and w.
    for (int x = -1; x <= w; ++x) {
        check(x, -1, true);
        check(x, h, true);
    }
    for (int y = 0; y < h; ++y) {
        check(-1, y, true);
        check(w, y, true);
    }
    // The window's first and last rows and columns, and the whole of each corner square.
    for (int x = 0; x < w; ++x) {
        check(x, 0, corner_cuts(x, 0));
        check(x, h - 1, corner_cuts(x, h - 1));
    }
    for (int y = 1; y < h - 1; ++y) {
        check(0, y, corner_cuts(0, y));
        check(w - 1, y, corner_cuts(w - 1, y));
    }
    // Starting at 1 leaves out the edge rows and columns, which the loops above already checked.
    for (int y = 1; y < corner_size; ++y) {
        for (int x = 1; x < corner_size; ++x) {
            check(x, y, corner_cuts(x, y));
            check(w - 1 - x, y, corner_cuts(w - 1 - x, y));
            check(x, h - 1 - y, corner_cuts(x, h - 1 - y));
            check(w - 1 - x, h - 1 - y, corner_cuts(w - 1 - x, h - 1 - y));
        }
    }
    return faults;
}

}

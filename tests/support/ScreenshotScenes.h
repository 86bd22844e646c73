#pragma once

#include "tests/support/ProgramWindow.h"
#include "tests/support/ScreenImage.h"

#include <filesystem>
#include <string>

// What scripts/screenshots shows the program: pictures and a page drawn here, so the README's
// pictures need no outside artwork. The scenes are tests named Screenshot.*, left out of the
// suite and run by that script only.
namespace testing_support {

// The portal page, laid out so that the banner's 360 × 200 cut-out shows a promotion on
// `banner_ground`.
std::string screenshot_banner_page();
inline constexpr Rgb banner_ground { 255, 244, 230 };

// A QQ Show figure in a shirt of `shirt`, 140 × 226, as the image service serves it (JPEG).
std::string screenshot_figure_jpeg(Rgb shirt);

// A photo for the composer: a landscape with a tree at dusk, 420 × 678 (JPEG bytes).
std::string screenshot_photo_jpeg();

// The folder the scenes write to ($MORVANTA_SCREENSHOTS_DIR); throws when it is not set.
std::filesystem::path screenshots_folder();

// Once the program has handled all input and the pointer rests on the bare title band, what
// the screen shows of its window, written as `name` (PNG) into the folder. The screen around
// the window's rounded corners is painted white first, like a page behind it.
void save_window_screenshot(ProgramWindow& program, const std::string& name);

}

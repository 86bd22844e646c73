#pragma once

#include "tests/e2e/composer/RgbImage.h"

#include <filesystem>
#include <optional>
#include <vector>

namespace composer_e2e {

// A photo of flat colour blocks: rows × columns blocks of equal size filling width × height.
// Smooth scaling keeps a block's colour away from its edges, so what the frame shows of it
// stretched is predictable there.
class BlockPhoto {
public:
    // blocks[row][column]; every row has the same number of columns.
    BlockPhoto(int width, int height, std::vector<std::vector<Rgb>> blocks);

    int width() const { return m_width; }
    int height() const { return m_height; }
    Rgb at(int x, int y) const;
    RgbImage image() const;

    // The colour that frame pixel (x, y) shows when the photo is stretched over a frame of
    // frame_width × frame_height; nothing within `margin` frame pixels of a block edge, where
    // smoothing mixes neighbouring blocks.
    std::optional<Rgb> stretched_at(int x, int y, int frame_width, int frame_height, double margin = 1.5) const;

private:
    // The block column and row of a pixel; pixels outside count as the nearest edge's.
    int column_of(int x) const;
    int row_of(int y) const;

    int m_width;
    int m_height;
    std::vector<std::vector<Rgb>> m_blocks;
};

// columns × rows blocks, each of a different colour, none of them white.
BlockPhoto colour_blocks(int width, int height, int columns, int rows);

// 140 × 226 pixels that all differ from one another, so any pixel shown in the wrong place,
// or a row in the wrong order, shows.
RgbImage gradient_photo();

// Writers of photo files for the program to load.
void write_bmp24(const std::filesystem::path& path, const RgbImage& image);
// Quality 95 with blocks on 16-pixel boundaries keeps flat blocks within a few levels.
void write_jpeg(const std::filesystem::path& path, const BlockPhoto& photo);

}

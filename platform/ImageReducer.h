#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <vector>

namespace platform {

// A picture is kept at up to this many times its box's size in each direction: the paint
// that stretches it into the box then smooths it as well as it would the full picture.
inline constexpr int kept_per_box_length = 2;

// The size a picture is kept at: never more than kept_per_box_length times the box it is
// shown in, in either direction, and never enlarged. A non-positive box dimension keeps
// that one in full.
int reduced_length(int source, int box);

// Reduces a picture to reduced_length() in each direction while its rows arrive one by
// one, top-down, so that a large picture never has to be held whole. Each output pixel
// is the alpha-weighted mean of the source pixels that fall on it (wholly transparent
// ones keep their plain mean colour); where more than 4 × 4 fall on it, of an evenly
// spread 4 × 4 or more of them, so that the work stays near the box's size however large
// the source. Holds one output row of sums besides the output.
class ImageReducer {
public:
    ImageReducer(int source_width, int source_height, int box_width, int box_height);

    // Whether the next row is looked at; when not, its caller may hand add_row() any
    // bytes instead of converting it.
    bool takes_next_row() const;
    // One source row of straight RGBA, source_width pixels.
    void add_row(const uint8_t* rgba);
    // The reduced picture; rows not added by then stay transparent.
    Image finish();

private:
    void flush_row();

    int m_source_height;
    bool m_unchanged { false }; // the picture fits the box: rows are copied as they are
    int m_rows_added { 0 };
    int m_pending_row { 0 };
    int m_row_step { 1 };
    struct SampledColumn {
        int source_x;
        int column;
    };
    std::vector<SampledColumn> m_sampled_columns;
    std::vector<uint64_t> m_sums; // one output row of sums
    Image m_image;
};

// A picture decoded whole, reduced the same way.
Image reduce_image(Image image, int box_width, int box_height);

}

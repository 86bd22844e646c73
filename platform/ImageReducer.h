#pragma once

#include "platform/Image.h"

#include <cstdint>
#include <vector>

namespace platform {

// The size a picture is kept at: never larger than the box it is shown in, in either
// direction, and never enlarged. A non-positive box dimension keeps that one in full.
int reduced_length(int source, int box);

// Reduces a picture to reduced_length() in each direction while its rows arrive one by
// one, top-down, so that a large picture never has to be held whole. Each output pixel
// is the alpha-weighted mean of the source pixels that fall on it (wholly transparent
// ones keep their plain mean colour). Holds one output row of sums besides the output.
class ImageReducer {
public:
    ImageReducer(int source_width, int source_height, int box_width, int box_height);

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
    std::vector<int> m_column_of; // output column of each source column
    std::vector<uint64_t> m_sums; // one output row of sums
    Image m_image;
};

// A picture decoded whole, reduced the same way.
Image reduce_image(Image image, int box_width, int box_height);

}

/*
 * Shrinks a picture whose rows arrive one at a time, top-down, without ever holding it whole. The
 * constructor fixes the output size, which source rows are taken and which source columns are
 * sampled. add_row adds each sampled pixel into one output row of sums and calls flush_row when a
 * source row lands on a new output row. finish writes the last pending row and hands over the
 * image. A picture that already fits its box is copied row by row instead. Calls go constructor,
 * then add_row once per source row, then finish once.
 */
#include "platform/ImageReducer.h"

#include <algorithm>

namespace platform {

namespace {

// Per output pixel: r·a, g·a, b·a, a, count, and r, g, b for pixels that are wholly
// transparent, whose colour is kept as it was.
constexpr int sums_per_pixel = 8;

// Source pixels averaged into one output pixel, in each direction, at most: more would add
// work in proportion to the source's size and nothing that shows. Beyond it, evenly spread
// source rows and columns stand for the others.
constexpr int samples_per_pixel = 4;

// Example: a 4000-row source reduced to 100 rows gives 4000 / 400 = 10, so every tenth row is
// taken; 300 rows reduced to 200 gives 0, raised to 1.
int sampling_step(int source, int reduced)
{
    return std::max(1, source / (reduced * samples_per_pixel));
}

}

int reduced_length(int source, int box)
{
    // The product is widened so a huge box cannot overflow; e.g. source 1000 in box 300 keeps
    // min(1000, 600) = 600, and box 0 keeps 1000.
    return box > 0 ? std::min<int64_t>(source, int64_t { box } * kept_per_box_length) : source;
}

ImageReducer::ImageReducer(int source_width, int source_height, int box_width, int box_height)
    : m_source_height(source_height)
{
    m_image.width = reduced_length(source_width, box_width);
    m_image.height = reduced_length(source_height, box_height);
    m_image.rgba.assign(static_cast<size_t>(m_image.width) * m_image.height * 4, 0);
    m_unchanged = m_image.width == source_width && m_image.height == source_height;
    if (m_unchanged)
        return;
    m_row_step = sampling_step(source_height, m_image.height);
    const int column_step = sampling_step(source_width, m_image.width);
    for (int x = 0; x < source_width; x += column_step)
        m_sampled_columns.push_back({ x, static_cast<int>(int64_t { x } * m_image.width / source_width) });
    m_sums.assign(static_cast<size_t>(m_image.width) * sums_per_pixel, 0);
}

bool ImageReducer::takes_next_row() const
{
    // Rows past the source height are never taken, so extra add_row calls write nothing.
    return m_rows_added < m_source_height && m_rows_added % m_row_step == 0;
}

void ImageReducer::add_row(const uint8_t* rgba)
{
    if (!takes_next_row()) {
        // Skipped rows are still counted so the step stays aligned with the source row number.
        m_rows_added = std::min(m_rows_added + 1, m_source_height);
        return;
    }
    if (m_unchanged) {
        const size_t stride = static_cast<size_t>(m_image.width) * 4;
        std::copy_n(rgba, stride, m_image.rgba.data() + m_rows_added++ * stride);
        return;
    }
    // Output rows grow with source rows, so a change of row means the pending one is complete;
    // e.g. 1000 → 600 maps y = 1 to 0 and y = 2 to 1.
    const int row = static_cast<int>(int64_t { m_rows_added } * m_image.height / m_source_height);
    if (row != m_pending_row) {
        flush_row();
        m_pending_row = row;
    }
    for (auto [x, column] : m_sampled_columns) {
        uint64_t* sum = &m_sums[static_cast<size_t>(column) * sums_per_pixel];
        const uint8_t* pixel = rgba + static_cast<size_t>(x) * 4;
        const uint64_t alpha = pixel[3];
        sum[0] += pixel[0] * alpha;
        sum[1] += pixel[1] * alpha;
        sum[2] += pixel[2] * alpha;
        sum[3] += alpha;
        sum[4] += 1;
        sum[5] += pixel[0];
        sum[6] += pixel[1];
        sum[7] += pixel[2];
    }
    ++m_rows_added;
}

void ImageReducer::flush_row()
{
    uint8_t* out = m_image.rgba.data() + static_cast<size_t>(m_pending_row) * m_image.width * 4;
    for (size_t x = 0; x < static_cast<size_t>(m_image.width); ++x, out += 4) {
        uint64_t* sum = &m_sums[x * sums_per_pixel];
        const uint64_t alpha = sum[3], count = sum[4];
        // Example: opaque red plus a wholly transparent pixel gives red 65025 / 255 = 255 and
        // alpha (255 + 1) / 2 = 128.
        if (count > 0 && alpha > 0) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>((sum[c] + alpha / 2) / alpha);
            out[3] = static_cast<uint8_t>((alpha + count / 2) / count);
        } else if (count > 0) {
            for (int c = 0; c < 3; ++c)
                out[c] = static_cast<uint8_t>((sum[5 + c] + count / 2) / count);
        }
        // Cleared so the next output row starts from zero.
        std::fill_n(sum, sums_per_pixel, 0);
    }
}

Image ImageReducer::finish()
{
    // An unchanged picture keeps no sums, so there is nothing to flush.
    if (m_rows_added > 0 && !m_unchanged)
        flush_row();
    m_rows_added = m_source_height; // nothing more is taken
    return std::move(m_image);
}

Image reduce_image(Image image, int box_width, int box_height)
{
    // Returns the picture as it is, without building a reducer.
    if (reduced_length(image.width, box_width) == image.width && reduced_length(image.height, box_height) == image.height)
        return image;
    ImageReducer reducer(image.width, image.height, box_width, box_height);
    for (int y = 0; y < image.height; ++y)
        reducer.add_row(image.rgba.data() + static_cast<size_t>(y) * image.width * 4);
    return reducer.finish();
}

}

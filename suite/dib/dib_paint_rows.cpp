#include "dib_paint_rows.h"

#include <algorithm>
#include <atomic>
#include <cstdint>
#include <optional>

#include "platform/core/work_pool.h"
#include "platform/gdi/dib_decode.h"
#include "platform/gdi/dib_format.h"
#include "platform/gdi/dib_rows.h"

namespace dib_paint {

namespace {

constexpr unsigned kScanLineMask = 0xFFFF;  // the classic call's line count is 16 bits
// A draw that writes more than this goes past the caches, as the platform's
// own draw does: the target would only push out what the caches hold.
constexpr std::size_t kStreamBytes = std::size_t{8} << 20;
// Each thread takes the next band left until none is, so a thread that the
// system holds back leaves its rows to the others. One band a thread made
// the draw of a 4096 x 4096 picture wait for the slowest: 0.7 ms, where
// eight a thread take 0.3 to 0.4 ms (bench_dib, on a busy machine).
constexpr unsigned kBandsPerThread = 8;

struct Plan {
    Surface* target;
    dib::RowDecoder* decoder;
    CPoint at;            // device position of the top left pixel
    CRect src;            // as shown, inside the picture
    std::int32_t height;  // the picture's
    bool topDown, stream;
};

// Shown rows [k0, k1) of the source rectangle, in the stored rows' order.
void DrawBand(const Plan& p, int k0, int k1) {
    const int width = p.src.Width();
    for (int i = 0; i < k1 - k0; ++i) {
        const int k = p.topDown ? k0 + i : k1 - 1 - i;
        const int shown = p.src.top + k;
        const std::int64_t stored = p.topDown ? shown : p.height - 1 - shown;
        p.decoder->DecodeRow(stored, p.src.left, width, p.target->Row(p.at.y + k) + p.at.x, p.stream);
    }
}

void DrawBands(const Plan& p) {
    const auto rows = static_cast<std::size_t>(p.src.Height());
    const std::size_t written = rows * static_cast<std::size_t>(p.src.Width()) * sizeof(Pixel);
    const unsigned parts = work::PartsFor(written, rows);
    const auto bands =
        static_cast<unsigned>(std::min<std::size_t>(rows, parts > 1 ? parts * kBandsPerThread : 1));
    auto first = [&](unsigned band) { return static_cast<int>(work::PartBegin(rows, bands, band)); };
    std::atomic<unsigned> next{0};
    work::RunParts(parts, [&](unsigned) {
        for (unsigned b; (b = next.fetch_add(1, std::memory_order_relaxed)) < bands;)
            DrawBand(p, first(b), first(b + 1));
        if (p.stream) dib::EndStreamedRows();  // the fence orders this thread's own stores
    });
}

// Whether `r` moved by (dx, dy) lies inside `outer`; in 64 bits, as a
// caller's rectangle and the viewport's origin may add up past 32.
bool Inside(const CRect& r, std::int64_t dx, std::int64_t dy, const CRect& outer) {
    return r.left + dx >= outer.left && r.top + dy >= outer.top && r.right + dx <= outer.right &&
           r.bottom + dy <= outer.bottom;
}

}  // namespace

int DrawPlainRows(CDC* dc, const CRect& dest, const CRect& src, const void* block, std::size_t bytes) {
    Surface* target = dc->GetSurface();
    if (!target || target->IsMonochrome() || src.Width() <= 0 || src.Height() <= 0) return kNotPlain;
    const std::optional<dib::Format> f = dib::ParseDibHeader(block, bytes);
    if (!f || f->compression == BI_RLE8 || f->compression == BI_RLE4) return kNotPlain;
    if (!Inside(src, 0, 0, CRect{0, 0, f->width, f->height})) return kNotPlain;
    const CPoint origin = dc->GetViewportOrg();
    const std::int64_t x = std::int64_t{dest.left} + origin.x, y = std::int64_t{dest.top} + origin.y;
    if (!Inside(src, x - src.left, y - src.top, dc->GetDeviceClip())) return kNotPlain;

    const auto* dib = static_cast<const std::uint8_t*>(block);
    dib::RowDecoder decoder(*f, dib, dib + f->bitsOffset, bytes - f->bitsOffset, 0,
                            static_cast<unsigned>(f->height) & kScanLineMask);
    // Stored rows past the bits the block holds would be cut: the general path's work.
    const std::int64_t lastStored = f->topDown ? src.bottom - 1 : f->height - 1 - src.top;
    if (decoder.RowBegin() != 0 || lastStored >= decoder.RowEnd()) return kNotPlain;

    const std::size_t written =
        static_cast<std::size_t>(src.Width()) * static_cast<std::size_t>(src.Height()) * sizeof(Pixel);
    const Plan plan{target,
                    &decoder,
                    CPoint{static_cast<int>(x), static_cast<int>(y)},
                    src,
                    f->height,
                    f->topDown,
                    written >= kStreamBytes};
    DrawBands(plan);
    return static_cast<int>(decoder.RowEnd() - decoder.RowBegin());
}

}  // namespace dib_paint

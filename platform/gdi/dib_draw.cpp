// Packed DIBs onto device contexts. Both calls clip once: every destination
// column and row is mapped to its source column and stored row, the maps
// are cut to the device clip and to what the picture holds, and the loops
// that follow need no bounds checks.
#include "dib_draw.h"

#include <algorithm>
#include <cstdint>
#include <optional>
#include <vector>

#include "dc.h"
#include "dib_decode.h"
#include "dib_format.h"
#include "platform/core/work_pool.h"

namespace {

constexpr Pixel kBlack = PixelFromRgb(0, 0, 0);
constexpr Pixel kWhite = PixelFromRgb(255, 255, 255);

// Destination pixels [begin, begin + source.size()) on one axis and the
// source coordinate each one shows.
struct AxisMap {
    std::int64_t begin = 0;
    std::vector<std::int64_t> source;
};

// Source coordinate of destination index i: base + step * k, where k is
// the nearest-pixel index into the source length (mirrored if asked).
struct AxisSpec {
    std::int64_t dest = 0;
    std::int64_t destLength = 0;
    std::int64_t sourceLength = 0;
    bool mirror = false;
    std::int64_t base = 0;
    std::int64_t step = 1;
    std::int64_t validBegin = 0;  // source coordinates the picture holds
    std::int64_t validEnd = 0;
};

AxisMap MapAxis(const AxisSpec& a, std::int64_t clipBegin, std::int64_t clipEnd) {
    AxisMap map;
    const std::int64_t i0 = std::max<std::int64_t>(0, clipBegin - a.dest);
    const std::int64_t i1 = std::min(a.destLength, clipEnd - a.dest);
    if (i0 >= i1) return map;
    map.source.reserve(static_cast<std::size_t>(i1 - i0));
    for (std::int64_t i = i0; i < i1; ++i) {
        std::int64_t k = i * a.sourceLength / a.destLength;
        if (a.mirror) k = a.sourceLength - 1 - k;
        map.source.push_back(a.base + a.step * k);
    }
    // The map is monotonic, so the coordinates the picture holds are one run.
    auto valid = [&](std::int64_t s) { return s >= a.validBegin && s < a.validEnd; };
    auto first = std::find_if(map.source.begin(), map.source.end(), valid);
    auto last = std::find_if(map.source.rbegin(), map.source.rend(), valid).base();
    if (first >= last) return {};
    map.begin = a.dest + i0 + (first - map.source.begin());
    map.source = std::vector<std::int64_t>(first, last);
    return map;
}

// Copies decoded pixels onto the target: skipped run-length pixels leave
// the target alone; a monochrome target gets white for the background colour.
template <bool kSkip, bool kMono>
void StoreRow(Pixel* dst, const Pixel* line, const std::int64_t* xs, std::int64_t x0, std::size_t count,
              Pixel background) {
    for (std::size_t j = 0; j < count; ++j) {
        const Pixel p = line[xs[j] - x0];
        if (kSkip && p == dib::kSkippedPixel) continue;
        dst[j] = kMono ? ((p | kOpaque) == background ? kWhite : kBlack) : p;
    }
}

using StoreFunction = void (*)(Pixel*, const Pixel*, const std::int64_t*, std::int64_t, std::size_t, Pixel);

StoreFunction ChooseStore(bool skip, bool mono) {
    if (skip) return mono ? StoreRow<true, true> : StoreRow<true, false>;
    return mono ? StoreRow<false, true> : StoreRow<false, false>;
}

// A draw that writes more than this goes past the caches: it would only
// push out what the caches hold and be pushed out itself before it is shown.
constexpr std::size_t kStreamBytes = std::size_t{8} << 20;

struct Blit {
    AxisMap columns;
    AxisMap rows;  // stored rows of the picture
};

struct BlitPlan {
    const Blit* blit;
    dib::RowDecoder* decoder;
    Surface* target;
    StoreFunction store;
    Pixel background;
    std::int64_t x0, span;
    bool direct, stream, reverse;
};

// Destination rows [n0, n1) of the blit, counted from the first row the
// decoder is asked for; each writes only target rows of its own.
void DrawRows(const BlitPlan& p, std::size_t n0, std::size_t n1, std::vector<Pixel>& line) {
    const auto& xs = p.blit->columns.source;
    const auto& ys = p.blit->rows.source;
    std::int64_t cached = -1;
    for (std::size_t n = n0; n < n1; ++n) {
        const std::size_t r = p.reverse ? ys.size() - 1 - n : n;
        Pixel* dst = p.target->Row(static_cast<int>(p.blit->rows.begin + static_cast<std::int64_t>(r))) +
                     p.blit->columns.begin;
        if (p.direct) {
            p.decoder->DecodeRow(ys[r], static_cast<int>(p.x0), static_cast<int>(p.span), dst, p.stream);
            continue;
        }
        if (ys[r] != cached) {
            p.decoder->DecodeRow(ys[r], static_cast<int>(p.x0), static_cast<int>(p.span), line.data());
            cached = ys[r];
        }
        p.store(dst, line.data(), xs.data(), p.x0, xs.size(), p.background);
    }
    if (p.stream) dib::EndStreamedRows();  // the fence orders this thread's own stores
}

void RunBlit(CDC* dc, dib::RowDecoder& decoder, const Blit& blit) {
    Surface& target = *dc->GetSurface();
    const auto& xs = blit.columns.source;
    const auto& ys = blit.rows.source;
    BlitPlan p{&blit, &decoder, &target, nullptr, 0, 0, 0, false, false, false};
    p.x0 = xs.front() < xs.back() ? xs.front() : xs.back();
    p.span = (xs.front() < xs.back() ? xs.back() : xs.front()) - p.x0 + 1;
    const bool contiguous = xs.back() - xs.front() == static_cast<std::int64_t>(xs.size()) - 1;
    const bool mono = target.IsMonochrome();
    p.direct = contiguous && !mono && !decoder.MaySkipPixels();
    p.store = ChooseStore(decoder.MaySkipPixels(), mono);
    p.background = PixelFromColorRef(dc->GetBkColor());
    const std::size_t written = xs.size() * ys.size() * sizeof(Pixel);
    p.stream = p.direct && written >= kStreamBytes;
    // Stored rows in increasing order suit run-length streams best.
    p.reverse = ys.front() > ys.back();

    const unsigned parts = decoder.RowsStandAlone() ? work::PartsFor(written, ys.size()) : 1;
    std::vector<std::vector<Pixel>> lines(
        parts, std::vector<Pixel>(p.direct ? 0 : static_cast<std::size_t>(p.span)));
    work::RunParts(parts, [&](unsigned part) {
        DrawRows(p, work::PartBegin(ys.size(), parts, part), work::PartBegin(ys.size(), parts, part + 1),
                 lines[part]);
    });
}

// The picture's bits as the drawing calls see them: inside the block.
std::optional<std::size_t> BitsBytesInBlock(const void* bits, const void* info, std::size_t infoBytes) {
    const auto b = reinterpret_cast<std::uintptr_t>(bits);
    const auto i = reinterpret_cast<std::uintptr_t>(info);
    if (b < i || b - i > infoBytes) return {};
    return infoBytes - (b - i);
}

struct Picture {
    dib::Format format;
    std::size_t bitsBytes = 0;
};

std::optional<Picture> OpenPicture(CDC* dc, const void* bits, const void* info, std::size_t infoBytes,
                                   unsigned colorUse) {
    if (!dc || !dc->GetSurface() || !bits || !info || colorUse != DIB_RGB_COLORS) return {};
    const auto format = dib::ParseDibHeader(info, infoBytes);
    if (!format) return {};
    auto bytes = BitsBytesInBlock(bits, info, infoBytes);
    if (!bytes) return {};
    const bool rle = format->compression == BI_RLE8 || format->compression == BI_RLE4;
    if (rle) bytes = std::min(*bytes, format->bitsBytes);
    return Picture{*format, *bytes};
}

// Rows of a source rectangle, k counted from its top, as stored rows.
void SetRowSource(const dib::Format& f, std::int64_t ySrc, std::int64_t height, AxisSpec* a) {
    if (f.topDown) {
        a->base = ySrc;
        a->step = 1;
    } else {  // bottom-up: ySrc counts from the bottom row
        a->base = ySrc + height - 1;
        a->step = -1;
    }
}

Blit MapBlit(CDC* dc, AxisSpec columns, AxisSpec rows) {
    const CRect clip = dc->GetDeviceClip();
    const CPoint origin = dc->GetViewportOrg();
    columns.dest += origin.x;
    rows.dest += origin.y;
    Blit blit;
    blit.columns = MapAxis(columns, clip.left, clip.right);
    blit.rows = MapAxis(rows, clip.top, clip.bottom);
    return blit;
}

void Draw(CDC* dc, dib::RowDecoder& decoder, const Blit& blit) {
    if (!blit.columns.source.empty() && !blit.rows.source.empty()) RunBlit(dc, decoder, blit);
}

}  // namespace

int SetDIBitsToDevice(CDC* dc, int xDest, int yDest, unsigned width, unsigned height, int xSrc, int ySrc,
                      unsigned startScan, unsigned scanLines, const void* bits, const void* info,
                      std::size_t infoBytes, unsigned colorUse) {
    const auto picture = OpenPicture(dc, bits, info, infoBytes, colorUse);
    if (!picture) return 0;
    const dib::Format& f = picture->format;
    dib::RowDecoder decoder(f, static_cast<const std::uint8_t*>(info), static_cast<const std::uint8_t*>(bits),
                            picture->bitsBytes, startScan, scanLines);
    const std::int64_t lines = decoder.RowEnd() - decoder.RowBegin();
    if (lines <= 0) return 0;

    AxisSpec columns{xDest, width, width, false, xSrc, 1, 0, f.width};
    AxisSpec rows{yDest, height, height, false, 0, 1, decoder.RowBegin(), decoder.RowEnd()};
    SetRowSource(f, ySrc, height, &rows);
    Draw(dc, decoder, MapBlit(dc, columns, rows));
    return static_cast<int>(lines);
}

int StretchDIBits(CDC* dc, int xDest, int yDest, int destWidth, int destHeight, int xSrc, int ySrc,
                  int srcWidth, int srcHeight, const void* bits, const void* info, std::size_t infoBytes,
                  unsigned colorUse, std::uint32_t rop) {
    // Only the plain copy is done here; other raster operations fail.
    if (rop != SRCCOPY) return 0;
    if (destWidth == 0 || destHeight == 0 || srcWidth == 0 || srcHeight == 0) return 0;
    const auto picture = OpenPicture(dc, bits, info, infoBytes, colorUse);
    if (!picture) return 0;
    const dib::Format& f = picture->format;
    dib::RowDecoder decoder(f, static_cast<const std::uint8_t*>(info), static_cast<const std::uint8_t*>(bits),
                            picture->bitsBytes, 0, static_cast<unsigned>(f.height));

    // Negative sizes grow the other way; a sign that differs mirrors.
    std::int64_t xd = xDest, yd = yDest, wd = destWidth, hd = destHeight;
    std::int64_t xs = xSrc, ys = ySrc, ws = srcWidth, hs = srcHeight;
    const bool mirrorX = (wd < 0) != (ws < 0);
    const bool mirrorY = (hd < 0) != (hs < 0);
    if (wd < 0) xd += wd, wd = -wd;
    if (hd < 0) yd += hd, hd = -hd;
    if (ws < 0) xs += ws, ws = -ws;
    if (hs < 0) ys += hs, hs = -hs;

    AxisSpec columns{xd, wd, ws, mirrorX, xs, 1, 0, f.width};
    AxisSpec rows{yd, hd, hs, mirrorY, 0, 1, decoder.RowBegin(), decoder.RowEnd()};
    SetRowSource(f, ys, hs, &rows);
    const std::int64_t lowRow = std::min(rows.base, rows.base + rows.step * (hs - 1));
    const std::int64_t used = std::min(lowRow + hs, decoder.RowEnd()) - std::max(lowRow, decoder.RowBegin());
    if (used <= 0) return 0;
    Draw(dc, decoder, MapBlit(dc, columns, rows));
    return static_cast<int>(used);
}

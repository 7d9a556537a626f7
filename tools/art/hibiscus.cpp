/*
 * Paints a five-petalled flower over leaves and a blurred garden, then reduces it to a palette
 * picture. Each sample starts as background, is overpainted by the leaves that cover it, and then
 * goes to the flower, which either replaces it or casts a shadow on it. The stamen is drawn with
 * shapes straight onto the canvas, so it has to follow the shading pass. Petals and leaves are
 * measured in their own lengths, along and across their axis.
 */
#include <cmath>
#include <numbers>

#include "tools/art/noise.h"
#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

constexpr int kWidth = 320, kHeight = 240;
constexpr Point kCentre{150, 130};
constexpr float kPetalLength = 104;
constexpr int kPetals = 5;
constexpr float kPi = std::numbers::pi_v<float>;

Color Background(float x, float y) {
    const float t = Clamp01(0.6f * x / kWidth + 0.5f * (1 - y / kHeight));
    Color c = Mix(Hex(0x1F3D2A), Hex(0xD8E4C0), t * t);
    // Out-of-focus light, as behind a flower in a garden.
    for (int i = 0; i < 16; ++i) {
        // The circles are worked out afresh for each sample, so Random01 must give the same value
        // for the same arguments, or they would break up into noise.
        const float bx = Random01(i, 0, 3) * kWidth, by = Random01(i, 1, 3) * kHeight;
        const float r = 10 + 22 * Random01(i, 2, 3);
        const float d = std::hypot(x - bx, y - by);
        const Color tint = Mix(Hex(0xF2F0C8), Hex(0x9CC890), Random01(i, 3, 3));
        c = Mix(c, tint, 0.22f * (1 - SmoothStep(r - 4, r + 4, d)));
    }
    return c;
}

struct Leaf {
    Point base;
    float angle, length, width;
};

// s runs from 0 at the base to 1 at the tip and t is the signed distance from the midrib, both in
// leaf lengths. The blade is widest near s = 0.4, where s to the power 0.75 is a half. Outside the
// leaf it returns false and leaves out as it was, which the caller relies on to keep the colour
// below.
bool LeafColour(const Leaf& leaf, float x, float y, Color& out) {
    const float ux = std::cos(leaf.angle), uy = std::sin(leaf.angle);
    const float s = ((x - leaf.base.x) * ux + (y - leaf.base.y) * uy) / leaf.length;
    const float t = (-(x - leaf.base.x) * uy + (y - leaf.base.y) * ux) / leaf.length;
    if (s <= 0 || s >= 1) return false;
    const float teeth = 1 + 0.05f * std::fabs(std::sin(s * 55));
    const float half = leaf.width * std::pow(std::sin(kPi * std::pow(s, 0.75f)), 0.9f) * teeth;
    if (std::fabs(t) >= half) return false;
    const float across = t / half;
    Color c = Mix(Hex(0x2E6B22), Hex(0x5FA03A), Clamp01(0.5f + 0.5f * across) * (1 - 0.4f * s));
    if (std::fabs(t) < 0.012f) c = Mix(c, Hex(0xA8D070), 0.7f);
    // Subtracting the distance from the midrib makes the side veins slant towards the tip as they
    // run outwards.
    const float vein = s * 9 - std::fabs(across) * 1.4f;
    if (vein - std::floor(vein) < 0.07f) c = Mix(c, Hex(0x8CC060), 0.45f);
    out = Scale(c, 0.75f + 0.25f * SmoothStep(1, 0.6f, std::fabs(across)));
    return true;
}

struct PetalHit {
    float edge;     // 1 at the rim
    float lateral;  // signed distance from the petal's midline, in petal lengths
};

// An ellipse centred 0.55 along the axis, reaching from about 0.05 to 1.05 petal lengths. The
// factor 9 must stay whole, or the ruffle would jump where atan2 wraps from pi to -pi.
PetalHit Petal(int k, float x, float y) {
    const float axis = -kPi / 2 + 0.35f + k * 2 * kPi / kPetals;
    const float dx = x - kCentre.x, dy = y - kCentre.y;
    const float d = (dx * std::cos(axis) + dy * std::sin(axis)) / kPetalLength;
    const float l = (-dx * std::sin(axis) + dy * std::cos(axis)) / kPetalLength;
    const float a = (d - 0.55f) / 0.5f, b = l / 0.47f;
    const float ruffle = 1 + 0.055f * std::sin(std::atan2(b, a) * 9 + k * 1.7f);
    return {std::sqrt(a * a + b * b) / ruffle, l};
}

Color PetalColour(int k, float x, float y, PetalHit hit) {
    const float dx = x - kCentre.x, dy = y - kCentre.y;
    const float r = std::hypot(dx, dy) / kPetalLength;
    static const Color kEye = Hex(0x5A0018), kDeep = Hex(0xB0082E), kRed = Hex(0xE81E40),
                       kRim = Hex(0xFF7A98);
    Color c = r < 0.22f   ? Mix(kEye, kDeep, r / 0.22f)
              : r < 0.55f ? Mix(kDeep, kRed, (r - 0.22f) / 0.33f)
                          : Mix(kRed, kRim, Clamp01((r - 0.55f) / 0.5f));
    const float theta = std::atan2(dy, dx) + 0.08f * Fbm(x * 0.08f, y * 0.08f, 3, 9 + k);
    const float vein = 1 - SmoothStep(0.0f, 0.3f, std::fabs(std::sin(theta * 34)));
    c = Mix(c, Hex(0x7A0624), vein * (0.3f + 0.4f * Clamp01(1 - r)));
    const float light =
        0.78f + 0.22f * (1 - hit.edge * hit.edge) + 0.12f * std::exp(-std::pow(hit.lateral / 0.09f, 2.0f));
    return Scale(c, light);
}

// Each petal lies over the next one round, as in a pinwheel.
Color Flower(float x, float y, Color under) {
    int top = -1;
    PetalHit hits[kPetals];
    for (int k = 0; k < kPetals; ++k) {
        hits[k] = Petal(k, x, y);
        // Positive lateral points towards petal k + 1, so where two neighbours overlap the earlier
        // one has the larger value and wins. Comparing lateral rather than index makes this hold
        // from petal 4 round to petal 0 as well.
        if (hits[k].edge < 1 && (top < 0 || hits[k].lateral > hits[top].lateral)) top = k;
    }
    if (top < 0) {
        // A soft shadow of the flower on what lies behind it.
        float nearest = 9;
        for (const PetalHit& h : hits) nearest = std::min(nearest, h.edge);
        return Scale(under, 0.6f + 0.4f * SmoothStep(1.0f, 1.12f, nearest));
    }
    Color c = PetalColour(top, x, y, hits[top]);
    // The petal before this one, which lies over it; adding kPetals - 1 turns petal 0 into 4
    // without a negative remainder. Just beyond that petal's rim this one is darkened.
    const PetalHit& over = hits[(top + kPetals - 1) % kPetals];
    if (over.lateral > 0 && over.edge < 1.16f) c = Scale(c, 0.6f + 0.4f * SmoothStep(1.0f, 1.16f, over.edge));
    return c;
}

void Stamen(Canvas& canvas) {
    canvas.FillEllipse(kCentre.x, kCentre.y, 13, 13, Hex(0x6A0420), 0.8f);
    canvas.FillEllipse(kCentre.x, kCentre.y, 8, 8, Hex(0x4A0014));
    const float angle = -0.75f;
    const Point tip{kCentre.x + 78 * std::cos(angle), kCentre.y + 78 * std::sin(angle)};
    canvas.Line(kCentre, tip, 5.5f, Hex(0xC8506A));
    // The narrower pale line leaves a rim of the darker one, 1 wide, on each side.
    canvas.Line(kCentre, tip, 3.5f, Hex(0xF6D8B8));
    for (int i = 0; i < 30; ++i) {
        const float along = 0.58f + 0.34f * Random01(i, 0, 21);
        const float side = (Random01(i, 1, 21) - 0.5f) * 12;
        const Point p{kCentre.x + 78 * along * std::cos(angle) - side * std::sin(angle),
                      kCentre.y + 78 * along * std::sin(angle) + side * std::cos(angle)};
        canvas.FillEllipse(p.x, p.y, 2.4f, 2.4f, Hex(0xC88A10));
        canvas.FillEllipse(p.x - 0.5f, p.y - 0.5f, 1.6f, 1.6f, Hex(0xFFD83A));
    }
    for (int i = 0; i < 5; ++i) {
        const float a = angle + (i - 2) * 0.5f;
        const Point p{tip.x + 5 * std::cos(a), tip.y + 5 * std::sin(a)};
        canvas.Line(tip, p, 1.5f, Hex(0xB0304A));
        canvas.FillEllipse(p.x, p.y, 2.8f, 2.8f, Hex(0x8A0A28));
        canvas.FillEllipse(p.x - 0.6f, p.y - 0.6f, 1.3f, 1.3f, Hex(0xE04A6A));
    }
}

}  // namespace

IndexedImage DrawHibiscus() {
    Canvas canvas(kWidth, kHeight, 2);
    const Leaf leaves[] = {
        {{150, 140}, 2.55f, 175, 0.3f}, {{150, 130}, 0.2f, 185, 0.28f}, {{150, 140}, 1.35f, 150, 0.32f}};
    canvas.Shade([&](float x, float y, Color) {
        Color c = Background(x, y);
        for (const Leaf& leaf : leaves) LeafColour(leaf, x, y, c);
        return Flower(x, y, c);
    });
    Stamen(canvas);
    const Canvas picture = canvas.Downsample();
    return Quantise(picture, FitPalette(picture, 256), 8, 4);
}

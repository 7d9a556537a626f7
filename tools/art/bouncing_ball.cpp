/*
 * Paints a 4 x 4 sheet of the frames of a bouncing ball by working out each sample's colour from
 * its position. The sheet function finds the cell a sample falls in and turns it into frame
 * coordinates; the frame's pose then places both ball and shadow. Room, shadow and ball are
 * layered in that order, the last two taking the colour beneath them and returning the new one.
 */
#include <algorithm>
#include <cmath>
#include <numbers>

#include "tools/art/pictures.h"
#include "tools/art/quantise.h"
#include "tools/art/raster.h"

namespace {

constexpr int kCell = 140, kColumns = 4, kFrames = 16;
constexpr float kFrameX = 4, kFrameY = 5, kFrameWidth = 126, kFrameHeight = 133;
constexpr float kFloorY = 92, kGroundY = 116;  // the wall's foot; where the ball lands
constexpr float kRadius = 17, kDrop = 66;
constexpr float kPi = std::numbers::pi_v<float>;

// Frame 0 is the top of the bounce; the ball falls from rest, touches down
// on frame 13 and squashes on 14 and 15. Played back, it rises again.
struct Pose {
    float cx, cy, rx, ry, height, spin;
};

// Keeps rx * rx * ry equal to kRadius cubed, so the ball seems to hold its volume as it stretches
// and squashes. The centre is set from ry so that the lowest point rests on kGroundY when height
// is 0: on frame 13 ry is 18.7 and cy is 97.3.
Pose PoseOf(int frame) {
    const float cx = kFrameWidth / 2;
    const float spin = frame * 0.16f;
    if (frame <= 13) {
        const float t = frame / 13.0f;
        const float height = kDrop * (1 - t * t);
        const float stretch = 1 + 0.1f * t * t * t * t;  // fastest just before impact
        const float ry = kRadius * stretch, rx = kRadius / std::sqrt(stretch);
        return {cx, kGroundY - ry - height, rx, ry, height, spin};
    }
    const float squash = frame == 14 ? 0.82f : 0.68f;
    const float ry = kRadius * squash, rx = kRadius / std::sqrt(squash);
    return {cx, kGroundY - ry, rx, ry, 0, spin};
}

Color Room(float x, float y) {
    if (y < kFloorY) {
        const Color wall = Mix(Hex(0xCFE3F4), Hex(0xF4EEDC), y / kFloorY);
        return (static_cast<int>(x / 14) % 2) ? Scale(wall, 0.96f) : wall;
    }
    const float depth = (y - kFloorY) / (kFrameHeight - kFloorY);
    const Color floor = Mix(Hex(0xB07A48), Hex(0xD09A5E), depth);
    const float plank = std::fmod(y - kFloorY, 4 + depth * 10);
    return plank < 0.9f ? Scale(floor, 0.82f) : floor;
}

Color Ball(const Pose& p, float x, float y, Color under) {
    const float nx = (x - p.cx) / p.rx, ny = (y - p.cy) / p.ry;
    const float r2 = nx * nx + ny * ny;
    if (r2 >= 1) return under;
    const float nz = std::sqrt(1 - r2);
    // Six coloured segments spinning about the vertical axis.
    const float longitude = std::atan2(nx, nz) + p.spin;
    // Adding 12 keeps the value positive before the cast and the remainder, and as a multiple of 3
    // it leaves the colours where they were. Each of the three colours serves two opposite
    // segments.
    const int segment = static_cast<int>(std::floor(longitude / (kPi / 3) + 12)) % 3;
    static const Color kSegments[3] = {Hex(0xE02828), Hex(0xF6F2EA), Hex(0x2A62D8)};
    Color c = std::fabs(ny) > 0.93f ? Hex(0xF0C020) : kSegments[segment];
    const float lx = -0.45f, ly = -0.6f, lz = 0.66f;
    const float diffuse = std::max(0.0f, nx * lx + ny * ly + nz * lz);
    const float specular = std::pow(std::max(0.0f, nz * 0.86f - nx * 0.3f - ny * 0.4f), 30.0f);
    c = Scale(c, 0.35f + 0.7f * diffuse);
    return Mix(c, Hex(0xFFFFFF), Clamp01(specular * 0.8f));
}

// At the top of the bounce the shadow reaches 11.9 to either side and darkens by 18%; at touchdown
// it reaches about 21 and darkens by 55%. It fades to nothing at e = 1.
Color Shadow(const Pose& p, float x, float y, Color under) {
    const float closeness = 1 - p.height / kDrop;
    const float sx = kRadius * (0.7f + 0.6f * closeness) * (p.rx / kRadius);
    const float sy = sx * 0.28f;
    const float e = std::hypot((x - p.cx) / sx, (y - kGroundY) / sy);
    const float strength = (0.18f + 0.37f * closeness) * (1 - SmoothStep(0.6f, 1.0f, e));
    return Scale(under, 1 - strength);
}

Color Frame(int frame, float x, float y) {
    const Pose pose = PoseOf(frame);
    return Ball(pose, x, y, Shadow(pose, x, y, Room(x, y)));
}

}  // namespace

IndexedImage DrawBouncingBallSheet() {
    const int size = kCell * kColumns;
    Canvas canvas(size, size, 2);
    const Color border = Hex(0x808080);
    canvas.Shade([&](float x, float y, Color) {
        const int column = std::min(kColumns - 1, static_cast<int>(x / kCell));
        const int row = std::min(kColumns - 1, static_cast<int>(y / kCell));
        const float lx = x - column * kCell - kFrameX, ly = y - row * kCell - kFrameY;
        // Leaves a grey margin of 4 on the left, 10 on the right, 5 above and 2 below each frame.
        if (lx < 0 || ly < 0 || lx >= kFrameWidth || ly >= kFrameHeight) return border;
        return Frame((row * kColumns + column) % kFrames, lx, ly);
    });
    const Canvas picture = canvas.Downsample();
    return Quantise(picture, FitPalette(picture, 256), 8, 3);
}

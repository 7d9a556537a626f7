/*
 * Turns integer lattice points into repeatable random numbers and blends them into smooth noise.
 * Hash feeds Random01, which sets the four corners that ValueNoise blends, and Fbm stacks octaves
 * of that.
 */
#include "tools/art/noise.h"

#include <cmath>

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    std::uint32_t h = seed * 0x9E3779B9u ^ static_cast<std::uint32_t>(x) * 0x85EBCA6Bu ^
                      static_cast<std::uint32_t>(y) * 0xC2B2AE35u;
    h ^= h >> 16;
    h *= 0x7FEB352Du;
    h ^= h >> 15;
    h *= 0x846CA68Bu;
    h ^= h >> 16;
    return h;
}

float Random01(std::int32_t x, std::int32_t y, std::uint32_t seed) {
    // 24 bits fit a float exactly, so the result stays below 1.
    return static_cast<float>(Hash(x, y, seed) >> 8) / 16777216.0f;
}

float ValueNoise(float x, float y, std::uint32_t seed) {
    // floor, not a cast, keeps cells even below zero: -0.3 is in cell -1.
    const float fx = std::floor(x), fy = std::floor(y);
    const auto ix = static_cast<std::int32_t>(fx), iy = static_cast<std::int32_t>(fy);
    const float tx = x - fx, ty = y - fy;
    // Flat slopes at both ends hide the cell edges: 0.25 becomes 0.156.
    const float sx = tx * tx * (3 - 2 * tx), sy = ty * ty * (3 - 2 * ty);
    const float a = Random01(ix, iy, seed), b = Random01(ix + 1, iy, seed);
    const float c = Random01(ix, iy + 1, seed), d = Random01(ix + 1, iy + 1, seed);
    return (a + (b - a) * sx) * (1 - sy) + (c + (d - c) * sx) * sy;
}

float Fbm(float x, float y, int octaves, std::uint32_t seed) {
    float sum = 0, weight = 1, total = 0;
    for (int i = 0; i < octaves; ++i) {
        sum += ValueNoise(x, y, seed + static_cast<std::uint32_t>(i)) * weight;
        total += weight;
        weight *= 0.5f;
        x = x * 2 + 17.3f;
        y = y * 2 - 9.1f;
    }
    return sum / total;
}

#pragma once
// Deterministic value noise: the same picture on every build and machine.
#include <cstdint>

std::uint32_t Hash(std::int32_t x, std::int32_t y, std::uint32_t seed);
float Random01(std::int32_t x, std::int32_t y, std::uint32_t seed);
// Smoothly varying in [0, 1], one feature per unit.
float ValueNoise(float x, float y, std::uint32_t seed);
// Octaves of ValueNoise, each twice as fine and half as strong; in [0, 1].
float Fbm(float x, float y, int octaves, std::uint32_t seed);

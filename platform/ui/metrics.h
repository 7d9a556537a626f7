#pragma once
// Fixed nominal sizes of the window frame, so that "make the window W x H
// from edge to edge" gives the same client size on every desktop.

constexpr int kCaptionHeight = 18;
constexpr int kFrameBorder = 3;
constexpr int kIconSize = 32;
constexpr int kSmallIconSize = 16;
// Dialog base units: those of the classic 8-point dialog font.
constexpr int kDialogBaseX = 6;
constexpr int kDialogBaseY = 13;

inline int DialogUnitsToPixelsX(int units) { return units * kDialogBaseX / 4; }
inline int DialogUnitsToPixelsY(int units) { return units * kDialogBaseY / 8; }

int GetSystemMetrics(int metric);

#pragma once
// Every picture the suite ships, drawn at its final size.
#include "tools/art/bmp_writer.h"

IndexedImage DrawSunsetLake();         // the copier's demo picture, 320 x 200
IndexedImage DrawMountainBanner();     // the copier's bitmap resource, 694 x 240
IndexedImage DrawHibiscus();           // the dissolve's flower, 320 x 240
IndexedImage DrawNightCheckerboard();  // the dissolve's first picture, 16 colours
IndexedImage DrawBouncingBallSheet();  // 16 frames in a 4 x 4 grid, 560 x 560
IndexedImage DrawShapes();             // hotspot samples: 8 bits, 400 x 300
RgbImage DrawIslandMap();              // 24 bits, 480 x 320
IndexedImage DrawTinyHouse();          // 4 bits, 120 x 90

#include "platform/gdi/region.h"

#include <gtest/gtest.h>

namespace {

TEST(Region, SelfCrossingStarDependsOnTheFillRule) {
    // A five-pointed star drawn in one stroke: its centre is enclosed twice.
    const CPoint star[] = {{50, 0}, {79, 90}, {2, 35}, {98, 35}, {21, 90}};
    CRgn alternate, winding;
    ASSERT_TRUE(alternate.CreatePolygonRgn(star, 5, ALTERNATE));
    ASSERT_TRUE(winding.CreatePolygonRgn(star, 5, WINDING));
    struct Probe {
        CPoint p;
        bool alternate, winding;
    } probes[] = {
        {{50, 50}, false, true},                            // the doubly enclosed pentagon
        {{50, 15}, true, true},                             // a point of the star
        {{15, 38}, true, true},  {{50, 85}, false, false},  // between two lower points
        {{5, 5}, false, false},
    };
    for (const Probe& pr : probes) {
        EXPECT_EQ(alternate.PtInRegion(pr.p), pr.alternate) << pr.p.x << "," << pr.p.y;
        EXPECT_EQ(winding.PtInRegion(pr.p), pr.winding) << pr.p.x << "," << pr.p.y;
    }
    EXPECT_EQ(winding.GetRgnBox(), (CRect{2, 0, 98, 90}));
}

TEST(Region, RightAndBottomEdgesAreOutsideForPolygonsAndRectangles) {
    const CPoint clockwise[] = {{0, 0}, {10, 0}, {10, 10}, {0, 10}};
    const CPoint anticlockwise[] = {{0, 0}, {0, 10}, {10, 10}, {10, 0}};
    CRgn regions[5];
    ASSERT_TRUE(regions[0].CreatePolygonRgn(clockwise, 4, ALTERNATE));
    ASSERT_TRUE(regions[1].CreatePolygonRgn(clockwise, 4, WINDING));
    ASSERT_TRUE(regions[2].CreatePolygonRgn(anticlockwise, 4, ALTERNATE));
    ASSERT_TRUE(regions[3].CreatePolygonRgn(anticlockwise, 4, WINDING));
    ASSERT_TRUE(regions[4].CreateRectRgn(10, 10, 0, 0));  // corners in either order
    for (int i = 0; i < 5; ++i) {
        for (int y = -2; y < 13; ++y)
            for (int x = -2; x < 13; ++x)
                ASSERT_EQ(regions[i].PtInRegion(x, y), x >= 0 && x < 10 && y >= 0 && y < 10)
                    << "region " << i << " at " << x << "," << y;
        EXPECT_EQ(regions[i].GetRgnBox(), (CRect{0, 0, 10, 10})) << "region " << i;
    }
}

TEST(Region, CentresOnADiagonalEdgeFollowLeftInRightOut) {
    // Pixel centres with x + y == 9 lie exactly on these hypotenuses.
    const CPoint rightEdge[] = {{0, 0}, {10, 0}, {0, 10}};   // interior left of it
    const CPoint leftEdge[] = {{10, 0}, {10, 10}, {0, 10}};  // interior right of it
    CRgn a, b;
    ASSERT_TRUE(a.CreatePolygonRgn(rightEdge, 3, ALTERNATE));
    ASSERT_TRUE(b.CreatePolygonRgn(leftEdge, 3, WINDING));
    for (int y = -1; y < 12; ++y)
        for (int x = -1; x < 12; ++x) {
            const bool inBox = x >= 0 && x < 10 && y >= 0 && y < 10;
            ASSERT_EQ(a.PtInRegion(x, y), inBox && x + y < 9) << x << "," << y;
            ASSERT_EQ(b.PtInRegion(x, y), inBox && x + y >= 9) << x << "," << y;
        }
}

TEST(Region, HugeCoordinatesStayExact) {
    // The edge from (-big, -big) to (big, big - 1) passes within 1/(4 big)
    // of pixel centres near its far end: closer than a double can tell.
    const int big = 2000000000;
    const CPoint triangle[] = {{-big, -big}, {big, big - 1}, {-big, big}};
    CRgn r;
    ASSERT_TRUE(r.CreatePolygonRgn(triangle, 3, ALTERNATE));
    struct Probe {
        int x, y;
        bool in;
    } probes[] = {
        {big - 1, big - 2, false},
        {big - 2, big - 2, true},
        {big - 2, big - 3, false},
        {0, 0, true},
        {0, -1, false},
        {-big, big - 1, true},
        {-big - 1, 0, false},
    };
    for (const Probe& p : probes) EXPECT_EQ(r.PtInRegion(p.x, p.y), p.in) << p.x << "," << p.y;
}

TEST(Region, FewerThanThreePointsMakeNoRegion) {
    const CPoint two[] = {{0, 0}, {5, 5}};
    CRgn r;
    EXPECT_FALSE(r.CreatePolygonRgn(two, 2, ALTERNATE));
    EXPECT_FALSE(r.CreatePolygonRgn(nullptr, 3, ALTERNATE));
    EXPECT_FALSE(r.IsCreated());
    EXPECT_FALSE(r.PtInRegion(0, 0));
    EXPECT_EQ(r.GetRgnBox(), CRect{});

    ASSERT_TRUE(r.CreateRectRgn(1, 1, 4, 4));
    r.DeleteObject();
    EXPECT_FALSE(r.IsCreated());
    EXPECT_FALSE(r.PtInRegion(2, 2));
}

}  // namespace

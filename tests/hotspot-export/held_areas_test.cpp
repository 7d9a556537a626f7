// The responsive map's held areas: past their chunks in memory they go to
// a temporary file and come back, newest first, exactly as they were held.
#include <gtest/gtest.h>

#include <random>

#include "hotspot-export/held_areas.h"

namespace {

Area RandomArea(std::mt19937& random, std::size_t points) {
    Area area;
    area.shape = points == 0 ? AreaShape::defaultArea : points == 2 ? AreaShape::rect : AreaShape::poly;
    for (std::size_t i = 0; i < 2 * points; ++i) area.coords.push_back(std::int32_t(random()));
    area.Set("href", "page-" + std::to_string(random() % 100000) + ".html");
    if (random() % 3 == 0) area.Set("title", std::string(random() % 40, 't'));
    if (random() % 5 == 0) area.attributes.push_back({"nohref", "", false});
    return area;
}

struct Case {
    const char* name;
    std::size_t chunksInMemory;
    std::size_t areas;
    // Points of each area: a rectangle, a polygon, one larger than a chunk.
    std::size_t (*points)(std::size_t index);
};

const Case kCases[] = {
    {"all in memory", 16, 2000, [](std::size_t i) { return i % 7 == 0 ? std::size_t(0) : 2 + i % 9; }},
    {"most in the file", 1, 40000, [](std::size_t i) { return 2 + i % 13; }},
    {"areas larger than a chunk among them", 2, 3000,
     [](std::size_t i) { return i % 1000 == 999 ? std::size_t(150000) : 2 + i % 5; }},
};

TEST(HeldAreasTest, EveryAreaComesBackNewestFirstAsItWasHeldWhereverItWasKept) {
    for (const Case& c : kCases) {
        SCOPED_TRACE(c.name);
        HeldAreas held(c.chunksInMemory);
        // Two pictures one after the other: the second reuses what the first left.
        for (int picture = 0; picture < 2; ++picture) {
            std::mt19937 random(static_cast<unsigned>(picture + 1));
            std::vector<Area> areas;
            std::vector<std::uint64_t> at;
            for (std::size_t i = 0; i < c.areas; ++i) {
                areas.push_back(RandomArea(random, c.points(i)));
                at.push_back(held.Add(areas.back()));
            }
            if (c.chunksInMemory == 1) {
                EXPECT_GE(held.Spilled(), 3u);
            } else if (c.chunksInMemory == 16) {
                EXPECT_EQ(held.Spilled(), 0u);
            }
            Area back;
            for (std::size_t k = areas.size(); k-- > 0;) {
                ASSERT_TRUE(held.Get(at[k], back)) << k;
                ASSERT_TRUE(back == areas[k]) << "area " << k << " of picture " << picture;
            }
            held.Clear();
        }
    }
}

}  // namespace

// An area's coords and shape read as a browser reads them.
#include "imagemap/area_reading.h"

#include <gtest/gtest.h>

#include "tests/imagemap/area_printers.h"

namespace {

using Coords = std::vector<std::int32_t>;

// A null shape or coords leaves that attribute out altogether, which is not the same as an empty
// value. The name SHAPE in capitals makes every row that passes a shape depend on names being
// matched without regard to case.
AreaReading Read(const char* shape, const char* coords) {
    std::vector<AreaAttribute> attributes = {{"href", "x.html", true}};
    if (shape) attributes.push_back({"SHAPE", shape, true});
    if (coords) attributes.push_back({"coords", coords, true});
    return ReadArea(attributes);
}

bool Says(const AreaReading& r, const char* words) {
    for (const std::string& p : r.problems)
        if (p.find(words) != std::string::npos) return true;
    return false;
}

// Fractions are cut toward zero (-1.9 gives -1), letters around a number are skipped, and an
// exponent without digits is dropped (1e gives 1). An entry with no usable number still holds its
// place as 0, so later numbers keep their positions. 1e300 fits a double and is held to the end of
// 32 bits, while 1e400 is past a double's range and reads as 0.
TEST(AreaReadingTest, CoordsAreReadByTheRulesForAListOfNumbers) {
    const struct {
        const char* coords;
        Coords numbers;
    } rows[] = {
        {"10,20,30,40", {10, 20, 30, 40}},
        {" 10 ; 20,,30\t\n40 ", {10, 20, 30, 40}},
        {"a60;60 x70 , 70px", {60, 60, 70, 70}},
        {"1.9,-1.9,2.5e1,.5", {1, -1, 25, 0}},
        {"-.5,+7,1e,1E+2", {0, 7, 1, 100}},
        {"nan,inf,-,1e400", {0, 0, 0, 0}},
        {"9999999999,-9999999999,1e300,-1e300", {INT32_MAX, INT32_MIN, INT32_MAX, INT32_MIN}},
        {"3.000000000000000000000000000000000000000001,4", {3, 4}},
    };
    for (const auto& row : rows) {
        const AreaReading r = Read("rect", row.coords);
        EXPECT_EQ(r.coords, row.numbers) << row.coords;
    }
    // INT32_MAX itself is read exactly, so only a number past it earns the note.
    EXPECT_TRUE(Says(Read("rect", "9999999999,0,1,1"), "32 bits"));
    EXPECT_FALSE(Says(Read("rect", "2147483647,0,1,1"), "32 bits"));
}

// A short list is kept as read and only noted, a fifth number of a rectangle stays without a note,
// and a polygon's unpaired last number is dropped. A missing shape is a rectangle without a note,
// an unknown one a rectangle with it.
TEST(AreaReadingTest, EachShapeHasTheNumbersABrowserUsesAndANoteWhereItIgnoresThem) {
    const struct {
        const char* shape;
        const char* coords;
        AreaShape read;
        Coords numbers;
        const char* note;  // words of the one problem, or none
    } rows[] = {
        {nullptr, "1,2,3,4", AreaShape::rect, {1, 2, 3, 4}, nullptr},
        {"rectangle", "1,2,3,4,5", AreaShape::rect, {1, 2, 3, 4, 5}, nullptr},
        {"rect", "1,2,3", AreaShape::rect, {1, 2, 3}, "needs 4"},
        {"circ", "5,5,3", AreaShape::circle, {5, 5, 3}, nullptr},
        {"circle", "5,5", AreaShape::circle, {5, 5}, "needs 3"},
        {"circle", "5,5,-2", AreaShape::circle, {5, 5, -2}, "no radius"},
        {"polygon", "0,0,9,0,9,9,4", AreaShape::poly, {0, 0, 9, 0, 9, 9}, "odd count"},
        {"poly", "0,0,9,0", AreaShape::poly, {0, 0, 9, 0}, "needs 6"},
        {"default", "1,2,3,4", AreaShape::defaultArea, {}, nullptr},
        {"star", "1,2,3,4", AreaShape::rect, {1, 2, 3, 4}, "takes for a rectangle"},
        {"rect", nullptr, AreaShape::rect, {}, "no coords"},
    };
    for (const auto& row : rows) {
        const AreaReading r = Read(row.shape, row.coords);
        SCOPED_TRACE(std::string(row.shape ? row.shape : "(no shape)") + " " +
                     (row.coords ? row.coords : "(none)"));
        EXPECT_EQ(r.shape, row.read);
        EXPECT_EQ(r.coords, row.numbers);
        if (row.note) {
            EXPECT_TRUE(Says(r, row.note));
        } else {
            // The streamed part is evaluated only when the check fails, which means the list has
            // an entry, so front() is valid here.
            EXPECT_TRUE(r.problems.empty()) << r.problems.front();
        }
    }
}

// Only the first shape is taken, in whatever case its name is written; the second, rect, neither
// overrides CIRCLE nor vanishes, but stays among the other attributes.
TEST(AreaReadingTest, ShapeAndCoordsAreTakenOutAndTheRestKeptInOrder) {
    const AreaReading r = ReadArea({{"alt", "A", true},
                                    {"Shape", "CIRCLE", true},
                                    {"nohref", "", false},
                                    {"coords", "1,2,3", true},
                                    {"title", "t", true},
                                    {"shape", "rect", true}});
    EXPECT_EQ(r.shapeAsWritten, "CIRCLE");
    EXPECT_EQ(r.shape, AreaShape::circle);
    const std::vector<AreaAttribute> rest = {
        {"alt", "A", true}, {"nohref", "", false}, {"title", "t", true}, {"shape", "rect", true}};
    EXPECT_EQ(r.attributes, rest);
}

// The separator is the text between the first two numbers: "1, 2 ,3" gives ", " although a
// different one follows. A lone number has none to report.
TEST(AreaReadingTest, CoordsAreWrittenWithTheSeparatorTheyWereReadWith) {
    EXPECT_EQ(CoordsText({1, -2, 3}), "1,-2,3");
    EXPECT_EQ(CoordsText({1, 2}, ", "), "1, 2");
    EXPECT_EQ(CoordsSeparatorOf("1, 2 ,3"), ", ");
    EXPECT_EQ(CoordsSeparatorOf("1 2 3"), " ");
    EXPECT_EQ(CoordsSeparatorOf("7"), "");
}

}  // namespace

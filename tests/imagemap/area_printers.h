/*
 * Gives GoogleTest, which finds PrintTo by argument-dependent lookup, a one-line text of an area,
 * its attributes each written by the overload for a single attribute.
 */
#pragma once
// Areas as failures show them, rather than as bytes.
#include <ostream>

#include "imagemap/area.h"

inline void PrintTo(const AreaAttribute& a, std::ostream* os) {
    *os << a.name;
    // A bare name such as nohref stays distinct from one with an empty value, printed as
    // nohref="".
    if (a.hasValue) *os << "=\"" << a.value << '"';
}

inline void PrintTo(const Area& a, std::ostream* os) {
    *os << ShapeName(a.shape) << " [";
    for (std::size_t i = 0; i < a.coords.size(); ++i) *os << (i ? "," : "") << a.coords[i];
    *os << "]";
    for (const AreaAttribute& at : a.attributes) {
        *os << ' ';
        PrintTo(at, os);
    }
}

#pragma once
// The table of test pictures: every depth, compression, header size and row
// order the decoder knows, and files it must refuse.
#include <string>
#include <vector>

#include "bmp_writer.h"

namespace bmp_test {

struct BmpSample {
    std::string name;
    Bytes file;
    // The same picture in a form Qt reads (Qt takes 52- and 56-byte headers
    // for the old core layout); empty when Qt reads `file` itself.
    Bytes qtReference;
    const Bytes& ForQt() const { return qtReference.empty() ? file : qtReference; }
};

std::vector<BmpSample> UsableSamples();
std::vector<BmpSample> UnusableSamples();

// Printable test names for parameterised cases.
std::string SampleName(const BmpSample& s);

}  // namespace bmp_test

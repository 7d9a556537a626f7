#pragma once
// Pictures as files on disk and loaded blocks, for the DIB library's tests.
#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <string>

#include "suite/dib/dib.h"
#include "tests/support/bmp_writer.h"

namespace dib_test {

class TempBmp {
   public:
    explicit TempBmp(const bmp_test::Bytes& bytes) {
        char name[] = "/tmp/dib_test_XXXXXX";
        const int fd = mkstemp(name);
        EXPECT_GE(fd, 0);
        m_path = name;
        if (!bytes.empty()) {
            EXPECT_EQ(::write(fd, bytes.data(), bytes.size()), static_cast<ssize_t>(bytes.size()));
        }
        ::close(fd);
    }
    ~TempBmp() { std::remove(m_path.c_str()); }
    const std::string& Path() const { return m_path; }

   private:
    std::string m_path;
};

// Loads the bytes through a real file object, as the programs do.
inline DibHandle LoadBytes(const bmp_test::Bytes& bytes) {
    TempBmp file(bytes);
    CFile f(file.Path(), CFile::modeRead | CFile::shareDenyWrite);
    return LoadDibFromFile(f);
}

// Frees the block at the end of a test.
struct OwnedDib {
    explicit OwnedDib(DibHandle h) : handle(h) {}
    ~OwnedDib() { MemFree(handle); }
    OwnedDib(const OwnedDib&) = delete;
    OwnedDib& operator=(const OwnedDib&) = delete;
    DibHandle handle;
};

}  // namespace dib_test

/*
 * Reads a page whole into memory, tells whether the file has changed since, and saves new bytes
 * over it. Open and a successful Save both end in Remember, which notes the file's size and a hash
 * of its bytes; ChangedOnDisk holds the file against these. Save works on m_path, so an Open, or
 * the path given to SaveAs, has to come first. It uses SaveInPlace for a file with several hard
 * links and SaveReplacing otherwise, and updates the remembered state only once the bytes are
 * written.
 */
#include "page_file.h"

#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <filesystem>
#include <functional>

#include "page_parse.h"
#include "platform/core/file.h"
#include "platform/core/file_copy.h"
#include "platform/core/replacing_file.h"

namespace {

constexpr unsigned kBlock = 1u << 20;
// Names tried beside a page for the copy of its old content.
constexpr int kCopyNames = 100;

bool Fail(std::string* why, const std::string& text) {
    if (why) *why = text;
    return false;
}

// Empty unless the path itself is a symbolic link. That its target is missing is not checked here:
// ReadWhole asks only after opening failed with file not found.
std::string DanglingLink(const std::string& path) {
    struct stat st {};
    if (::lstat(path.c_str(), &st) != 0 || !S_ISLNK(st.st_mode)) return {};
    std::error_code error;
    const std::string target = std::filesystem::read_symlink(path, error).string();
    return "The file \"" + path + "\" is a symbolic link to \"" + target + "\", which is not there.";
}

// The whole file, by the suite's file object; false with why.
bool ReadWhole(const std::string& path, std::string& bytes, std::string* why) {
    CFile file;
    CFileException error;
    if (!file.Open(path, CFile::modeRead, &error)) {
        const std::string dangling = error.m_cause == CFileException::fileNotFound ? DanglingLink(path) : "";
        return Fail(why, dangling.empty() ? error.GetErrorMessage() : dangling);
    }
    try {
        const std::uint64_t length = file.GetLength();
        if (length > kMaxPageBytes)
            return Fail(why, "The file \"" + path + "\" is larger than " +
                                 std::to_string(kMaxPageBytes >> 20) +
                                 " MB, more than the studio reads as a page.");
        bytes.resize(std::size_t(length));
        std::size_t done = 0;
        while (done < bytes.size()) {
            const unsigned got =
                file.Read(bytes.data() + done, unsigned(std::min<std::size_t>(kBlock, bytes.size() - done)));
            // The file may have shrunk since its length was taken; the buffer is then cut to what
            // was read.
            if (got == 0) break;
            done += got;
        }
        bytes.resize(done);
    } catch (const CFileException& e) {
        return Fail(why, e.GetErrorMessage());
    }
    return true;
}

bool WriteAll(int fd, std::string_view bytes, const std::string& path, std::string* why) {
    while (!bytes.empty()) {
        const ssize_t n = ::write(fd, bytes.data(), bytes.size());
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) {
            // A write of nothing sets no errno, so it is reported as a full disk instead of being
            // tried for ever.
            const int err = n < 0 ? errno : ENOSPC;
            return Fail(why,
                        CFileException(CFileException::CauseFromErrno(err), path, err).GetErrorMessage());
        }
        bytes.remove_prefix(std::size_t(n));
    }
    return true;
}

// A name beside the page that nothing holds yet.
std::string CopyName(const std::filesystem::path& page) {
    // For page.html the names run from .page.html.before-save-0 to .page.html.before-save-99.
    // symlink_status does not follow links, so a dangling link counts as taken too.
    for (int i = 0; i < kCopyNames; ++i) {
        const std::filesystem::path name =
            page.parent_path() / ("." + page.filename().string() + ".before-save-" + std::to_string(i));
        std::error_code error;
        if (!std::filesystem::exists(std::filesystem::symlink_status(name, error))) return name.string();
    }
    return {};
}

}  // namespace

bool PageFile::Open(const std::string& path, std::string* why) {
    std::string bytes;
    // Nothing in this object changes until the whole file is read, so a failed Open keeps the page
    // it had.
    if (!ReadWhole(path, bytes, why)) return false;
    m_path = path;
    m_bytes = std::move(bytes);
    Remember(m_bytes);
    return true;
}

void PageFile::Remember(std::string_view bytes) {
    struct stat st {};
    m_identity = {};
    if (::stat(m_path.c_str(), &st) == 0) m_identity = {st.st_dev, st.st_ino, st.st_size, st.st_mtim, 0};
    m_identity.hash = std::hash<std::string_view>{}(bytes);
}

// Only the size and the hash of the bytes decide: a rewrite with the same content is no change,
// though its time differs. A file that is gone, not regular or unreadable counts as changed.
bool PageFile::ChangedOnDisk() const {
    struct stat st {};
    if (m_path.empty()) return false;
    if (::stat(m_path.c_str(), &st) != 0 || !S_ISREG(st.st_mode)) return true;
    if (st.st_size != m_identity.size) return true;
    // The same size: the bytes tell, since a clock tick may hold two writes.
    std::string now;
    if (!ReadWhole(m_path, now, nullptr)) return true;
    return now.size() != m_bytes.size() || std::hash<std::string_view>{}(now) != m_identity.hash;
}

bool PageFile::Save(std::string_view bytes, std::string* why) {
    struct stat st {};
    // Writing in place keeps the one file that all its names share. stat follows a symbolic link,
    // so it is the target's hard links that are counted.
    const bool linked = ::stat(m_path.c_str(), &st) == 0 && S_ISREG(st.st_mode) && st.st_nlink > 1;
    if (!(linked ? SaveInPlace(bytes, why) : SaveReplacing(bytes, why))) return false;
    m_bytes.assign(bytes);
    Remember(m_bytes);
    return true;
}

bool PageFile::SaveAs(const std::string& path, std::string_view bytes, std::string* why) {
    PageFile other;
    // The save is done on a second object, so a failure leaves this one with its old path and
    // bytes.
    other.m_path = path;
    if (!other.Save(bytes, why)) return false;
    *this = std::move(other);
    return true;
}

bool PageFile::SaveReplacing(std::string_view bytes, std::string* why) const {
    ReplacingFile out;
    CFileException error;
    if (!out.Open(m_path, &error)) return Fail(why, error.GetErrorMessage());
    if (!WriteAll(out.Descriptor(), bytes, m_path, why)) return false;
    if (!out.Commit(&error)) return Fail(why, error.GetErrorMessage());
    return true;
}

namespace {

// The bytes over the file from its start, cut to their length, on disk.
bool WriteOver(CFile& file, const std::string& path, std::string_view bytes, std::string* why) {
    try {
        file.SeekToBegin();
        for (std::size_t at = 0; at < bytes.size(); at += kBlock)
            file.Write(bytes.data() + at, unsigned(std::min<std::size_t>(kBlock, bytes.size() - at)));
        // New bytes shorter than the old file leave a tail: 3000 written over 5000 leave 2000 to
        // cut off.
        if (file.GetLength() > bytes.size() && ::truncate(path.c_str(), off_t(bytes.size())) != 0)
            throw CFileException(CFileException::CauseFromErrno(errno), path, errno);
        file.Flush();
    } catch (const CFileException& e) {
        return Fail(why, e.GetErrorMessage());
    }
    return true;
}

bool PutBack(const std::string& copy, CFile& file, const std::string& path) {
    std::string old;
    return ReadWhole(copy, old, nullptr) && WriteOver(file, path, old, nullptr);
}

}  // namespace

bool PageFile::SaveInPlace(std::string_view bytes, std::string* why) const {
    std::error_code ignored;
    // Symbolic links are resolved first, so that the copy lies beside the real file.
    const std::string copy = CopyName(std::filesystem::weakly_canonical(m_path, ignored));
    if (copy.empty())
        return Fail(why, "No name is free beside \"" + m_path +
                             "\" for a copy of its old content; it was not saved.");
    CFile file;
    CFileException error;
    if (!file.Open(m_path, CFile::modeReadWrite, &error)) return Fail(why, error.GetErrorMessage());
    try {
        // The copy must exist before the first byte is overwritten, as WriteOver can fail with the
        // page half written.
        WriteCopyAt(file, copy);
    } catch (const CFileException& e) {
        return Fail(why, "A copy of the page's old content could not be made, so it was not saved. " +
                             e.GetErrorMessage());
    }
    std::string failure;
    if (WriteOver(file, m_path, bytes, &failure)) {
        ::unlink(copy.c_str());
        return true;
    }
    // The copy is removed only once the old content is back; otherwise it stays, and the message
    // names it.
    if (PutBack(copy, file, m_path)) {
        ::unlink(copy.c_str());
        return Fail(why, failure + " The page is as it was.");
    }
    return Fail(why, failure + " The page's old content is in \"" + copy + "\".");
}

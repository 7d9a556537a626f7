/*
 * Gathers the export's bytes in memory and passes them to a file descriptor in large batches. A
 * non-empty m_reason is the failed state: once it is set, writeData refuses more bytes and Finish
 * discards the file instead of committing it. Finish must be called after the last write, since
 * the rest of the buffer goes out only there.
 */
#include "export_output.h"

#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Large enough that a big export costs few system calls.
constexpr std::size_t kBufferBytes = 1 << 16;
}  // namespace

bool ExportOutput::OpenStandardOutput() {
    m_fd = STDOUT_FILENO;
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ExportOutput::OpenFile(const std::string& path) {
    m_name = path;
    CFileException failure;
    if (!m_file.Open(path, &failure)) return Fail(failure);
    m_fd = m_file.Descriptor();
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ExportOutput::Fail(int error) {
    return Fail(CFileException(CFileException::CauseFromErrno(error), m_name, error));
}

bool ExportOutput::Fail(const CFileException& failure) {
    m_failure = failure;
    if (failure.m_cause == CFileException::isFolder)
        m_reason = "a folder";
    else if (failure.m_cause == CFileException::notRegularFile)
        m_reason = "not a regular file";
    else
        m_reason = failure.m_lOsError ? std::strerror(failure.m_lOsError) : failure.GetErrorMessage();
    return false;
}

// A write may take only part of the bytes, so the loop goes on from where it stopped. An
// interrupted call is tried again, and one that takes nothing counts as an I/O error.
bool ExportOutput::Drain() {
    std::size_t done = 0;
    while (done < m_buffer.size()) {
        const ssize_t wrote = ::write(m_fd, m_buffer.data() + done, m_buffer.size() - done);
        if (wrote < 0 && errno == EINTR) continue;
        if (wrote <= 0) return Fail(wrote < 0 ? errno : EIO);
        done += static_cast<std::size_t>(wrote);
    }
    m_buffer.clear();
    return true;
}

qint64 ExportOutput::writeData(const char* data, qint64 size) {
    if (!m_reason.empty()) return -1;
    m_buffer.append(data, static_cast<std::size_t>(size));
    // With 65000 bytes held, 600 more make 65600, past the 65536 mark, and all of them are
    // written. Below the mark success means only buffered, so a failure may show up in a later
    // call.
    if (m_buffer.size() >= kBufferBytes && !Drain()) return -1;
    return size;
}

bool ExportOutput::Finish() {
    // The result can be ignored because a failed Drain sets m_reason, which is tested below before
    // the file is committed.
    if (m_reason.empty()) Drain();
    if (m_file.Descriptor() >= 0) {
        CFileException failure;
        if (!m_reason.empty())
            m_file.Discard();
        else if (!m_file.Commit(&failure))
            Fail(failure);
    }
    m_fd = -1;
    close();
    return m_reason.empty();
}

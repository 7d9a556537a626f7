#include "export_output.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>

namespace {
// Large enough that a big export costs few system calls.
constexpr std::size_t kBufferBytes = 1 << 16;
}  // namespace

ExportOutput::~ExportOutput() {
    if (m_ownsFd && m_fd >= 0) ::close(m_fd);
}

bool ExportOutput::OpenStandardOutput() {
    m_fd = STDOUT_FILENO;
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ExportOutput::OpenFile(const std::string& path) {
    m_fd = ::open(path.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666);
    if (m_fd < 0) return Fail(errno);
    m_ownsFd = true;
    return open(QIODevice::WriteOnly | QIODevice::Unbuffered);
}

bool ExportOutput::Fail(int error) {
    m_reason = std::strerror(error);
    return false;
}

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
    if (m_buffer.size() >= kBufferBytes && !Drain()) return -1;
    return size;
}

bool ExportOutput::Finish() {
    if (m_reason.empty()) Drain();
    if (m_ownsFd) {
        if (::close(m_fd) != 0 && m_reason.empty()) Fail(errno);
        m_ownsFd = false;
        m_fd = -1;
    }
    close();
    return m_reason.empty();
}

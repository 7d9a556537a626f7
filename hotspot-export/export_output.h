#pragma once
// Where the export writes: standard output or a file, through a buffer of
// its own, keeping the system's reason when a write fails.
#include <QIODevice>
#include <string>

class ExportOutput : public QIODevice {
   public:
    ExportOutput() = default;
    ~ExportOutput() override;
    // Standard output, or creates or truncates `path`: false, with Reason(), when it cannot.
    bool OpenStandardOutput();
    bool OpenFile(const std::string& path);
    // Writes what is buffered and closes a file: false when a write failed, now or before.
    bool Finish();
    // Why the last write failed, as the system says it.
    const std::string& Reason() const { return m_reason; }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

   private:
    bool Drain();
    bool Fail(int error);

    int m_fd = -1;
    bool m_ownsFd = false;
    std::string m_buffer;
    std::string m_reason;
};

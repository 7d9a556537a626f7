#pragma once
// Where the export writes: standard output or a file, through a buffer of
// its own, keeping the system's reason when a write fails. A file is
// written beside its name and put in its place only when the export is
// whole (ReplacingFile), so a failed export leaves the name as it was.
#include <QIODevice>
#include <string>

#include "platform/core/replacing_file.h"

class ExportOutput : public QIODevice {
   public:
    ExportOutput() = default;
    // Standard output, or a file for `path`: false, with Reason(), when
    // the name cannot take one.
    bool OpenStandardOutput();
    bool OpenFile(const std::string& path);
    // Writes what is buffered and puts a file in place: false when a write
    // failed, now or before.
    bool Finish();
    // Why the output failed, as the system says it.
    const std::string& Reason() const { return m_reason; }
    // The same, as the suite's file object tells it in a sentence.
    const CFileException& Failure() const { return m_failure; }

   protected:
    qint64 readData(char*, qint64) override { return -1; }
    qint64 writeData(const char* data, qint64 size) override;

   private:
    bool Drain();
    bool Fail(int error);
    bool Fail(const CFileException& failure);

    int m_fd = -1;
    std::string m_name = "standard output";
    ReplacingFile m_file;
    std::string m_buffer;
    std::string m_reason;
    CFileException m_failure;
};

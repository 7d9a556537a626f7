#pragma once
// A file written beside the name it is for and renamed onto it only once
// all of it is on disk, so that a failure leaves what the name held as it
// was. The name must hold a regular file (a link to one: the target is
// replaced, the link stays) or nothing yet; it is looked at without waiting,
// as the suite's file object does. An existing file's permissions carry over.
#include <string>

#include "platform/core/file.h"

class ReplacingFile {
   public:
    ReplacingFile() = default;
    // Removes what was written unless Commit put it in place.
    ~ReplacingFile();
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // False, with why in `error`, when the name cannot take a file.
    bool Open(const std::string& path, CFileException* error);
    // Where to write; -1 unless open.
    int Descriptor() const { return m_fd; }
    // Pushes what was written to disk and renames it onto the name.
    bool Commit(CFileException* error);
    void Discard();

   private:
    bool Fail(int err, CFileException* error);

    std::string m_path;  // as it was given, for messages
    std::string m_target;
    std::string m_temporary;
    int m_fd = -1;
};

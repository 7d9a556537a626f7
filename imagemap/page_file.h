#pragma once
// A web page's file, read and written by the suite's file rules: only a
// regular file is read, looked at without waiting (a FIFO, a device, a
// folder or a socket under the name is refused at once); what was read is
// remembered, so that a save can tell another program wrote the page since;
// and a save that fails leaves the page as it was.
#include <sys/types.h>

#include <cstddef>
#include <ctime>
#include <string>
#include <string_view>

class PageFile {
   public:
    // False, with why in a sentence, when the path holds no page to read.
    bool Open(const std::string& path, std::string* why);

    const std::string& Path() const { return m_path; }
    // As read, or as last saved.
    const std::string& Bytes() const { return m_bytes; }

    // Whether the file at the path no longer holds what was read or last
    // saved: another program wrote, replaced or removed it.
    bool ChangedOnDisk() const;

    // Writes the page. Through a file beside it renamed over it (a
    // symbolic link is written through, the permissions kept), but a page
    // with more than one hard link is written in place, so that its links
    // stay one file, once a copy of its old content is on disk beside it;
    // that copy is put back should the write fail. False, with why in a
    // sentence, when the page could not be written: it is as it was then.
    bool Save(std::string_view bytes, std::string* why);
    // A page written to a path of its own (a new page, or a copy), which it
    // is from then on; as Save, else.
    bool SaveAs(const std::string& path, std::string_view bytes, std::string* why);

   private:
    struct Identity {
        dev_t device = 0;
        ino_t inode = 0;
        off_t size = -1;
        timespec modified{};
        std::size_t hash = 0;
    };
    bool SaveReplacing(std::string_view bytes, std::string* why) const;
    bool SaveInPlace(std::string_view bytes, std::string* why) const;
    void Remember(std::string_view bytes);

    std::string m_path;
    std::string m_bytes;
    Identity m_identity;
};

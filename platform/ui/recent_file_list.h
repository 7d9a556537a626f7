#pragma once
// The recent-file list: most recent first, no duplicates, a fixed number of
// entries, kept in the program's profile.
#include <string>
#include <vector>

class CRecentFileList {
   public:
    explicit CRecentFileList(unsigned size) : m_size(size) {}
    void Add(const std::string& path);
    void Remove(unsigned index);
    const std::vector<std::string>& Entries() const { return m_entries; }
    void ReadList();
    void WriteList() const;

   private:
    unsigned m_size;
    std::vector<std::string> m_entries;
    // Found unusable when read (not a regular file, or unreadable): never written.
    bool m_profileLeftAlone = false;
};

// Where the profiles live: the user's configuration folder, unless a test
// points them elsewhere.
void SetProfileFolder(const std::string& folder);

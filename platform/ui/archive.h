#pragma once
// A document's stored form passes through an archive over its file.
#include "platform/core/file.h"

class CArchive {
   public:
    enum Mode { load = 1, store = 0 };
    CArchive(CFile* file, Mode mode) : m_file(file), m_mode(mode) {}
    bool IsLoading() const { return m_mode == load; }
    unsigned Read(void* buffer, unsigned count) { return m_file->Read(buffer, count); }
    void Write(const void* buffer, unsigned count) { m_file->Write(buffer, count); }

   private:
    CFile* m_file;
    Mode m_mode;
};

#pragma once
// A file written afresh from what another file holds, through a
// ReplacingFile: a failure leaves what is at the path as it was.
#include <string>

#include "file.h"

// Every byte of `from` into a new regular file at `path`; raises
// CFileException, naming `path`, when any step fails.
void WriteCopyAt(const CFile& from, const std::string& path);

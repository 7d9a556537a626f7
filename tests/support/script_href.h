#pragma once
// Whether a browser following this href would run script: it drops leading
// C0 controls and spaces and every tab and line break, and reads the scheme
// in any case. The text is the href as a page's reader gives it, references
// decoded.
#include <cctype>
#include <string>

inline bool BrowserRunsScript(const std::string& href) {
    std::string read;
    for (char c : href) {
        if (c == '\t' || c == '\n' || c == '\r') continue;
        if (read.empty() && static_cast<unsigned char>(c) <= 0x20) continue;
        read += static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    }
    for (const char* scheme : {"javascript:", "vbscript:", "data:"})
        if (read.rfind(scheme, 0) == 0) return true;
    return false;
}

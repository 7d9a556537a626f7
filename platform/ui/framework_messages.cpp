#include "framework_messages.h"

#include "platform/core/file.h"

std::string DocumentFailureText(unsigned promptId, const std::string& path, const CFileException* e) {
    const char* verb = promptId == AFX_IDP_FAILED_TO_SAVE_DOC ? "save" : "open";
    std::string text = std::string("Cannot ") + verb + " the document \"" + path + "\".";
    if (e && e->m_cause != CFileException::none) {
        // Appended in two steps: g++ 12 at -O3 warns falsely (-Wrestrict) on "literal" + string&&.
        text += '\n';
        text += e->GetErrorMessage();
    }
    return text;
}

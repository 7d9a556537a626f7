#pragma once
// The framework's own texts for documents, each naming the file.
#include <string>

class CFileException;

// Prompt ids of the framework's standard messages.
constexpr unsigned AFX_IDP_FAILED_TO_OPEN_DOC = 61697;
constexpr unsigned AFX_IDP_FAILED_TO_SAVE_DOC = 61698;

// "Cannot open the document ..." (or save), with the reason when known.
std::string DocumentFailureText(unsigned promptId, const std::string& path, const CFileException* e);

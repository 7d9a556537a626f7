#pragma once
// What tests use to type and paste text, beyond the keys SendKey names:
// characters a keyboard layout gives (é, €) and the clipboard's paste.
#include <string>

class CWnd;

// One key press per character of `utf8`, each carrying its character.
void TypeText(CWnd* wnd, const std::string& utf8);
// Puts `utf8` on the clipboard and pastes it with Ctrl+V.
void PasteText(CWnd* wnd, const std::string& utf8);

#pragma once
// Message boxes: one entry point, with a seam that tests replace to see
// what a user would see and to answer as a user would.
#include <functional>
#include <string>

#include "constants.h"

class CWnd;

// The caption of a window-owned box that has none of its own.
inline constexpr const char* kDefaultMessageBoxCaption = "Error";

struct MessageBoxRequest {
    const CWnd* owner = nullptr;  // null: the application's box
    std::string text;
    std::string caption;
    unsigned type = MB_OK;
};

using MessageBoxPresenter = std::function<int(const MessageBoxRequest&)>;

// Returns the presenter that was in place; an empty one restores Qt's.
MessageBoxPresenter SetMessageBoxPresenter(MessageBoxPresenter presenter);
int ShowMessageBox(const MessageBoxRequest& request);

// The application's box: the program's name as caption, no owner.
int AfxMessageBox(const std::string& text, unsigned type = MB_OK);

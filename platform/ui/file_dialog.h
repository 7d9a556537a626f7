#pragma once
// The file dialog, with a seam that tests replace to answer with a path.
#include <functional>
#include <optional>
#include <string>

class CWnd;

struct FileDialogRequest {
    bool open = true;
    std::string filterName;     // "Bitmap files (*.bmp)"; empty: every file
    std::string filterExt;      // ".BMP": matched in either letter case
    std::string initialFolder;  // empty: the current folder
    const CWnd* owner = nullptr;
};

using FileDialogPresenter = std::function<std::optional<std::string>(const FileDialogRequest&)>;

// Returns the presenter that was in place; an empty one restores Qt's.
FileDialogPresenter SetFileDialogPresenter(FileDialogPresenter presenter);
// The chosen path, or nothing when the user cancelled.
std::optional<std::string> ShowFileDialog(const FileDialogRequest& request);

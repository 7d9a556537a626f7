#pragma once
// Pictures in the formats Qt reads (PNG, JPEG, GIF, and WebP and others
// where Qt's plug-ins for them are installed), for the suite's picture
// module, which reads BMP itself. They are read through a file object
// already open, never by their name again; Qt stays behind this header
// (image_file_qt.h hands a picture to code that shows it with Qt).
#include <memory>
#include <optional>
#include <string>

#include "geometry.h"
#include "platform/core/file.h"
#include "surface.h"

// A decoded picture, held as Qt holds it; shared, never changed.
class CImage {
   public:
    struct Impl;

    CImage();
    explicit CImage(std::shared_ptr<const Impl> impl);
    ~CImage();
    CImage(const CImage&);
    CImage& operator=(const CImage&);

    bool IsNull() const;
    int GetWidth() const;
    int GetHeight() const;
    const Impl* GetImpl() const { return m_impl.get(); }

   private:
    std::shared_ptr<const Impl> m_impl;
};

// The size the file's header gives, its pixels unread (Qt's reader answers
// from the header); none when it is no picture Qt knows. Reads `file` from
// its start; raises CFileException.
std::optional<CSize> ReadImageFileSize(const CFile& file);
// The whole picture from `file`'s start; a null one, with Qt's reason, when
// it cannot be read. Raises CFileException.
CImage ReadImageFile(const CFile& file, std::string* reason);
// The surface's pixels as a picture, taken over without a copy.
CImage ImageFromSurface(Surface surface);

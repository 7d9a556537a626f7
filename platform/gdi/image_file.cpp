/*
 * Decodes pictures with Qt from an open CFile, and wraps finished surfaces as pictures. FileDevice
 * turns the reader's seeks and reads into ReadAt calls at its own offset; it holds back a
 * CFileException until the reader has returned, and the calling function then throws it. The
 * resulting QImage sits in a shared constant Impl, so copies of a CImage share the same pixels.
 */
#include "image_file.h"

#include <QIODevice>
#include <QImageReader>
#include <algorithm>
#include <climits>

#include "image_file_qt.h"

namespace {
// Qt's reader reads through the file object already open: the name may
// name another file by now, or something that is no file at all.
class FileDevice : public QIODevice {
   public:
    explicit FileDevice(const CFile& file) : m_file(file) {
        open(QIODevice::ReadOnly | QIODevice::Unbuffered);
    }
    qint64 size() const override { return static_cast<qint64>(m_file.GetLength()); }
    bool seek(qint64 pos) override {
        // This offset and QIODevice's own position must move together, or the next read would come
        // from the wrong place.
        m_offset = pos;
        return QIODevice::seek(pos);
    }
    // What the reader could not read, if a read failed.
    const std::optional<CFileException>& Failure() const { return m_failure; }

   protected:
    qint64 readData(char* data, qint64 maxSize) override {
        try {
            // A request above INT_MAX is cut to it so that it fits the unsigned count; a short
            // read then shows in the number of bytes returned.
            const auto want = static_cast<unsigned>(std::min<qint64>(maxSize, INT_MAX));
            const unsigned got = m_file.ReadAt(data, want, static_cast<std::uint64_t>(m_offset));
            m_offset += got;
            return got;
        } catch (const CFileException& e) {
            m_failure = e;
            return -1;
        }
    }
    qint64 writeData(const char*, qint64) override { return -1; }

   private:
    const CFile& m_file;
    qint64 m_offset = 0;
    std::optional<CFileException> m_failure;
};
}  // namespace

CImage::CImage() = default;
CImage::CImage(std::shared_ptr<const Impl> impl) : m_impl(std::move(impl)) {}
CImage::~CImage() = default;
CImage::CImage(const CImage&) = default;
CImage& CImage::operator=(const CImage&) = default;

bool CImage::IsNull() const { return !m_impl || m_impl->image.isNull(); }
int CImage::GetWidth() const { return m_impl ? m_impl->image.width() : 0; }
int CImage::GetHeight() const { return m_impl ? m_impl->image.height() : 0; }

QImage QtImageOf(const CImage& image) { return image.GetImpl() ? image.GetImpl()->image : QImage(); }

std::optional<CSize> ReadImageFileSize(const CFile& file) {
    FileDevice device(file);
    QImageReader reader(&device);
    const QSize size = reader.size();
    if (device.Failure()) throw *device.Failure();
    if (size.isEmpty()) return std::nullopt;
    return CSize{size.width(), size.height()};
}

CImage ReadImageFile(const CFile& file, std::string* reason) {
    FileDevice device(file);
    QImageReader reader(&device);
    QImage image = reader.read();
    // Checked before the image, so that a failed read is neither reported as an unreadable format
    // nor hidden behind a partly decoded picture.
    if (device.Failure()) throw *device.Failure();
    if (image.isNull()) {
        if (reason) *reason = reader.errorString().toStdString();
        return {};
    }
    return CImage(std::make_shared<const CImage::Impl>(CImage::Impl{std::move(image)}));
}

CImage ImageFromSurface(Surface surface) {
    if (surface.Width() <= 0 || surface.Height() <= 0) return {};
    // Both hold 0xFFRRGGBB in a 32-bit word per pixel, rows top-down. The
    // image frees the surface when its last copy goes.
    auto held = std::make_unique<Surface>(std::move(surface));
    QImage image(
        reinterpret_cast<uchar*>(held->Data()), held->Width(), held->Height(),
        static_cast<qsizetype>(held->Width()) * qsizetype{sizeof(Pixel)}, QImage::Format_RGB32,
        [](void* pixels) { delete static_cast<Surface*>(pixels); }, held.get());
    // A null image never runs its cleanup function, so held still owns the surface here and frees
    // it. Once the image is valid, its cleanup does the deleting, and held must let go or the
    // surface would be deleted twice.
    if (image.isNull()) return {};
    held.release();
    return CImage(std::make_shared<const CImage::Impl>(CImage::Impl{std::move(image)}));
}

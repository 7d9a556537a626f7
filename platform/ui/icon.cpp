/*
 * Looks up icon resources, copies their pixels onto a device context's surface, and turns them
 * into a QIcon for the desktop.
 */
#include "icon.h"

#include <QIcon>
#include <QImage>
#include <QPixmap>

#include "metrics.h"
#include "platform/gdi/dc.h"

HICON LoadIcon(int id) { return FindIconResource(id); }

bool DrawIcon(CDC* dc, int x, int y, HICON icon) {
    if (!dc || !icon || !dc->GetSurface()) return false;
    const IconImage* image = icon->Image(kIconSize, kIconSize);
    if (!image || !image->pixels) return false;
    CPoint org = dc->GetViewportOrg();
    // The viewport origin shifts the target and the device clip cuts it. With x 10, origin 5 and a
    // clip starting at 20, the first source column is 20 - 10 - 5 = 5.
    CRect target = CRect{x + org.x, y + org.y, x + org.x + image->width, y + org.y + image->height}.Intersect(
        dc->GetDeviceClip());
    Surface* s = dc->GetSurface();
    for (int dy = target.top; dy < target.bottom; ++dy) {
        const std::uint32_t* src = image->pixels + (dy - y - org.y) * image->width;
        Pixel* row = s->Row(dy);
        for (int dx = target.left; dx < target.right; ++dx) {
            std::uint32_t p = src[dx - x - org.x];
            // Nothing is blended: alpha 0 is skipped, and any other alpha replaces the pixel.
            if (p >> 24) row[dx] = p | kOpaque;
        }
    }
    return true;
}

QIcon QIconFromResource(const IconResource& icon) {
    QIcon result;
    for (const auto& image : icon.images) {
        if (!image.pixels) continue;
        // This QImage only wraps the resource's memory; copy() gives it pixels of its own.
        QImage q(reinterpret_cast<const uchar*>(image.pixels), image.width, image.height, image.width * 4,
                 QImage::Format_ARGB32);
        result.addPixmap(QPixmap::fromImage(q.copy()));
    }
    return result;
}

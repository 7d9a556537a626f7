/*
 * Turns a press, drag and release on the canvas into one polygon area. Begin clears whatever went
 * before and feeds in the first pixel or corner; Move then retraces the region under the pointer
 * or lengthens the drawn path, and both leave in m_shown what the canvas paints. Finish works the
 * polygon out afresh under the document's point cap, ends the gesture and only then adds the area.
 * The slider at the end shares no state with this and reports through its callback alone.
 */
#include "outline_gesture.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QSlider>
#include <QWidget>

#include "area_shapes.h"
#include "outline_simplify.h"
#include "outline_trace.h"
#include "studio_edits.h"

namespace {
// Both tools keep a polygon within a pixel of what it follows.
constexpr double kPixels = 1;

QString Note(const char* tool, std::size_t points, double tolerance, std::size_t mostPoints) {
    // A tolerance of 0.4 or 1 reads "a pixel", one of 2.34 reads "2.3 pixels".
    const QString within =
        tolerance > kPixels ? QString::number(tolerance, 'f', 1) + " pixels" : QString("a pixel");
    QString note = QString("%1: %2 points within %3").arg(tool).arg(points).arg(within);
    if (tolerance > kPixels)
        note += QString(", as no closer fits the %1 points a hotspot here may have").arg(mostPoints);
    return note;
}
}  // namespace

void OutlineGesture::Begin(Kind kind, const QImage& picture, CPoint pixel, CPoint corner) {
    Cancel();
    m_active = true;
    m_kind = kind;
    if (kind == Kind::freehand) {
        // Move returns at once unless m_active is set and branches on m_kind, so both are set
        // before the first corner goes through it.
        Move(pixel, corner);
        return;
    }
    // Shared, not copied: the picture does not change under a gesture.
    m_picture = picture;
    OutlineAtPixel(pixel);
}

void OutlineGesture::Move(CPoint pixel, CPoint corner) {
    if (!m_active) return;
    if (m_kind == Kind::outline) {
        // Moves within one pixel would give the same region, so they cost no new fill.
        if (pixel != m_pixel) OutlineAtPixel(pixel);
        return;
    }
    if (m_path.empty() || m_path.back() != corner) m_path.push_back(corner);
    m_shown = m_path;
}

void OutlineGesture::OutlineAtPixel(CPoint pixel) {
    m_pixel = pixel;
    // The preview need not keep to the cap: the release works it out.
    m_path = OutlineAt(m_picture, pixel, {colourTolerance, kPixels, 0}).points;
    m_shown = m_path;
    // The outline's points do not repeat the first, so a triangle is shown as four points; m_path
    // stays open.
    if (!m_shown.empty()) m_shown.push_back(m_shown.front());
}

int OutlineGesture::Finish(StudioDocument& doc, QString* note) {
    if (!m_active) return 0;
    const std::size_t most = doc.MostPoints();
    RingSimplifier::Result polygon;
    const char* what = "Add outline";
    if (m_kind == Kind::outline) {
        // m_pixel is set here: an outline gesture begins with OutlineAtPixel, and Cancel resets it
        // together with m_active.
        const Outline outline = OutlineAt(m_picture, *m_pixel, {colourTolerance, kPixels, most});
        polygon = {outline.points, outline.tolerance};
        *note = Note("Outline", polygon.points.size(), polygon.tolerance, most);
    } else {
        polygon = RingSimplifier(m_path).Simplify(kPixels, most);
        what = "Add freehand polygon";
        *note = Note("Freehand polygon", polygon.points.size(), polygon.tolerance, most);
    }
    // Cancel empties m_path and m_picture, so it waits until the polygon is worked out, yet comes
    // before the early return so that a failed release ends the gesture too.
    Cancel();
    // A freehand click without a drag leaves one corner, which the simplifier hands back as it is,
    // and ends here.
    if (polygon.points.size() < 3) {
        *note = "Nothing enclosed to make a hotspot of";
        return 0;
    }
    Area area = NewArea(AreaShape::poly, {});
    SetPointsOf(area, polygon.points);
    const std::string why = doc.Store() ? doc.Store()->WhyNotTaken(area) : std::string{};
    const int id = StudioEdits(doc).AddArea(area, what);
    if (!id) *note = "No hotspot added" + (why.empty() ? QString() : ": " + QString::fromStdString(why));
    return id;
}

void OutlineGesture::Cancel() {
    m_active = false;
    m_picture = {};
    m_pixel.reset();
    m_path.clear();
    m_shown.clear();
}

QWidget* OutlineToleranceControl(QWidget* parent, int value, std::function<void(int)> changed) {
    auto* box = new QWidget(parent);
    box->setObjectName("outlinetolerance");
    auto* layout = new QHBoxLayout(box);
    layout->setContentsMargins(6, 0, 6, 0);
    auto* label = new QLabel("Outline tolerance:", box);
    auto* slider = new QSlider(Qt::Horizontal, box);
    slider->setRange(0, 255);
    slider->setValue(value);
    slider->setFixedWidth(120);
    slider->setToolTip(
        "How far in each of red, green and blue a pixel may differ from the one clicked "
        "and still belong to the region the Outline tool follows");
    auto* figure = new QLabel(QString::number(value), box);
    figure->setMinimumWidth(figure->fontMetrics().horizontalAdvance("255"));
    label->setBuddy(slider);
    for (QWidget* w :
         {static_cast<QWidget*>(label), static_cast<QWidget*>(slider), static_cast<QWidget*>(figure)})
        layout->addWidget(w);
    // Connected after setValue, so the starting value is not reported as a change. The lambda
    // keeps its own copy of `changed`, as the parameter is gone once this function returns.
    QObject::connect(slider, &QSlider::valueChanged, box, [figure, changed](int v) {
        figure->setNum(v);
        changed(v);
    });
    return box;
}

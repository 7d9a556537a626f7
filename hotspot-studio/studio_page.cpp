// The window's web pages: a page's map opened over its picture, a new map
// for a picture of a page, a new page for the open picture.
#include <QFileDialog>
#include <QFileInfo>
#include <QProgressBar>
#include <QPushButton>
#include <QTimer>

#include "choice_dialog.h"
#include "imagemap/page_rewrite.h"
#include "page_picture.h"
#include "page_store.h"
#include "picture_loader.h"
#include "studio_window.h"

namespace {

// Where no picture can be shown: light, so that every outline shows on it.
constexpr QRgb kBlankCanvas = 0xFFE8E8E8;

QString FromUtf8(const std::string& text) { return QString::fromUtf8(text.data(), qsizetype(text.size())); }

std::string SizeText(int width, int height) { return std::to_string(width) + " x " + std::to_string(height); }

// What the canvas is to show, with a note for the user; an empty note means there is nothing to
// tell.
struct MapPicture {
    QImage image;
    std::string note;
};

// As a browser shows it, for the map's coordinates are in the page's
// pixels: at the <img>'s width and height, one of them alone keeping the
// picture's proportions.
MapPicture AtPageSize(QImage picture, std::optional<int> width, std::optional<int> height) {
    const QSize own = picture.size();
    QSize shown(width.value_or(0), height.value_or(0));
    if (!width && !height) return {std::move(picture), {}};
    // The picture's own sides are divisors here and below, so it must not be empty; PictureOfMap
    // turns a null one away first.
    if (!width) shown.setWidth(int(std::lround(double(own.width()) * shown.height() / own.height())));
    // A picture of 400 x 300 with a width of 200 alone gets 300 * 200 / 400 = 150 as its height.
    if (!height) shown.setHeight(int(std::lround(double(own.height()) * shown.width() / own.width())));
    if (shown == own) return {std::move(picture), {}};
    const std::string sizes = "page shows the picture (" + SizeText(own.width(), own.height()) +
                              " pixels) at " + SizeText(shown.width(), shown.height());
    // Tested before scaling, since a page can name any width and the scaled image would be held in
    // memory whole.
    if (shown.width() > kMostBlankSide || shown.height() > kMostBlankSide || shown.isEmpty())
        return {std::move(picture),
                "The " + sizes + ", larger than the studio shows it; it is shown at its own size."};
    return {picture.scaled(shown, Qt::IgnoreAspectRatio, Qt::SmoothTransformation),
            "The " + sizes + "; so does the studio, as the map's coordinates are in the page's pixels."};
}

// The size follows from the <img>'s lengths, where there are any, and the areas. `why` opens the
// note, so it must be a whole sentence.
MapPicture BlankCanvas(const std::string& why, std::optional<int> width, std::optional<int> height,
                       const std::vector<Area>& areas) {
    const CSize size = BlankCanvasSize(width, height, areas);
    QImage blank(size.cx, size.cy, QImage::Format_RGB32);
    blank.fill(kBlankCanvas);
    return {blank,
            why + " The areas are shown over a blank canvas of " + SizeText(size.cx, size.cy) + " pixels."};
}

// The picture the map is over: read only where the page names a file
// beside it (ImageFileOf); else, or when it cannot be read, a blank canvas.
MapPicture PictureOfMap(const PageStore& store, std::optional<std::size_t> image) {
    const ParsedPage& page = store.Parsed();
    // Without an index there is no <img> to take a size or a name from; past this line the index
    // can be used.
    if (!image) return BlankCanvas("No picture of the page uses the map.", {}, {}, store.PageAreas());
    const PageImage& img = page.images[*image];
    const std::optional<int> width = PixelLength(img.width), height = PixelLength(img.height);
    const std::string name = "The picture \"" + ImageLabel(page, *image) + "\"";
    const PageImageFile file =
        ImageFileOf(std::filesystem::path(store.Path()).parent_path(), page.baseHref, img.src);
    if (file.file.empty())
        return BlankCanvas(name + " " + file.whyNot + ".", width, height, store.PageAreas());
    std::string error;
    QImage picture = LoadPicture(file.file.string(), &error);
    if (picture.isNull())
        return BlankCanvas(name + " cannot be shown. " + error, width, height, store.PageAreas());
    return AtPageSize(std::move(picture), width, height);
}

}  // namespace

// The document is replaced only in ShowPageMap, at the very end, so an unreadable page or a choice
// called off leaves the open one in place.
bool StudioWindow::OpenPage(const QString& path) {
    if (!MaybeSave()) return false;
    std::string why;
    // Absolute: the picture is found from the page's folder.
    std::optional<OpenedPage> page = ReadPage(std::filesystem::absolute(path.toStdString()).string(), &why);
    if (!page) {
        tell(FromUtf8(why));
        return false;
    }
    const std::vector<MapOfPage> maps = MapsOfPage(page->parsed);
    if (maps.empty()) return OfferNewMap(path, std::move(*page));
    std::size_t chosen = 0;
    if (maps.size() > 1) {
        QStringList labels;
        for (const MapOfPage& map : maps) labels << FromUtf8(MapChoiceLabel(page->parsed, map));
        const std::optional<int> choice = chooseOne(
            QString("The page has %1 image maps. Which one is to be edited?").arg(maps.size()), labels);
        // The answer comes from a replaceable function, so it is checked before it becomes an
        // index, and for a negative value before the cast would make that huge. Of 3 maps only 0
        // to 2 pass.
        if (!choice || *choice < 0 || std::size_t(*choice) >= maps.size()) return false;
        chosen = std::size_t(*choice);
    }
    const MapOfPage& map = maps[chosen];
    // `map` is an element of `maps`, not of the page, so it can still be read once the page has
    // been moved into the store.
    return ShowPageMap(path, std::make_unique<PageStore>(std::move(*page), map.map), map.image);
}

// Reached from OpenPage, which has already asked about unsaved changes. Only the first picture
// without a map is offered; NewMapInPage gives the choice among several.
bool StudioWindow::OfferNewMap(const QString& path, OpenedPage page) {
    const QString name = QFileInfo(path).fileName();
    const std::vector<std::size_t> images = ImagesWithoutMap(page.parsed);
    if (images.empty()) {
        tell(name + " has no image map, and no picture to give one.");
        return false;
    }
    const QString picture = FromUtf8(ImageLabel(page.parsed, images.front()));
    if (!confirm(name + " has no image map. Give its picture \"" + picture + "\" a new one?")) return false;
    return ShowNewMap(path, std::move(page), images.front());
}

bool StudioWindow::ShowNewMap(const QString& path, OpenedPage page, std::size_t image) {
    // Worked out in a statement of its own because the next one moves the page away, and the
    // arguments of a call have no fixed order.
    std::string name = NewMapName(page.parsed, image);
    return ShowPageMap(path, std::make_unique<PageStore>(std::move(page), image, std::move(name)), image);
}

// Every way of opening a page ends here. The store is made ready first, with its picture's note
// and its question, because the document then takes it over.
bool StudioWindow::ShowPageMap(const QString& path, std::unique_ptr<PageStore> store,
                               std::optional<std::size_t> image) {
    MapPicture picture = PictureOfMap(*store, image);
    if (!picture.note.empty()) store->AddNote(std::move(picture.note));
    // `confirm` is looked up when the question comes, so a function set on the window later is the
    // one that answers.
    store->askToOverwrite = [this](const std::string& question) { return confirm(FromUtf8(question)); };
    m_picturePath = path;
    // The timer and the bar may be left from a picture whose hotspot files were still being read;
    // nothing on this path starts them again.
    m_progressTimer->stop();
    m_loadProgress->hide();
    m_cancelLoad->hide();
    // TellNewNotes begins at this count, so it must be zero for the new document's notes to be
    // told from the first one on.
    m_notesTold = 0;
    m_doc.Open(std::move(store));
    m_canvas->SetPicture(picture.image);
    m_edits->SetPicture(picture.image.size());
    m_canvas->ZoomToFit();
    RefreshList();
    ShowSelection();
    UpdateTitle();
    TellNewNotes();
    return true;
}

bool StudioWindow::NewMapInPage() {
    const auto* open = dynamic_cast<const PageStore*>(m_doc.Store());
    if (!open) return false;
    // A copy, because `open` points to the document's present store, which ShowPageMap replaces.
    const QString path = FromUtf8(open->Path());
    if (!MaybeSave()) return false;
    // Read again: the page as it is now, saved or changed by another program.
    std::string why;
    std::optional<OpenedPage> page = ReadPage(open->Path(), &why);
    if (!page) {
        tell(FromUtf8(why));
        return false;
    }
    const std::vector<std::size_t> images = ImagesWithoutMap(page->parsed);
    if (images.empty()) {
        tell("Every picture of the page has a map already.");
        return false;
    }
    std::size_t image = images.front();
    if (images.size() > 1) {
        QStringList labels;
        for (std::size_t i : images) labels << FromUtf8(ImageLabel(page->parsed, i));
        const std::optional<int> choice = chooseOne("Which picture of the page is to get a new map?", labels);
        if (!choice || *choice < 0 || std::size_t(*choice) >= images.size()) return false;
        // The answer counts within the labels, not among the page's pictures: with pictures 1 and
        // 4 free, answer 1 means picture 4.
        image = images[std::size_t(*choice)];
    }
    return ShowNewMap(path, std::move(*page), image);
}

// Writes the page, then opens it through OpenPage, so that editing goes on in the page itself.
// OpenPage asks about unsaved changes only after the file is written: a cancel there returns
// false, yet the new page stays on disk.
bool StudioWindow::NewPageAt(const QString& pagePath) {
    // While loading, the page would get only the areas read so far. NewPageFromPicture explains
    // this to the user; here it is a plain refusal for a direct caller.
    if (!m_doc.Records() || m_doc.IsLoading()) return false;
    // Made absolute because the picture's address is worked out from the page's folder, and a bare
    // "map.html" has an empty parent path.
    const std::filesystem::path page = std::filesystem::absolute(pagePath.toStdString());
    const std::filesystem::path picture = std::filesystem::absolute(m_picturePath.toStdString());
    // A copy, so clearing the origins does not reach the document's own areas.
    std::vector<Area> areas = m_doc.Areas();
    // The page's areas are new ones: they live in no record there.
    for (Area& area : areas) area.origin = {};
    const QSize size = m_canvas->Picture().size();
    const NewPicture img{SrcFor(page.parent_path(), picture), size.width(), size.height(),
                         picture.stem().string()};
    PageFile file;
    std::string why;
    if (!file.SaveAs(page.string(), NewPage(img, MapNameFromFile(picture.filename().string()), areas),
                     &why)) {
        tell(FromUtf8(why));
        return false;
    }
    return OpenPage(pagePath);
}

void StudioWindow::NewPageFromPicture() {
    if (m_doc.IsLoading()) {
        tell("The hotspot files are still being read; make the page when the reading is done.");
        return;
    }
    const QFileInfo picture(m_picturePath);
    // Only the last extension is dropped: "isle.v2.png" suggests "isle.v2.html", in the picture's
    // own folder.
    const QString path = chooseNewPage(picture.path() + "/" + picture.completeBaseName() + ".html");
    if (!path.isEmpty()) NewPageAt(path);
}

// The questions are function members, so code that runs the window without a user can put its own
// answers in their place.
void StudioWindow::SetUpPageQuestions() {
    chooseOne = [this](const QString& question, const QStringList& choices) {
        return ChooseOne(this, "hotspot-studio", question, choices);
    };
    chooseNewPage = [this](const QString& suggested) {
        QFileDialog dialog(this, "New Page from Picture", suggested, "Web pages (*.html *.htm)");
        dialog.setAcceptMode(QFileDialog::AcceptSave);
        dialog.setDefaultSuffix("html");
        dialog.selectFile(suggested);
        if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) return QString();
        return dialog.selectedFiles().front();
    };
}

// BuildMenus looks these actions up by name, so they must be added before it runs, under the same
// names that UpdatePageActions uses.
void StudioWindow::BuildPageActions() {
    connect(Add("newpage", "New &Page from Picture...", {},
                "Write a web page of the picture and its hotspots as an image map, and open it"),
            &QAction::triggered, this, [this] { NewPageFromPicture(); });
    connect(
        Add("newmap", "New &Map in Page...", {}, "Give a picture of the open page that has no map a new one"),
        &QAction::triggered, this, [this] { NewMapInPage(); });
}

void StudioWindow::UpdatePageActions() {
    // Stays enabled while hotspot files are being read; NewPageFromPicture then answers with a
    // message instead of a page.
    Action("newpage")->setEnabled(m_doc.Records() != nullptr && !m_doc.Title().empty());
    Action("newmap")->setEnabled(dynamic_cast<const PageStore*>(m_doc.Store()) != nullptr);
}

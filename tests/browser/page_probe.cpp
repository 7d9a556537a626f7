/*
 * Runs a page in headless Chromium with the probe script added and reads back what the script
 * found. ProbeInBrowser writes the changed copy into a temporary folder, starts the browser on it
 * and waits for it to end. The browser prints the final DOM, from which ReadResult cuts the
 * probe's text, undoes the HTML escapes and parses the JSON. The failures checked along the way
 * come back in the result's error field.
 */
#include "page_probe.h"

#include <QByteArray>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QUrl>
#include <fstream>

#include "hotspot-export/writers.h"
#include "probe_script.h"

namespace {
constexpr int kBrowserWaitMs = 60000;
// Must match how the DOM prints the element the script creates, with its id as the sole attribute;
// a change to either needs the other.
constexpr char kResultStart[] = "<pre id=\"browser-hits-probe\">";

// Where a <base> may go: after a doctype, so that the page keeps its mode.
qsizetype BasePlace(const QByteArray& page) {
    // A byte order mark is passed over, as it counts only at the very start of the page.
    qsizetype at = page.startsWith("\xEF\xBB\xBF") ? 3 : 0;
    while (at < page.size() && QByteArrayView(" \t\r\n").contains(page[at])) ++at;
    // Text ahead of a doctype would put the page in quirks mode and could change its layout.
    // Without a doctype there is no such mode to keep, and the start will do.
    if (page.mid(at, 9).toLower() != "<!doctype") return at;
    const qsizetype end = page.indexOf('>', at);
    return end < 0 ? at : end + 1;
}

// The page with the probe at its end and, where it has no base of its own,
// one that resolves its pictures from its own folder.
QByteArray ProbedCopy(const QByteArray& page, const std::filesystem::path& folder,
                      const ProbeTarget& target) {
    QByteArray copy = page;
    // The copy lies in another folder, where the page's relative picture links would lead nowhere.
    // The base ends in a slash because a URL resolves against what stands before its last slash.
    if (!page.toLower().contains("<base")) {
        const QByteArray url = QUrl::fromLocalFile(QString::fromStdString(folder.string() + "/")).toEncoded();
        copy.insert(BasePlace(page), "<base href=\"" + QByteArray(url).replace("&", "&amp;") + "\">");
    }
    const QByteArray where = "{\"map\": " + JsonString(target.map) +
                             ", \"image\": " + QByteArray::number(target.image) +
                             ", \"step\": " + QByteArray::number(target.step) + "}";
    // The replacement runs on the script alone, so the word TARGET in the page itself stays.
    return copy + QByteArray(kProbeScript).replace("TARGET", where);
}

// The text of the probe's <pre> as the DOM printed it.
QByteArray ResultText(const QByteArray& dom) {
    const qsizetype start = dom.indexOf(kResultStart);
    if (start < 0) return {};
    // sizeof counts the closing zero of the string, hence the 1 taken off.
    const qsizetype from = start + qsizetype(sizeof kResultStart) - 1;
    const qsizetype end = dom.indexOf("</pre>", from);
    if (end < 0) return {};
    // The ampersand comes last: text that held "&lt;" is printed as "&amp;lt;", and undoing the
    // ampersand first would turn it into "<".
    return dom.mid(from, end - from)
        .replace("&lt;", "<")
        .replace("&gt;", ">")
        .replace("&quot;", "\"")
        .replace("&nbsp;", "\xC2\xA0")
        .replace("&amp;", "&");
}

ProbeResult ReadResult(const QByteArray& dom, const QByteArray& errors) {
    ProbeResult result;
    const QByteArray text = ResultText(dom);
    if (text.isEmpty()) {
        result.error = "the probe wrote nothing; the browser said: " + errors.right(2000).toStdString();
        return result;
    }
    const QJsonObject found = QJsonDocument::fromJson(text).object();
    // The script catches its own exceptions and writes their message under this key, for example
    // when the picture did not load.
    if (found.contains("error")) {
        result.error = found["error"].toString().toStdString();
        return result;
    }
    result.hits = {found["width"].toInt(), found["height"].toInt(), found["step"].toInt(), {}};
    for (const QJsonValue& hit : found["hits"].toArray()) result.hits.hits.push_back(hit.toInt());
    for (const QJsonValue& taken : found["focusable"].toArray()) result.focusable.push_back(taken.toBool());
    result.shownWidth = found["shownWidth"].toDouble();
    result.shownHeight = found["shownHeight"].toDouble();
    return result;
}

QStringList BrowserArguments(const QTemporaryDir& dir, const ProbeTarget& target, const QString& page) {
    // The profile lies in the temporary folder, so a run does not use the user's own.
    return {"--headless",
            "--no-sandbox",
            "--disable-gpu",
            "--no-first-run",
            "--no-default-browser-check",
            "--disable-extensions",
            "--hide-scrollbars",
            "--mute-audio",
            "--user-data-dir=" + dir.filePath("profile"),
            QString("--window-size=%1,%2").arg(target.windowWidth).arg(target.windowHeight),
            "--dump-dom",
            QUrl::fromLocalFile(page).toString(QUrl::FullyEncoded)};
}
}  // namespace

std::string ChromiumPath() {
    // An empty variable counts as unset.
    if (const QByteArray set = qgetenv("CHROMIUM"); !set.isEmpty()) return set.toStdString();
    for (const char* name : {"chromium", "chromium-browser"})
        if (const QString found = QStandardPaths::findExecutable(name); !found.isEmpty())
            return found.toStdString();
    return {};
}

ProbeResult ProbeInBrowser(const std::filesystem::path& page, const ProbeTarget& target) {
    ProbeResult failed;
    const std::string browser = ChromiumPath();
    if (browser.empty()) {
        failed.error = "no chromium on the PATH (scripts/packages.sh installs it) and $CHROMIUM not set";
        return failed;
    }
    std::ifstream in(page, std::ios::binary);
    if (!in) {
        failed.error = "cannot read " + page.string();
        return failed;
    }
    const QByteArray text = QByteArray::fromStdString(std::string(std::istreambuf_iterator<char>(in), {}));
    // Must outlive the browser: its destructor removes the folder with the page copy and the
    // profile.
    QTemporaryDir dir;
    const QString copy = dir.filePath("probe.html");
    // The unnamed stream closes at the end of this statement, so the copy is written out before
    // the browser starts. The path is made absolute first, since a bare file name has no parent
    // folder.
    std::ofstream(copy.toStdString(), std::ios::binary)
        << ProbedCopy(text, std::filesystem::absolute(page).parent_path(), target).toStdString();
    QProcess chromium;
    chromium.start(QString::fromStdString(browser), BrowserArguments(dir, target, copy));
    if (!chromium.waitForStarted()) {
        failed.error = "cannot start " + browser + ": " + chromium.errorString().toStdString();
        return failed;
    }
    if (!chromium.waitForFinished(kBrowserWaitMs)) {
        chromium.kill();
        // Waits for the killed process to end before the folder it uses is removed.
        chromium.waitForFinished();
        failed.error = browser + " did not finish within " + std::to_string(kBrowserWaitMs / 1000) + " s";
        return failed;
    }
    return ReadResult(chromium.readAllStandardOutput(), chromium.readAllStandardError());
}

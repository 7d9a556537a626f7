// Web pages of 64 MB as the hotspot tools read them: the encoding found and
// the text made UTF-8 with its way back to the page's bytes, beside Qt's
// decoding of the same page (which keeps no way back); and the page read
// into its maps and areas, beside gumbo's bare parse and clean-up. In the
// same iteration, in alternating order; the ratio is ours over the other.
#include <benchmark/benchmark.h>
#include <gumbo.h>

#include <QStringDecoder>

#include "bench/timed_pair.h"
#include "imagemap/page_codec.h"
#include "imagemap/page_parse.h"

namespace {

constexpr std::size_t kPageBytes = std::size_t{64} << 20;

enum class Kind { utf8, latin1, unnamedUtf8 };

// Text with a tag every few words and an accent in most; the unnamed page
// has no <meta>, so that all of it is looked at to tell it is UTF-8.
std::string TextPage(Kind kind) {
    const bool latin1 = kind == Kind::latin1;
    const std::string line =
        latin1 ? "<p>Caf\xE9 cr\xE8me, <b>na\xEFve</b> \xE0 la carte.</p>\n"
               : "<p>Caf\xC3\xA9 cr\xC3\xA8me, <b>na\xC3\xAFve</b> \xC3\xA0 la carte.</p>\n";
    std::string page = latin1               ? "<meta charset=latin1>\n"
                       : kind == Kind::utf8 ? "<meta charset=utf-8>\n"
                                            : "";
    while (page.size() + line.size() <= kPageBytes) page += line;
    return page;
}

// A million areas in maps of a thousand.
std::string AreasPage() {
    std::string page = "<body>\n";
    for (int m = 0; m < 1000; ++m) {
        page += "<map name=m" + std::to_string(m) + ">\n";
        for (int a = 0; a < 1000; ++a) page += "  <area shape=rect coords=\"1,2,30,40\" href=\"a.html\">\n";
        page += "</map>\n";
    }
    return page;
}

std::size_t OurDecoding(const std::string& page) {
    const PageEncoding encoding = SniffPageEncoding(page);
    const PageText text = PageCodec::For(encoding.name, nullptr)->Decode(page, encoding.byteOrderMark);
    return text.Utf8().size() + text.PageOffset(text.Utf8().size() / 2);
}

std::size_t QtDecoding(const std::string& page) {
    QStringDecoder decoder =
        QStringDecoder::decoderForHtml(QByteArrayView(page.data(), qsizetype(page.size())));
    const QString text = decoder.decode(QByteArrayView(page.data(), qsizetype(page.size())));
    return std::size_t(text.toUtf8().size());
}

std::size_t OurParse(const std::string& page) {
    const std::optional<ParsedPage> parsed = ParsePage(page, nullptr);
    std::size_t areas = 0;
    for (const PageMap& m : parsed->maps) areas += m.areas.size();
    return areas;
}

std::size_t GumboAlone(const std::string& page) {
    GumboOptions options = kGumboDefaultOptions;
    options.max_errors = 0;
    GumboOutput* output = gumbo_parse_with_options(&options, page.data(), page.size());
    const std::size_t children = output->root->v.element.children.length;
    gumbo_destroy_output(&options, output);
    return children;
}

template <class Ours, class Other>
void Pairs(benchmark::State& state, Ours ours, Other other) {
    double oursTotal = 0, otherTotal = 0;
    bool oursFirst = false;
    for (auto _ : state) {
        oursFirst = !oursFirst;
        const PairSeconds t = TimePair(oursFirst, ours, other);
        oursTotal += t.ours;
        otherTotal += t.anchor;
        state.SetIterationTime(t.ours);
    }
    state.counters["other_ms"] = benchmark::Counter(1000 * otherTotal / double(state.iterations()));
    state.counters["ratio"] = benchmark::Counter(oursTotal / otherTotal);
}

void BM_DecodePage(benchmark::State& state) {
    const std::string page = TextPage(static_cast<Kind>(state.range(0)));
    Pairs(
        state, [&] { benchmark::DoNotOptimize(OurDecoding(page)); },
        [&] { benchmark::DoNotOptimize(QtDecoding(page)); });
}

void BM_ParsePage(benchmark::State& state) {
    const std::string page = state.range(0) == 0 ? TextPage(Kind::utf8) : AreasPage();
    Pairs(
        state, [&] { benchmark::DoNotOptimize(OurParse(page)); },
        [&] { benchmark::DoNotOptimize(GumboAlone(page)); });
}

// 0: UTF-8, 1: Latin-1, 2: UTF-8 without a <meta>.
BENCHMARK(BM_DecodePage)
    ->Arg(0)
    ->Arg(1)
    ->Arg(2)
    ->UseManualTime()
    ->Unit(benchmark::kMillisecond)
    ->Iterations(6);
// 0: 64 MB of text, 1: a million areas.
BENCHMARK(BM_ParsePage)->Arg(0)->Arg(1)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(4);

}  // namespace

BENCHMARK_MAIN();

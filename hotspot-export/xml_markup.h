#pragma once
// XML laid out as Qt's auto-formatting stream writer lays it out (an
// element a line, four blanks a level, a text element on one line, an
// element without content closed as "/>"), appended to a byte buffer with
// the export's own escaping: the same bytes at a fraction of the cost.
#include <cstdint>
#include <string>
#include <string_view>
#include <vector>

class XmlMarkup {
   public:
    explicit XmlMarkup(std::string& out) : m_out(out) {}

    void Declaration();
    // Element names are string literals: they are kept until the end tag.
    void Start(std::string_view name);
    void Empty(std::string_view name);
    // A value that needs no escaping, written as it is.
    void Attribute(std::string_view name, std::string_view plain);
    void Attribute(std::string_view name, std::int64_t number);
    // A record's text, made safe and escaped.
    void TextAttribute(std::string_view name, std::string_view text);
    // The buffer to append a value to, as it is; EndValue closes it.
    std::string& BeginValue(std::string_view name);
    void EndValue() { m_out += '"'; }
    void TextElement(std::string_view name, std::string_view text);
    void End();
    // Ends every open element, then the document with a line break.
    void EndDocument();

   private:
    // Closes a start tag still open.
    void FinishStartTag();
    void Indent(std::size_t level);
    void OpenTag(std::string_view name, bool empty);

    std::string& m_out;
    // Whether anything was written: the first element takes no line break.
    bool m_started = false;
    std::vector<std::string_view> m_open;
    bool m_inStart = false;
    bool m_inEmpty = false;
};

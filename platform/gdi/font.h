#pragma once
// Fonts are asked for by face, height, weight and family; the nearest
// installed face serves. Metrics and extents come from the face that draws.
#include <memory>
#include <string>

enum FontWeight { FW_NORMAL = 400, FW_BOLD = 700 };
enum FontFamily { FF_DONTCARE = 0x00, FF_ROMAN = 0x10, FF_SWISS = 0x20, FF_MODERN = 0x30 };

struct FontRequest {
    int height = 0;  // > 0: cell height; < 0: character height; 0: default
    int weight = FW_NORMAL;
    bool italic = false;
    bool underline = false;
    int pitchAndFamily = FF_DONTCARE;
    std::string face;
};

class CFont {
   public:
    CFont();
    ~CFont();
    CFont(const CFont&) = delete;
    CFont& operator=(const CFont&) = delete;

    bool CreateFont(int height, int width, int escapement, int orientation, int weight, bool italic,
                    bool underline, bool strikeOut, int charSet, int outPrecision, int clipPrecision,
                    int quality, int pitchAndFamily, const char* face);
    bool CreateFontIndirect(const FontRequest& request);
    bool IsCreated() const { return m_impl != nullptr || m_stock; }
    const FontRequest& Request() const { return m_request; }

    // The system font used by a context with no font selected. Its face is
    // loaded when text is first drawn or measured with it, not when a
    // context hands it back as the font that a selection replaced.
    static CFont& SystemFont();

    struct Impl;
    Impl* GetImpl() const;

   private:
    FontRequest m_request;
    bool m_stock = false;
    mutable std::unique_ptr<Impl> m_impl;
};

#pragma once
// An area's start tag as a page is to hold it, in the page's encoding: its
// own bytes when nothing changed; those bytes with the changed values put
// in where they stand, in the page's quoting, when no attribute came or
// went; else the whole tag written anew in the page's style.
#include <optional>
#include <string>
#include <string_view>

#include "imagemap/area.h"
#include "imagemap/page_codec.h"
#include "imagemap/page_splice.h"
#include "imagemap/page_style.h"

// Whether the area is as its page origin read it.
bool AreaUnchanged(const Area& area);

// `fromThisPage`: the area's origin is one of this page's areas, so its
// bytes may be kept.
std::string AreaTagBytes(const Area& area, bool fromThisPage, std::string_view page, const PageCodec& codec,
                         const PageStyle& style);

// A new value for an attribute where it stands: between its quotes, or in
// place of an unquoted one (quoted now if it must be); none when the
// page's bytes there are not what the span says.
std::optional<Splice> ValueReplaced(std::string_view page, const AttributeSpan& span, std::string_view value,
                                    const PageCodec& codec, const PageStyle& style);

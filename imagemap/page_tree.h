#pragma once
// gumbo's tree of a page read into its maps, areas, pictures and style,
// every offset traced back to the page's bytes.
#include <gumbo.h>

#include "imagemap/page_codec.h"
#include "imagemap/page_parse.h"

void ReadPageTree(const GumboNode* document, const PageText& text, const PageLimits& limits,
                  ParsedPage& page);

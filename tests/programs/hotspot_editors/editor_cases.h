#pragma once
// Cases that both hotspot editors run, written once. Each file here holds a
// typed suite that the tests of quorlin2 and of quorlin4 instantiate with
// their own fixture (their *_editor_cases_test.cpp). Beside what
// HotspotEditorHarness gives (the picture opened, a save, the list, the
// data file's bytes, the editor's ids), such a fixture offers:
//   MarkHotspot()                  the user marks a hotspot on the picture
//   MarkedRecord(name, link)       the record a save of that hotspot writes
//   OtherRecord(name, link)        a record of some other hotspot
//   HoldsMarkedHotspot()           the marked hotspot is still the current one
//   CurrentLinkText()              the current hotspot's link text
//   NthRecord(name, link, n)       a record of a hotspot of its own for each n
//   HoldsNthHotspot(n)             that record is loaded for editing
#include <gtest/gtest.h>

#include "tests/support/hotspot_editor_harness.h"

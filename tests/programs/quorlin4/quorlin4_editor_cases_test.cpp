// The cases both hotspot editors share, run on quorlin4.
#include "quorlin4_fixture.h"
#include "tests/programs/hotspot_editors/hostile_files_cases.h"
#include "tests/programs/hotspot_editors/record_file_cases.h"
#include "tests/programs/hotspot_editors/torn_piece_cases.h"

// Runs three shared typed suites on quorlin4's fixture, which therefore supplies the helpers their
// cases ask for, such as MarkHotspot and NthRecord.
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin4, HostileFileTest, HostileKinds<q4test::Quorlin4Test>);
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin4, RecordFileTest, q4test::Quorlin4Test);
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin4, TornPieceTest, q4test::Quorlin4Test);

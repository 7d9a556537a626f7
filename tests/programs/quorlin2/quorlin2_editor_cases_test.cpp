// The cases both hotspot editors share, run on quorlin2.
#include "quorlin2_fixture.h"
#include "tests/programs/hotspot_editors/hostile_files_cases.h"
#include "tests/programs/hotspot_editors/record_file_cases.h"
#include "tests/programs/hotspot_editors/torn_piece_cases.h"

// The shared suites are typed on the fixture, so their tests run here with Quorlin2Test; this one
// takes it wrapped in HostileKinds, the others directly.
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin2, HostileFileTest, HostileKinds<q2test::Quorlin2Test>);
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin2, RecordFileTest, q2test::Quorlin2Test);
INSTANTIATE_TYPED_TEST_SUITE_P(Quorlin2, TornPieceTest, q2test::Quorlin2Test);

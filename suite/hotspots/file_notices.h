#pragma once
// What every program that writes the hotspot files tells the user of them,
// in the same words.
#include <cstdint>
#include <string>

#include "record_file.h"

// A save copied a torn piece to its side file.
std::string TornPieceNotice(const KeptTornPiece& kept);

// The file held was deleted or replaced under its name, so the change was
// not `refused` ("saved", "deleted"); asks whether to write a new one with
// the `records` it held.
std::string VanishedFileQuestion(const std::string& name, std::uint32_t records, const std::string& refused);

#pragma once
// A program's profile is opened only when it is a regular file it can read.
// Anything else at its path, or at the end of the links it names, is left
// alone: a FIFO blocks whoever opens it, and QSettings' save renames its new
// file onto the link's target, which would replace a device.
#include <optional>
#include <string>

// Why the profile at `path` must be left alone, e.g. "the profile P is a
// FIFO, not a regular file"; nothing when it is a readable regular file
// (through links) or not made yet (and no link promised it).
std::optional<std::string> ProfileProblem(const std::string& path);

#pragma once

#include <string_view>

namespace engine {

/// Writes one debug line to standard error.
void debugLine(std::string_view line);

/// Writes one line of the debug log: the tags that a piece writes as it starts or as its stand-in goes about its
/// work, which tell a player nothing. It reaches standard error only where the environment sets SUGARSWIRL_DEBUG.
void debugLogLine(std::string_view line);

/// A program calls this first. Standard error may be a pipe whose reader has gone (a closed pager, a launcher that
/// quit): a write there then fails, and its line is dropped, where the system would end the game unsaved. A
/// standard stream that is closed reads and writes nothing, so that no file the game opens takes its number.
void keepStandardStreamsHarmless();

}  // namespace engine

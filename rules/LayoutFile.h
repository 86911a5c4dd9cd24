#pragma once
// The layout file: its reader, and the refusal of a file a game cannot be played from.
#include <cstdint>
#include <string>

#include "rules/Layout.h"

class ScrambledFileReader;

// What a layout is read for: a new game's deal from a layout file, or the position kept at
// the start of a saved game. Refusals name the file as a "layout file" or a "saved game".
enum class LayoutUse { NewGame, SavedGame };

// Reads the 13 scrambled lines of a layout (later lines are not looked at). Reading errors
// carry the run time's messages; a file that is not well-formed, or holds text where a
// number belongs, is refused with a message that names it and what is wrong. A new game's
// layout is also refused when its game could never end; a saved game is the player's own
// position and comes back even then.
Layout ReadLayout(const std::string& path, LayoutUse use = LayoutUse::NewGame);
// The same from lines already open; path only names the file in messages.
Layout ReadLayout(ScrambledFileReader& file, const std::string& path,
                  LayoutUse use = LayoutUse::NewGame);

// Raises "The <layout file|saved game> <path> cannot be played: <reason>".
[[noreturn]] void RefusePlayFile(LayoutUse use, const std::string& path, const std::string& reason);
// The number a line of such a file holds; text that is not one is refused as above, with
// what the line is ("its tile count") and the text.
std::int32_t NumberOfPlayFile(LayoutUse use, const std::string& path, const std::string& what,
                              const std::string& text);

#pragma once
// Keeping a file that could not be read out of the way of its replacement, so that nothing
// the player had is ever written over.
#include <string>

namespace runtime {

// Renames path to the first free name of PATH.unreadable, PATH.unreadable-2, ... beside it,
// and returns that name. Raises "I/O error %d" naming both when the rename fails; the file
// then stays where it was.
std::string SetAside(const std::string& path);

}  // namespace runtime

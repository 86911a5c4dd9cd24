#pragma once
// Keeping a file that could not be read out of the way of its replacement, so that nothing
// the player had is ever written over.
#include <functional>
#include <string>

namespace runtime {

// The n-th name (from 1) a file kept aside may take.
using AsideName = std::function<std::string(int number)>;

// Keeps the file at path under the first free name of name(1), name(2), ... beside it, never
// over another file, and returns that name. Where the file system allows a second name the
// file also stays at path until its replacement is written over it, so that it is never
// missing; elsewhere (or for what is not a file) it is renamed. Raises "I/O error %d" naming
// both when it cannot be kept; it then stays where it was.
std::string KeepAside(const std::string& path, const AsideName& name);

// PATH.unreadable, PATH.unreadable-2, ...
std::string UnreadableName(const std::string& path, int number);

}  // namespace runtime

#pragma once
// Frames saved as PNG for a person to look at, and compared with golden frames.
#include <string>

#include "platform/Bitmap.h"

// Writes the bitmap as a binary PPM file.
void WritePpm(const platform::Bitmap& bitmap, const std::string& path);
platform::Bitmap ReadPpm(const std::string& path);

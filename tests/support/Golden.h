#pragma once
// Golden frames: a frame is compared pixel for pixel with tests/golden/NAME.png. With
// QUORVEL_UPDATE_GOLDEN=1 in the environment the golden file is rewritten instead, after a
// deliberate change of look; look at the new PNG before committing it.
#include <string>

#include "platform/Bitmap.h"

// Empty when the frame matches (or was rewritten); otherwise what differs.
std::string CompareWithGolden(const platform::Bitmap& frame, const std::string& name);

#include "platform/Bitmap.h"
#include "runtime/Errors.h"

#include "platform/Errors.h"
#include "platform/Bitmap.h"

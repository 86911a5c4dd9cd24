#include "platform/Bitmap.h"

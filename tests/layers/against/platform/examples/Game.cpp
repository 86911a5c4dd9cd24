#include "services/DataModule.h"

#include "records/SaveDialog.h"

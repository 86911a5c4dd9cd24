#include "game/GameWindow.h"
#include "records/SaveDialog.h"

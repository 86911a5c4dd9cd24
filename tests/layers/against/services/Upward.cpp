#include "game/GameWindow.h"

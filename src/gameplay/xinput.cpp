#include "gameplay/xinput.h"

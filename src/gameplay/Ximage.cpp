#include "gameplay/Ximage.h"

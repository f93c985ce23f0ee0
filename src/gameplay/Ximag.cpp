#include "gameplay/Ximag.h"

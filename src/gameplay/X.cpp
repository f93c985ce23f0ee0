#include "gameplay/X.h"

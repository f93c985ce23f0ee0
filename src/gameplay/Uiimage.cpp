#include "gameplay/Uiimage.h"

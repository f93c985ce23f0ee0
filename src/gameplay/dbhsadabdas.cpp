#include "gameplay/dbhsadabdas.h"

#include "clock/cpttimercommand.h"

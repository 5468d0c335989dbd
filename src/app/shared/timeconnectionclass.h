#pragma once

// The connection classes, where the windows of the shared layer include them.
#include "data/timeconnectionclass.h"

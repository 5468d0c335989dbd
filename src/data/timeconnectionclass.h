#pragma once

// The connection handles live with the window layer now; include
// "app/shared/timeconnectionclass.h". This name stays only until every window
// has moved over.
#include "app/shared/timeconnectionclass.h"

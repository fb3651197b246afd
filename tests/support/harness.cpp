// The harness is header-only; this unit gives the support library a body.
#include "support/harness.h"

// The one include through which the farm reaches the item framework (a stand-in until that branch is merged).
#pragma once
#include "game/item/kaddo_standin.h"

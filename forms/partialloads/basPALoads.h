#pragma once
// The partial-load module: shared state, routing to the registered host's rows, unit
// conversions, and storing, compacting and checking the five partial loads.

#include "forms/partialloads/PartialLoadHost.h"
#include "forms/partialloads/PartialLoadRowEditing.h"
#include "forms/partialloads/PartialLoadRows.h"
#include "forms/partialloads/PartialLoadState.h"
#include "model/PartialLoadValues.h"

#pragma once
// Every check of the designer data, as `shoalcast validate` runs them: each asset kind's own
// checks and the contracts between assets, each fault told once.

#include "engine/storage/AssetDatabase.h"
#include "engine/storage/AssetProblem.h"

#include <vector>

std::vector<sc::AssetProblem> validateDesignerData(const sc::AssetDatabase& assets);

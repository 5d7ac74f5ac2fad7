#pragma once
// Uniformly distributed loads (kN/m2) and their partial factors.

namespace loads {

float DeadLoad();
void DeadLoad(float kN_m2);
float SuperLoad();
void SuperLoad(float kN_m2);
float ConstructionLoad();
void ConstructionLoad(float kN_m2);
float DeadLoadFactor();
void DeadLoadFactor(float factor);
float SuperLoadFactor();
void SuperLoadFactor(float factor);
float ConstructionLoadFactor();
void ConstructionLoadFactor(float factor);
float FireLoadFactor();
void FireLoadFactor(float factor);

void Reset();

} // namespace loads

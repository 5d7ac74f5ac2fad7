#pragma once
// Make-up of the dead and super loads, kN/m2.

namespace UDL {

float Finishes();
void Finishes(float kN_m2);
float Services();
void Services(float kN_m2);
float Ceilings();
void Ceilings(float kN_m2);
float Permanent();
void Permanent(float kN_m2);
float Temporary();
void Temporary(float kN_m2);
float Partitions();
void Partitions(float kN_m2);

void Reset();

} // namespace UDL

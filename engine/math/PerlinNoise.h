#pragma once
// Classic gradient (Perlin) noise in 1, 2 and 3 dimensions, mapped to [0, 1]: 0.5 at every
// integer lattice point, smooth in between, repeating every 256 units. The lattice is a fixed
// permutation, so the same input gives the same value on every machine and every run.

namespace sc {

float perlin(float x);
float perlin(float x, float y);
float perlin(float x, float y, float z);

}  // namespace sc

// SPDX-FileCopyrightText: 2027 The Lumorana developers
// SPDX-License-Identifier: MIT
// Read before sdf.glsl by the low-power programs: weak GPUs get the cheaper sdf_render, a linear
// ramp instead of smoothstep; every other function is the same.
#define SDF_LOWPOWER

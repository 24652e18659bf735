#pragma once

#include <memory>

#include "engine/runtime.h"

namespace demo {

// A small screen that exercises the runtime: generated pictures, a tiled backdrop, text in
// three scripts, particles and a handful of bodies bouncing in a box.
std::unique_ptr<engine::Runtime> make_demo_runtime(std::uint64_t seed, int bodies = 12);

// A picture of w × h frames made in code: a ring with a notch that moves with the frame.
void add_generated_picture(engine::Runtime& rt, const std::string& name, int w, int h, int frames,
                           engine::Colour c);

}  // namespace demo

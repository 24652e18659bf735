// One frame of a screen with 500 entities with bodies: update only, and update plus a
// software draw at 540 × 960. Each result also reports its share of the 16.67 ms budget.
#include <benchmark/benchmark.h>

#include <SDL.h>

#include <chrono>
#include <memory>

#include "engine/kinds.h"
#include "engine/physics.h"
#include "engine/random.h"
#include "engine/render.h"
#include "engine/runtime.h"
#include "engine/sprites.h"

namespace {

// In nanoseconds, about 16,666,667, to match the elapsed time that run_frames divides by it.
constexpr double kBudgetNs = 1e9 / 60;

class Crate : public engine::Entity {
 public:
  void on_create() override {
    sprite = "crate";
    engine::BodyDef def;
    def.type = engine::BodyType::Dynamic;
    def.fixed_rotation = true;
    engine::ShapeDef s;
    // Full restitution and no friction, so that contacts take no speed out of the crates and the
    // physics load doesn't die down as they collide.
    s.w = s.h = 20;
    s.restitution = 1;
    s.friction = 0;
    def.shapes.push_back(s);
    body = rt().physics().create_body(*this, def, x, y);
    body->set_velocity(rt().random().range(-3, 3), rt().random().range(-3, 3));
  }
  // Only the picture turns: the body has fixed rotation, so the spin adds to the draw and not to
  // the collisions.
  void on_step() override { image_angle += 1; }
};

// The order matters: the texture needs the renderer that init_video sets up, and the sprite and
// the kind are registered before the screen that creates crates is entered.
std::unique_ptr<engine::Runtime> make_screen() {
  auto rt = std::make_unique<engine::Runtime>(engine::RuntimeConfig{});
  rt->init_video();
  SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, 24, 24, 32, SDL_PIXELFORMAT_ARGB8888);
  SDL_FillRect(s, nullptr, 0xFFFF5A7A);
  rt->sprites().add("crate", SDL_CreateTextureFromSurface(rt->renderer()->sdl(), s), 24, 24, 1, 12,
                    12);
  // The texture holds its own copy of the pixels, so the surface can go at once.
  SDL_FreeSurface(s);
  rt->kinds().add<Crate>("crate");
  engine::ScreenDef def{1, "bench", 540, 960, {}, [](engine::Runtime& r) {
                          // Integer division gives 20 rows of 25. Columns lie 20.5 apart for
                          // bodies 20 wide, so none overlap at the start; the last, i = 499, lands
                          // at (512, 875).
                          for (int i = 0; i < 500; ++i)
                            r.create("crate", 20 + (i % 25) * 20.5, 20 + (i / 25) * 45.0);
                        }};
  rt->add_screen(def);
  rt->enter_screen(1);
  return rt;
}

// Runs `frame` for every iteration and reports the mean frame time as a share of the budget.
template <class F>
void run_frames(benchmark::State& state, F&& frame) {
  auto begin = std::chrono::steady_clock::now();
  for (auto _ : state) frame();
  double ns =
      std::chrono::duration<double, std::nano>(std::chrono::steady_clock::now() - begin).count();
  // A mean frame of 1,000,000 ns, for example, gives 0.06.
  state.counters["budget_share"] = ns / static_cast<double>(state.iterations()) / kBudgetNs;
}

void BM_FrameUpdate500Bodies(benchmark::State& state) {
  auto rt = make_screen();
  run_frames(state, [&] { rt->step(); });
}
BENCHMARK(BM_FrameUpdate500Bodies)->Unit(benchmark::kMillisecond);

void BM_FrameUpdateAndDraw500Bodies(benchmark::State& state) {
  auto rt = make_screen();
  run_frames(state, [&] {
    rt->step();
    rt->draw();
  });
}
BENCHMARK(BM_FrameUpdateAndDraw500Bodies)->Unit(benchmark::kMillisecond);

}  // namespace

// Defines main() for the whole program, so no other benchmark file linked with it may do the same.
BENCHMARK_MAIN();

// starlane_soak [--frames N] [--seed N] [--data-dir DIR] [--draw-every N]
//
// Plays the game without a window for N frames (a million by default) with random touches,
// drags, keys, back presses and dialog answers, and every few thousand frames jumps to a
// random screen, so every screen is visited many times. When the back key on the main menu
// ends the game, the game is started again from the menu. Reports the frames per second,
// the memory in use after start-up and at the end, the screens visited and the restarts; a
// crash is reported with the frame and screen it happened on. Exit code 0 when the run
// completes.
#include <malloc.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <random>
#include <string>

#include "engine/dialogs.h"
#include "engine/runtime.h"
#include "game/frame/navigation.h"
#include "game/game.h"
#include "game/screens.h"

namespace {

// What the crash handler prints; written as the run goes, read only from the handler.
volatile long g_frame_low = 0;
char g_screen[64] = "none";

extern "C" void on_crash(int sig) {
  char buf[160];
  int n = std::snprintf(buf, sizeof buf, "\nsoak: CRASH (signal %d) at frame %ld on screen %s\n",
                        sig, static_cast<long>(g_frame_low), g_screen);
  if (n > 0) (void)!::write(2, buf, static_cast<std::size_t>(n));
  ::signal(sig, SIG_DFL);
  ::raise(sig);
}

// Resident memory of this process in kB, from /proc, once the allocator has handed back
// what it holds free (so that the figure follows what the game keeps, not fragmentation).
long resident_kb() {
  ::malloc_trim(0);
  // Anonymous pages only: the page cache may drop and refetch mapped files (fonts, the
  // libraries) at any time, which would move the figure without the game doing anything.
  std::ifstream in("/proc/self/status");
  std::string line;
  while (std::getline(in, line))
    if (line.rfind("RssAnon:", 0) == 0) return std::atol(line.c_str() + 8);
  return -1;
}

// The game goes before its runtime, whatever order a move would take them in.
struct Session;
long settled_kb(Session& s);

struct Session {
  std::unique_ptr<engine::Runtime> rt;
  std::unique_ptr<game::Game> g;
  void end() {
    g.reset();
    rt.reset();
  }
};

Session start(const std::filesystem::path& data, const std::filesystem::path& save,
              std::uint64_t seed, std::optional<int> screen) {
  Session s;
  engine::RuntimeConfig c;
  c.headless = true;
  c.seed = seed;
  c.manual_clock_second = 3'000'000;
  s.rt = std::make_unique<engine::Runtime>(c);
  s.rt->init_video();
  game::GameConfig cfg;
  cfg.data_dir = data;
  cfg.save_dir = save;
  cfg.seed = seed;
  s.g = std::make_unique<game::Game>(*s.rt, cfg);
  s.g->load_content();
  game::register_screens(*s.g);
  game::start(*s.g, screen);
  return s;
}

constexpr long long kWarmFrames = 20000;

// Memory is compared in one state: the main menu, settled for two seconds, no dialog open.
// Elsewhere it moves by tens of megabytes with what the screen holds (a sector and its
// particles, the shop's pages), which says nothing about a leak.
long settled_kb(Session& s) {
  s.rt->dialogs().cancel();
  game::Goto(*s.g, game::kMenu);
  for (int i = 0; i < 120; ++i) s.rt->step();
  s.rt->draw();
  return resident_kb();
}

const char* const kKeys[] = {"Space", "Backspace", "Escape", "E",    "P",          "Return",
                             "Left",  "Right",     "Up",     "Down", "Left Shift", "Delete"};
const int kScreens[] = {
    game::kMenu,   game::kMap,     game::kPref,  game::kInfo, game::kLanguage,
    game::kGarage, game::kShop,    game::kReset, game::kGame, game::kParticularEditor,
    game::kLevel0, game::kLevel0d, game::kEditor};

}  // namespace

int main(int argc, char** argv) {
  long long frames = 1'000'000;
  std::uint64_t seed = 1;
  long draw_every = 97;
  std::filesystem::path data = STARLANE_BUILD_DATA_DIR;
  for (int i = 1; i + 1 < argc; i += 2) {
    std::string a = argv[i];
    if (a == "--frames")
      frames = std::atoll(argv[i + 1]);
    else if (a == "--seed")
      seed = std::strtoull(argv[i + 1], nullptr, 10);
    else if (a == "--data-dir")
      data = argv[i + 1];
    else if (a == "--draw-every")
      draw_every = std::atol(argv[i + 1]);
    else {
      std::fprintf(
          stderr,
          "usage: starlane_soak [--frames N] [--seed N] [--data-dir DIR] [--draw-every N]\n");
      return 2;
    }
  }
  if (frames <= 0 || draw_every <= 0) {
    std::fprintf(stderr, "soak: --frames and --draw-every want positive numbers\n");
    return 2;
  }
  for (int sig : {SIGSEGV, SIGABRT, SIGFPE, SIGILL, SIGBUS}) ::signal(sig, on_crash);

  std::filesystem::path save =
      std::filesystem::temp_directory_path() / ("starlane_soak_" + std::to_string(::getpid()));
  std::filesystem::remove_all(save);
  std::filesystem::create_directories(save);

  std::mt19937_64 rng(seed);
  auto chance = [&](double p) { return std::uniform_real_distribution<double>(0, 1)(rng) < p; };
  auto uniform = [&](double lo, double hi) {
    return std::uniform_real_distribution<double>(lo, hi)(rng);
  };

  Session s = start(data, save, seed, std::nullopt);
  // Start-up: every screen is shown once, so that what the game loads on first use (atlas
  // pages, glyphs, sounds) is in memory before the first measurement.
  for (int id : kScreens) {
    game::Goto(*s.g, id);
    for (int i = 0; i < 40; ++i) {
      s.rt->step();
      s.rt->draw();
    }
    s.rt->dialogs().cancel();
  }
  game::Goto(*s.g, game::kMenu);
  std::map<std::string, long long> visits;
  long long restarts = 0, jumps = 0;
  long rss_start = -1;
  bool held = false;
  auto began = std::chrono::steady_clock::now();
  auto warm = began;

  for (long long f = 0; f < frames; ++f) {
    g_frame_low = static_cast<long>(f);
    engine::Runtime& rt = *s.rt;
    const std::string& name = rt.screen_name();
    if (visits.empty() || std::strncmp(g_screen, name.c_str(), sizeof g_screen - 1) != 0) {
      std::snprintf(g_screen, sizeof g_screen, "%s", name.c_str());
      ++visits[name];
    }
    double h = std::max(960.0, static_cast<double>(rt.screen_height()));
    // Touches: presses, drags and releases all over the screen, now and then a long hold.
    if (!held && chance(0.03)) {
      engine::InputEvent e;
      e.type = engine::InputEvent::Type::Down;
      e.x = uniform(0, 540);
      e.y = uniform(0, h);
      rt.push_input(e);
      held = true;
    } else if (held && chance(0.05)) {
      engine::InputEvent e;
      e.type = engine::InputEvent::Type::Move;
      e.x = uniform(-20, 560);
      e.y = uniform(-20, h + 20);
      rt.push_input(e);
    } else if (held && chance(0.08)) {
      engine::InputEvent e;
      e.type = engine::InputEvent::Type::Up;
      rt.push_input(e);
      held = false;
    }
    if (chance(0.004)) {
      engine::InputEvent e;
      e.type =
          chance(0.5) ? engine::InputEvent::Type::RightDown : engine::InputEvent::Type::RightUp;
      e.x = uniform(0, 540);
      e.y = uniform(0, h);
      rt.push_input(e);
    }
    if (chance(0.002)) {
      engine::InputEvent e;
      e.type = engine::InputEvent::Type::Wheel;
      e.steps = chance(0.5) ? 1 : -1;
      rt.push_input(e);
    }
    if (chance(0.006)) {
      const char* key = kKeys[std::uniform_int_distribution<int>(0, std::size(kKeys) - 1)(rng)];
      for (auto type : {engine::InputEvent::Type::KeyDown, engine::InputEvent::Type::KeyUp}) {
        engine::InputEvent e;
        e.type = type;
        e.text = key;
        rt.push_input(e);
      }
    }
    if (rt.dialogs().open() && chance(0.02)) {
      if (chance(0.2))
        rt.dialogs().cancel();
      else
        rt.dialogs().answer(chance(0.5)
                                ? std::to_string(std::uniform_int_distribution<int>(-5, 300)(rng))
                                : std::string("soak"));
    }
    // Now and then straight to a random screen, so none is left out for long.
    if (chance(1.0 / 3000)) {
      int id = kScreens[std::uniform_int_distribution<int>(0, std::size(kScreens) - 1)(rng)];
      game::Goto(*s.g, id);
      ++jumps;
    }

    rt.step();
    if (f % draw_every == 0) rt.draw();

    if (rt.ended()) {
      // The back key on the main menu ends the game: play on from the menu.
      s.end();
      s = start(data, save, seed + static_cast<std::uint64_t>(f), game::kMenu);
      held = false;
      ++restarts;
    }
    if (f == kWarmFrames) {
      rss_start = settled_kb(s);
      warm = std::chrono::steady_clock::now();
    }
    if (f > 0 && f % 100000 == 0) {
      double secs = std::chrono::duration<double>(std::chrono::steady_clock::now() - began).count();
      std::printf("soak: frame %lld, %.0f frames/s, %ld kB of anonymous memory on the menu\n", f,
                  f / secs, settled_kb(s));
      std::fflush(stdout);
    }
  }
  auto end = std::chrono::steady_clock::now();
  long rss_end = settled_kb(s);
  double secs = std::chrono::duration<double>(end - began).count();
  double warm_secs = std::chrono::duration<double>(end - warm).count();
  std::printf("soak: %lld frames in %.1f s: %.0f frames/s\n", frames, secs, frames / secs);
  if (rss_start >= 0)
    std::printf(
        "soak: memory on the menu %ld kB after start-up (every screen shown, then %lld "
        "frames), %ld kB at the end (%+ld kB); %.0f frames/s after start-up\n",
        rss_start, kWarmFrames, rss_end, rss_end - rss_start, (frames - kWarmFrames) / warm_secs);
  std::printf("soak: %lld restarts from the menu, %lld jumps to a random screen\n", restarts,
              jumps);
  std::printf("soak: screens visited:");
  for (const auto& [n, count] : visits) std::printf(" %s %lld", n.c_str(), count);
  std::printf("\nsoak: no crash\n");
  s.end();
  std::error_code ec;
  std::filesystem::remove_all(save, ec);
  return 0;
}

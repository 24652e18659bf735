/*
 * Parses the command line, then runs the game unless parsing returned zero or more.
 */
#include "engine/harness.h"
#include "game/game.h"

int main(int argc, char** argv) {
  engine::Options options;
  int code = engine::parse_options(argc, argv, options);
  if (code >= 0) return code;
  return game::run(options);
}

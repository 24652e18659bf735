#pragma once

// Kinds of other screens the map places or looks for.
#include "game/frame/frame_kinds.h"
#include "game/sector/hud/hud_kinds.h"
#include "game/sector/sector_kinds.h"

namespace game::kind {

// The galaxy map's own kinds.
inline constexpr char o_gezegen[] = "o_gezegen";                        // sector node
inline constexpr char o_gez0[] = "o_gez0";                              // results cache
inline constexpr char o_map_noktalar[] = "o_map_noktalar";              // path marker
inline constexpr char o_map_ucusan_objeler[] = "o_map_ucusan_objeler";  // flying decoration
inline constexpr char o_scroll[] = "o_scroll";                          // map scroller
inline constexpr char o_map_hud_2[] = "o_map_hud_2";                    // lifetime star badge
inline constexpr char o_alisveriss[] = "o_alisveriss";                  // shop button
inline constexpr char o_bulutsu[] = "o_bulutsu";                        // nebula
inline constexpr char o_gezegen1_9[] = "o_gezegen1_9";                  // animated planet picture
inline constexpr char o_map_help[] = "o_map_help";                      // garage tutorial text
inline constexpr char o_map_field[] = "o_map_field";                    // the field's own drawing
// Planets.
inline constexpr char o_mars[] = "o_mars";
inline constexpr char o_jupiters[] = "o_jupiters";
inline constexpr char o_saturn[] = "o_saturn";
inline constexpr char o_uranus[] = "o_uranus";
inline constexpr char o_neptun[] = "o_neptun";
inline constexpr char o_pluton[] = "o_pluton";
inline constexpr char o_planet[] = "o_planet";
inline constexpr const auto& kPlanetFamily = o_planet;
// Bonus sectors.
inline constexpr char o_bonus[] = "o_bonus";

}  // namespace game::kind

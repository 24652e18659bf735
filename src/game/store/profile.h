/*
 * Holds the saved values as plain fields, with setter and getter pairs for most of them that store
 * and return values unchecked. Limits are applied elsewhere: read_profile brings the two sector
 * numbers into range while loading. A new saved value needs a field here and an entry in
 * for_each_value in profile_io.cpp, which reads, writes and dumps the record.
 */
#pragma once

#include <string>

namespace game {

// The player's persistent record, held in memory for the whole run. The accessors only
// touch memory; read_profile and write_profile (store/profile_io.h) move it to and from the save
// file. Members are listed in save-file order.
struct Profile {
  // The initial values here match the fallbacks in for_each_value; change both together, or a
  // fresh Profile and one read from an empty save will differ.
  double parameter_Hero_Skin_ID = 0;
  double parameter_Hero_Fuel_Type = 0;
  double parameter_Hero_Last_Level = 1;
  // read_profile caps this and the last level at oyun_siniri, then raises anything below 1 to 1;
  // the setters do neither.
  double parameter_Hero_Current_Level = 1;
  double parameter_Total_Score = 0;
  double parameter_Stars = 0;
  double parameter_Pref_Language = 0;
  double parameter_Pref_Sound = 1;
  double parameter_Pref_Music = 1;
  double parameter_Pref_Battery_Friendly = 0;
  double parameter_Pref_FPS = 0;
  std::string parameter_From_Room = "Menu";
  double parameter_Map_Location = 0;
  double parameter_Coin = 25;
  std::string parameter_Ship_Bag;
  // Reached through Set_Fuel_Bag and Get_Fuel_Bag, although the field carries its save-file key as
  // its name.
  std::string parameter_Roket_Bag;
  // The two boost values have no accessors and are used directly.
  double parameter_boost_magnet = 9;
  double parameter_boost_speed = 9;
  // Plain key: 0 until the profile has been written once.
  double daha_once_calistimi = 0;

  void Set_Hero_Skin_ID(double v) { parameter_Hero_Skin_ID = v; }
  double Get_Hero_Skin_ID() const { return parameter_Hero_Skin_ID; }
  void Set_Hero_Fuel_Type(double v) { parameter_Hero_Fuel_Type = v; }
  double Get_Hero_Fuel_Type() const { return parameter_Hero_Fuel_Type; }
  void Set_Hero_Last_Level(double v) { parameter_Hero_Last_Level = v; }
  double Get_Hero_Last_Level() const { return parameter_Hero_Last_Level; }
  void Set_Hero_Current_Level(double v) { parameter_Hero_Current_Level = v; }
  double Get_Hero_Current_Level() const { return parameter_Hero_Current_Level; }
  void Set_Total_Score(double v) { parameter_Total_Score = v; }
  double Get_Total_Score() const { return parameter_Total_Score; }
  void Set_Stars(double v) { parameter_Stars = v; }
  double Get_Stars() const { return parameter_Stars; }
  void Set_Pref_Language(double v) { parameter_Pref_Language = v; }
  double Get_Pref_Language() const { return parameter_Pref_Language; }
  void Set_Pref_Sound(double v) { parameter_Pref_Sound = v; }
  double Get_Pref_Sound() const { return parameter_Pref_Sound; }
  void Set_Pref_Music(double v) { parameter_Pref_Music = v; }
  double Get_Pref_Music() const { return parameter_Pref_Music; }
  void Set_Pref_Battery_Friendly(double v) { parameter_Pref_Battery_Friendly = v; }
  double Get_Pref_Battery_Friendly() const { return parameter_Pref_Battery_Friendly; }
  void Set_Pref_FPS(double v) { parameter_Pref_FPS = v; }
  double Get_Pref_FPS() const { return parameter_Pref_FPS; }
  void Set_From_Room(std::string v) { parameter_From_Room = std::move(v); }
  const std::string& Get_From_Room() const { return parameter_From_Room; }
  void Set_Map_Location(double v) { parameter_Map_Location = v; }
  double Get_Map_Location() const { return parameter_Map_Location; }
  void Set_Coin(double v) { parameter_Coin = v; }
  double Get_Coin() const { return parameter_Coin; }
  void Set_Ship_Bag(std::string v) { parameter_Ship_Bag = std::move(v); }
  // Returns a reference to the live field, so a later Set_Ship_Bag changes what the caller sees;
  // take a copy before editing, as give_gift does.
  const std::string& Get_Ship_Bag() const { return parameter_Ship_Bag; }
  void Set_Fuel_Bag(std::string v) { parameter_Roket_Bag = std::move(v); }
  const std::string& Get_Fuel_Bag() const { return parameter_Roket_Bag; }
};

}  // namespace game

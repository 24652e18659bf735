#include "game/frame/state_dump.h"

namespace game {

nlohmann::json number(double v) {
  if (v == static_cast<double>(static_cast<long long>(v)) && v > -9e15 && v < 9e15)
    return static_cast<long long>(v);
  return v;
}

nlohmann::json state_to_json(const GameState& s) {
  nlohmann::json j = nlohmann::json::object();
  j["level_sure"] = number(s.level_sure);
  j["toplam_level_sure"] = number(s.toplam_level_sure);
  j["save_string"] = s.save_string;
  j["bolum_save"] = s.bolum_save;
  j["son_ss_x"] = number(s.son_ss_x);
  j["son_ss_y"] = number(s.son_ss_y);
  j["staryeniden"] = number(s.staryeniden);
  j["bonus_level"] = number(s.bonus_level);
  j["bonusgersure"] = number(s.bonusgersure);
  j["hudmenu"] = number(s.hudmenu);
  j["sec_hizlanma"] = number(s.sec_hizlanma);
  j["sec_miknatis"] = number(s.sec_miknatis);
  j["son_ses_ne_olsun"] = number(s.son_ses_ne_olsun);
  j["sindi_retry"] = number(s.sindi_retry);
  j["bidefahelp6"] = number(s.bidefahelp6);
  j["editoraktif"] = number(s.editoraktif);
  j["yuklenen_level"] = number(s.yuklenen_level);
  j["istenenx"] = number(s.istenenx);
  j["oyun_siniri"] = number(s.oyun_siniri);
  j["level_toplam_sure"] = number(s.level_toplam_sure);
  j["puanicintimera"] = number(s.puanicintimera);
  j["puanicintimerb"] = number(s.puanicintimerb);
  j["hicolmedenbitirme"] = number(s.hicolmedenbitirme);
  j["reklam_kac_olsun"] = number(s.reklam_kac_olsun);
  j["reklam_timer"] = number(s.reklam_timer);
  j["continue_ads_kac_kere_seyretsin"] = number(s.continue_ads_kac_kere_seyretsin);
  j["toplamstar"] = number(s.toplamstar);
  j["archi_01"] = number(s.archi_01);
  j["archi_02"] = number(s.archi_02);
  j["archi_03"] = number(s.archi_03);
  j["archi_04"] = number(s.archi_04);
  j["archi_05"] = number(s.archi_05);
  j["garaj_yeni_oge"] = number(s.garaj_yeni_oge);
  j["son_hediye_roket"] = s.son_hediye_roket;
  j["son_hediye_fuel"] = s.son_hediye_fuel;
  j["loading_sonrasi"] = number(s.loading_sonrasi);
  j["music_ne"] = number(s.music_ne);
  j["music_ne_g"] = number(s.music_ne_g);
  j["tab"] = number(s.tab);
  j["tabyeri"] = number(s.tabyeri);
  j["garage_ef_baslangic"] = number(s.garage_ef_baslangic);
  j["tastasustune"] = number(s.tastasustune);
  j["partikulefektsiniri"] = number(s.partikulefektsiniri);
  j["parsavne"] = s.parsavne;
  j["hero_select_idle"] = s.hero_select_idle;
  j["hero_select_go1"] = s.hero_select_go1;
  j["hero_select_go2"] = s.hero_select_go2;
  j["hero_select_rot"] = s.hero_select_rot;
  j["shiz"] = number(s.shiz);
  j["carpobjene"] = s.carpobjene;
  j["oyunicicoin"] = number(s.oyunicicoin);
  return j;
}

}  // namespace game

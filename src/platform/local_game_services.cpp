/*
 * Holds achievements and board scores in two lists in memory and mirrors them to one JSON file.
 * The constructor reads the file once; after that the lists are what queries answer from, and each
 * post that changes one rewrites the whole file. A post counts only if that write succeeds:
 * otherwise the list is put back as it was and the caller gets false. Posting needs a completed
 * sign-in first, while reading does not. Once blocked_ is set during loading, nothing is written
 * for the rest of the object's life.
 */
#include "platform/local_game_services.h"

#include <algorithm>
#include <cerrno>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>
#include <system_error>

#include "engine/files.h"

namespace platform {

LocalGameServices::LocalGameServices(std::filesystem::path file, SignIn mode)
    : file_(std::move(file)), mode_(mode) {
  load();
}

// In kNextPoll mode this only leaves a request for poll() to grant, so posts are still refused
// until then.
void LocalGameServices::sign_in() {
  if (signed_in_) return;
  if (mode_ == SignIn::kAtOnce)
    signed_in_ = true;
  else
    sign_in_pending_ = true;
}

void LocalGameServices::poll() {
  if (sign_in_pending_) {
    sign_in_pending_ = false;
    signed_in_ = true;
  }
}

// The size is in bytes, and bytes outside ASCII fail the ranges. Accepted ids are therefore valid
// UTF-8, which dump() in save() needs in order not to throw.
bool LocalGameServices::valid_id(std::string_view id) {
  if (id.empty() || id.size() > 64) return false;
  for (char c : id) {
    bool ok = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') ||
              c == '_' || c == '.' || c == '-';
    if (!ok) return false;
  }
  return true;
}

bool LocalGameServices::post_achievement(std::string_view id, double percent) {
  // Finiteness is tested before the clamp, which would turn infinity into 100 and let NaN through.
  if (!available() || !valid_id(id) || !std::isfinite(percent)) return false;
  percent = std::clamp(percent, 0.0, 100.0);
  // The copy is for undoing a failed save. With 40 stored, a post of 150 is clamped to 100 and
  // saved; a later 60 returns true without touching the file.
  auto before = achievements_;
  auto it = std::find_if(achievements_.begin(), achievements_.end(),
                         [&](const PostedAchievement& a) { return a.id == id; });
  if (it == achievements_.end())
    achievements_.push_back({std::string(id), percent});
  else if (percent > it->percent)
    it->percent = percent;
  else
    return true;  // nothing new to record
  if (save()) return true;
  achievements_ = std::move(before);
  return false;
}

bool LocalGameServices::post_score(std::string_view board, std::int64_t score) {
  if (!available() || !valid_id(board)) return false;
  auto before = scores_;
  auto it = std::find_if(scores_.begin(), scores_.end(),
                         [&](const BoardScore& s) { return s.board == board; });
  // A board's first score is taken whatever its value, even zero or negative.
  if (it == scores_.end())
    scores_.push_back({std::string(board), score});
  else if (score > it->best)
    it->best = score;
  else
    return true;  // not a new best; the board keeps its best
  if (save()) return true;
  scores_ = std::move(before);
  return false;
}

std::optional<std::int64_t> LocalGameServices::best_score(std::string_view board) const {
  for (const auto& s : scores_)
    if (s.board == board) return s.best;
  return std::nullopt;
}

std::optional<std::filesystem::path> LocalGameServices::take_damage_notice() {
  auto notice = std::move(damage_notice_);
  // Moving from an optional leaves it engaged, so without the reset a second call would return a
  // path again.
  damage_notice_.reset();
  return notice;
}

void LocalGameServices::load() {
  std::string text;
  engine::ReadStatus status = engine::read_small_file(file_, kMaxFileBytes, text);
  // No file yet is a normal start: the lists stay empty and the first post creates it.
  if (status == engine::ReadStatus::kMissing) return;
  if (status != engine::ReadStatus::kOk) {
    // A FIFO, a device, a folder or a file far too large: not read, not copied, never
    // replaced.
    blocked_ = true;
    return;
  }
  // A parse failure gives a discarded value instead of throwing; that is not an object, so it
  // takes the same branch as valid JSON of another type.
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, /*allow_exceptions=*/false);
  bool readable = doc.is_object();
  if (readable) {
    // Entries of the wrong shape are skipped; the rest still counts.
    const auto& list = doc.value("achievements", nlohmann::json::array());
    if (list.is_array()) {
      for (const auto& a : list) {
        if (!a.is_object() || !a.contains("id") || !a["id"].is_string()) continue;
        if (!a.contains("percent") || !a["percent"].is_number()) continue;
        std::string id = a["id"].get<std::string>();
        double percent = a["percent"].get<double>();
        if (!valid_id(id) || !std::isfinite(percent)) continue;
        percent = std::clamp(percent, 0.0, 100.0);
        // Repeated ids merge into one entry with the highest percentage, 40 and 70 giving 70,
        // since posting updates only the first match.
        auto it = std::find_if(achievements_.begin(), achievements_.end(),
                               [&](const PostedAchievement& x) { return x.id == id; });
        if (it == achievements_.end())
          achievements_.push_back({id, percent});
        else
          it->percent = std::max(it->percent, percent);
      }
    }
    const auto& boards = doc.value("leaderboards", nlohmann::json::array());
    if (boards.is_array()) {
      for (const auto& b : boards) {
        if (!b.is_object() || !b.contains("board") || !b["board"].is_string()) continue;
        if (!b.contains("best") || !b["best"].is_number_integer()) continue;
        // Values above INT64_MAX, such as 9223372036854775808, would turn negative in the signed
        // read below.
        if (b["best"].is_number_unsigned() &&
            b["best"].get<std::uint64_t>() > static_cast<std::uint64_t>(INT64_MAX))
          continue;
        std::string board = b["board"].get<std::string>();
        if (!valid_id(board)) continue;
        auto best = b["best"].get<std::int64_t>();
        auto it = std::find_if(scores_.begin(), scores_.end(),
                               [&](const BoardScore& x) { return x.board == board; });
        if (it == scores_.end())
          scores_.push_back({board, best});
        else
          it->best = std::max(it->best, best);
      }
    }
  } else {
    // Keep the unreadable file for the player; the next post writes a fresh one. If it
    // cannot be kept, it is never overwritten.
    damage_notice_ = engine::keep_aside(file_);
    if (!damage_notice_) blocked_ = true;
  }
}

bool LocalGameServices::save() const {
  // Failing here makes the posting method roll back, so memory never claims a record the file
  // lacks.
  if (blocked_) return false;
  nlohmann::json doc;
  doc["achievements"] = nlohmann::json::array();
  for (const auto& a : achievements_)
    doc["achievements"].push_back({{"id", a.id}, {"percent", a.percent}});
  doc["leaderboards"] = nlohmann::json::array();
  for (const auto& s : scores_)
    doc["leaderboards"].push_back({{"board", s.board}, {"best", s.best}});
  return engine::atomic_replace(file_, doc.dump(2) + "\n");
}

}  // namespace platform

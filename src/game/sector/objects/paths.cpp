/*
 * Turns numbered path files into polylines and answers where a follower stands at a given fraction
 * of one. PathSet::load reads and checks each file through parse, and the Path constructor adds up
 * segment lengths so that point_at can search them. Separately, advance_path_pos moves the
 * fraction by one frame, and path_pos_after gives the result of many frames. The position calls
 * join the two halves, and fall back to kPathStart when a path is unknown.
 */
#include "game/sector/objects/paths.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <iterator>

#include <nlohmann/json.hpp>

namespace game {

// cumulative_ holds the running length at each segment's end: the open path (100, 100), (100,
// 200), (200, 200) gives 100 and 200, with length_ 200.
Path::Path(std::vector<engine::Vec2> points, bool closed)
    : points_(std::move(points)), closed_(closed) {
  std::size_t n = points_.size();
  // A closed path has one more segment, from the last point back to the first; a single point has
  // none either way.
  std::size_t segments = n < 2 ? 0 : (closed_ ? n : n - 1);
  cumulative_.reserve(segments);
  for (std::size_t i = 0; i < segments; ++i) {
    const engine::Vec2& a = points_[i];
    const engine::Vec2& b = points_[(i + 1) % n];
    length_ += std::hypot(b.x - a.x, b.y - a.y);
    cumulative_.push_back(length_);
  }
}

engine::Vec2 Path::point_at(double t) const {
  if (points_.empty()) return kPathStart;
  // The negated test also catches NaN, for which t > 0 is false.
  if (length_ <= 0 || !(t > 0)) return points_.front();
  if (t >= 1) return closed_ ? points_.front() : points_.back();

  double along = t * length_;
  // Finds the first segment whose end is at or past the distance. With running lengths 100 and
  // 200, t = 0.75 gives 150, so segment 1 at f = 0.5.
  auto it = std::lower_bound(cumulative_.begin(), cumulative_.end(), along);
  std::size_t seg = std::min<std::size_t>(it - cumulative_.begin(), cumulative_.size() - 1);
  double seg_start = seg == 0 ? 0 : cumulative_[seg - 1];
  double seg_len = cumulative_[seg] - seg_start;
  const engine::Vec2& a = points_[seg];
  const engine::Vec2& b = points_[(seg + 1) % points_.size()];
  double f = seg_len > 0 ? (along - seg_start) / seg_len : 0;
  return {a.x + (b.x - a.x) * f, a.y + (b.y - a.y) * f};
}

namespace {

// Adding path_hiz / 400 eighty times for a speed of 5 lands a hair below 1; without this
// the follower would sit one extra frame at the end of every pass.
constexpr double kWrapSlack = 1e-9;

// Going past the end drops the overshoot, so 1.25 becomes 0 and not 0.25; going below 0 keeps it,
// so -0.25 becomes 0.75.
double wrap_pos(double pos) {
  if (pos >= 1 - kWrapSlack) return 0;
  if (pos < 0) {
    pos -= std::floor(pos);
    // A hair below 0 has become a hair below 1 here, which would put the follower at the end
    // instead of the start.
    if (pos >= 1 - kWrapSlack) return 0;
  }
  return pos;
}

}  // namespace

double advance_path_pos(double pos, double step) {
  if (!std::isfinite(pos)) pos = 0;
  if (!std::isfinite(step)) return pos;
  return wrap_pos(pos + step);
}

double path_pos_after(double pos, double step, long long frames) {
  if (!std::isfinite(pos)) pos = 0;
  if (frames <= 0 || !std::isfinite(step) || step == 0) return pos;

  // Running backwards wraps by whole passes, so it is plain arithmetic; so is a pass of more
  // than a million frames, where the per-frame rounding no longer matters.
  constexpr double kMaxSteppedPass = 1 << 20;
  if (step < 0 || 1 / step > kMaxSteppedPass) {
    double p = pos + step * static_cast<double>(frames);
    // From 0.25 at -0.5 a frame, three frames give -1.25, and taking off the floor, -2, leaves
    // 0.75, as stepping would.
    p -= std::floor(p);
    return wrap_pos(p);
  }

  // Step to the first wrap; from then on every pass repeats the one that starts at 0.
  while (frames > 0) {
    double next = advance_path_pos(pos, step);
    --frames;
    // The step is positive here, so a smaller position can only mean a wrap.
    bool wrapped = next < pos;
    pos = next;
    if (wrapped) break;
  }
  if (frames == 0) return pos;

  double start = pos;
  long long cycle = 0;
  double p = start;
  do {
    double next = advance_path_pos(p, step);
    ++cycle;
    bool wrapped = next < p;
    p = next;
    if (wrapped) break;
  } while (true);
  // Whole passes end where they began, so only the rest is stepped: at 0.25 a frame a pass takes 4
  // frames, and 10 frames leave 2, ending at 0.5.
  frames %= cycle;
  p = start;
  for (long long i = 0; i < frames; ++i) p = advance_path_pos(p, step);
  return p;
}

std::optional<Path> PathSet::parse(std::string_view text, std::string& error) {
  nlohmann::json doc = nlohmann::json::parse(text, nullptr, false);
  if (doc.is_discarded()) {
    error = "not valid JSON";
    return std::nullopt;
  }
  if (!doc.is_object()) {
    error = "expected an object with \"closed\" and \"points\"";
    return std::nullopt;
  }
  auto closed = doc.find("closed");
  if (closed == doc.end() || !closed->is_boolean()) {
    error = "\"closed\" must be true or false";
    return std::nullopt;
  }
  auto points = doc.find("points");
  if (points == doc.end() || !points->is_array() || points->empty()) {
    error = "\"points\" must be a list of at least one [x, y] pair";
    return std::nullopt;
  }
  if (points->size() > kMaxPoints) {
    error = "has " + std::to_string(points->size()) + " points; at most " +
            std::to_string(kMaxPoints) + " are used by a path";
    return std::nullopt;
  }
  std::vector<engine::Vec2> out;
  out.reserve(points->size());
  for (std::size_t i = 0; i < points->size(); ++i) {
    const auto& p = (*points)[i];
    if (!p.is_array() || p.size() != 2 || !p[0].is_number() || !p[1].is_number()) {
      error = "point " + std::to_string(i) + " is not an [x, y] pair of numbers";
      return std::nullopt;
    }
    double x = p[0].get<double>();
    double y = p[1].get<double>();
    if (!std::isfinite(x) || !std::isfinite(y)) {
      error = "point " + std::to_string(i) + " is not finite";
      return std::nullopt;
    }
    if (std::fabs(x) > kMaxCoordinate || std::fabs(y) > kMaxCoordinate) {
      error = "point " + std::to_string(i) + " lies outside -100000..100000";
      return std::nullopt;
    }
    out.push_back({x, y});
  }
  return Path(std::move(out), closed->get<bool>());
}

std::vector<std::string> PathSet::load(const std::filesystem::path& paths_dir) {
  std::vector<std::string> problems;
  for (int n = 0; n < kCount; ++n) {
    char name[32];
    std::snprintf(name, sizeof name, "%02d.json", n);
    std::filesystem::path file = paths_dir / name;
    // Cleared first, so a path from an earlier load does not outlive a failed one.
    paths_[n].reset();
    std::error_code ec;
    if (std::filesystem::is_regular_file(file, ec) &&
        std::filesystem::file_size(file, ec) > kMaxFileBytes) {
      problems.push_back(file.string() + ": larger than any path file (" +
                         std::to_string(kMaxFileBytes) + " bytes at most)");
      continue;
    }
    std::ifstream in(file, std::ios::binary);
    // Some platforms open a directory as a stream without complaint, hence the separate test.
    if (!in || std::filesystem::is_directory(file, ec)) {
      problems.push_back(file.string() + ": cannot be read");
      continue;
    }
    std::string text((std::istreambuf_iterator<char>(in)), std::istreambuf_iterator<char>());
    std::string error;
    paths_[n] = parse(text, error);
    if (!paths_[n]) problems.push_back(file.string() + ": " + error);
  }
  return problems;
}

// The pointer leads into paths_, so it must not be kept across another load().
const Path* PathSet::find(int number) const {
  if (number < 0 || number >= kCount || !paths_[number]) return nullptr;
  return &*paths_[number];
}

std::optional<int> PathSet::number_of(std::string_view field) {
  if (field.empty()) return 0;
  if (field.starts_with("path_")) field.remove_prefix(5);
  if (field.empty()) return std::nullopt;
  // Three digits keep the sum from overflowing; numbers from 30 to 999 parse here and are turned
  // away by find().
  if (field.size() > 3) return std::nullopt;
  int n = 0;
  for (char c : field) {
    if (c < '0' || c > '9') return std::nullopt;
    n = n * 10 + (c - '0');
  }
  return n;
}

engine::Vec2 PathSet::position(int number, double pos) const {
  const Path* path = find(number);
  return path ? path->point_at(pos) : kPathStart;
}

engine::Vec2 PathSet::position(std::string_view path_field, double pos) const {
  std::optional<int> n = number_of(path_field);
  return n ? position(*n, pos) : kPathStart;
}

engine::Vec2 PathSet::position_after(int number, double pos, double step, long long frames) const {
  return position(number, path_pos_after(pos, step, frames));
}

}  // namespace game

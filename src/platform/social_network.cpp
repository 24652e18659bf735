#include "platform/social_network.h"

#include <fstream>
#include <sstream>
#include <system_error>

#include "engine/files.h"

namespace platform {

namespace {

constexpr const char* kRecord = "starlane-social 1\nAUTHORISED\n";

}  // namespace

LocalSocialNetwork::LocalSocialNetwork(std::filesystem::path file) : file_(std::move(file)) {
  // A FIFO or a device in its place is not waited on, nor read without end.
  std::string text;
  if (engine::read_small_file(file_, 4096, text) != engine::ReadStatus::kOk) return;
  authorised_ = text == kRecord;
}

std::string LocalSocialNetwork::status() const {
  return authorised_ ? kAuthorised : kNotAuthorised;
}

void LocalSocialNetwork::log_in() {
  authorised_ = true;
  // Still logged in for this run if the file cannot be written; the next run asks again.
  engine::atomic_replace(file_, kRecord);
}

void LocalSocialNetwork::log_out() {
  authorised_ = false;
  std::error_code ec;
  std::filesystem::remove(file_, ec);
}

}  // namespace platform

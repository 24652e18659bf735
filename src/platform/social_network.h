#pragma once

#include <filesystem>
#include <string>

namespace platform {

// The social-network service as the game sees it: a login status and the requests to log in
// and out.
class SocialNetwork {
 public:
  static constexpr const char* kAuthorised = "AUTHORISED";
  static constexpr const char* kNotAuthorised = "NOT_AUTHORISED";

  virtual ~SocialNetwork() = default;
  // kAuthorised while logged in, kNotAuthorised otherwise.
  virtual std::string status() const = 0;
  virtual void log_in() = 0;
  virtual void log_out() = 0;
};

// The desktop stand-in: no network. Logging in is granted at once and kept in a small file
// beside the save file, so it lasts from one run to the next; logging out deletes it. An
// unreadable or foreign file counts as logged out.
class LocalSocialNetwork final : public SocialNetwork {
 public:
  static constexpr const char* kFileName = "social_login";

  explicit LocalSocialNetwork(std::filesystem::path file);

  std::string status() const override;
  void log_in() override;
  void log_out() override;

  const std::filesystem::path& file() const { return file_; }

 private:
  std::filesystem::path file_;
  bool authorised_ = false;
};

}  // namespace platform

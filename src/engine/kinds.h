#pragma once

#include <cstdint>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <string_view>

namespace engine {

class Entity;

// A registered kind of entity: its name, an optional parent kind (a contact family such
// as "ENEMY"), and how to make one.
struct Kind {
  std::string name;
  std::string parent;
  std::function<std::unique_ptr<Entity>()> make;
  const Kind* parent_kind = nullptr;  // resolved on lookup
};

class KindRegistry {
 public:
  // Registers a kind; a later registration of the same name replaces the earlier one.
  void add(std::string name, std::string parent, std::function<std::unique_ptr<Entity>()> make);
  template <class T>
  void add(std::string name, std::string parent = "") {
    add(std::move(name), std::move(parent), [] { return std::make_unique<T>(); });
  }
  // A family head with no entities of its own (ENEMY, SPACE_STATION ...).
  void add_family(std::string name, std::string parent = "");

  const Kind* find(std::string_view name) const;
  bool is(const Kind& kind, std::string_view family) const;
  // Counts registrations: what was learnt about families before a change no longer holds.
  std::uint64_t version() const { return version_; }

 private:
  std::map<std::string, Kind, std::less<>> kinds_;
  std::uint64_t version_ = 0;
};

}  // namespace engine

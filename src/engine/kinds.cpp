/*
 * Stores entity kinds by name and tells whether a kind belongs to a family by following parent
 * names upwards. A parent may be registered after its children, since links are looked up on
 * demand.
 */
#include "engine/kinds.h"

#include "engine/entity.h"

namespace engine {

void KindRegistry::add(std::string name, std::string parent,
                       std::function<std::unique_ptr<Entity>()> make) {
  Kind k{name, std::move(parent), std::move(make), nullptr};
  kinds_.insert_or_assign(std::move(name), std::move(k));
  ++version_;
  for (auto& [n, kind] : kinds_) kind.parent_kind = nullptr;  // re-resolve lazily
}

void KindRegistry::add_family(std::string name, std::string parent) {
  add(std::move(name), std::move(parent), [] { return std::make_unique<Entity>(); });
}

const Kind* KindRegistry::find(std::string_view name) const {
  auto it = kinds_.find(name);
  if (it == kinds_.end()) return nullptr;
  const Kind& k = it->second;
  if (!k.parent.empty() && !k.parent_kind) {
    auto p = kinds_.find(k.parent);
    // The cached pointer survives later insertions, because std::map does not move its nodes.
    if (p != kinds_.end()) const_cast<Kind&>(k).parent_kind = &p->second;
  }
  return &k;
}

bool KindRegistry::is(const Kind& kind, std::string_view family) const {
  const Kind* k = &kind;
  // The walk starts at the kind itself, so a kind belongs to the family of its own name.
  for (int depth = 0; k && depth < 32; ++depth) {  // depth guard against a cycle
    if (k->name == family) return true;
    k = k->parent.empty() ? nullptr : find(k->parent);
  }
  return false;
}

}  // namespace engine

/*
 * Keeps a per-run list of the enabled drawables, each of which remembers its slot so that it can
 * leave without a search.
 */
#include "platform/render/drawable.h"

#include "platform/core/run.h"

namespace clamber {
namespace {

struct Drawables {
  std::vector<Drawable*> live;
};

}  // namespace

const std::vector<Drawable*>& Drawable::all() { return PerRun<Drawables>().live; }

void Drawable::OnEnable() {
  auto& live = PerRun<Drawables>().live;
  _slot = live.size();
  live.push_back(this);
}

void Drawable::OnDisable() {
  auto& live = PerRun<Drawables>().live;
  // The last one fills the gap: A leaving [A, B, C] gives [C, B], with C's slot now 0. For the
  // last one itself this changes nothing.
  live[_slot] = live.back();
  live[_slot]->_slot = _slot;
  live.pop_back();
}

}  // namespace clamber

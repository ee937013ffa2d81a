/*
 * Lays a row of blocks once, then moves rigid bodies and blocks along the same direction every
 * frame. Bodies add the travel to their own positions, while blocks are placed from their start
 * positions plus one shared offset.
 */
#include "gameplay/mechanisms/conveyor.h"

#include "platform/core/time.h"
#include "platform/physics/rigid_body.h"

namespace clamber {

void Conveyor::OnStart() {
  if (config.blockPrefabs.empty()) throw ArgumentError("A conveyor needs a block template");
  const Vec3 start = config.startPoint->position();
  const Vec3 end = config.endPoint->position();
  _moveDir = Normalized(config.reverse ? start - end : end - start);

  // Rounded down, then spread evenly: a distance of 2.2 with step 0.5 gives 4 blocks, 0.55 apart.
  const auto count = static_cast<std::size_t>(Distance(start, end) / config.step);
  GameObject& parent = *config.blocksParent;
  for (std::size_t i = 0; i < count; ++i) {
    const Template& source = config.blockPrefabs[i % config.blockPrefabs.size()];
    const Vec3 position = Lerp(start, end, static_cast<float>(i) / static_cast<float>(count));
    _blocks.push_back({Instantiate(source, position, parent.rotation(), &parent), position});
  }
}

void Conveyor::OnUpdate() {
  const float travel = config.speed * Time::delta();
  gameObject().ForEachInChildren<RigidBody>([&](const RigidBody& body) {
    body.gameObject().SetPosition(body.gameObject().position() + _moveDir * travel);
  });

  const float patternLength = config.step * static_cast<float>(config.blockPrefabs.size());
  // With step 0.5 and two templates the pattern is 1 long, so an offset of 1.03 becomes 0.03.
  _currentStep += _currentStep > patternLength ? -patternLength : travel;
  for (const Block& block : _blocks) {
    block.object->SetPosition(block.startPosition + _moveDir * _currentStep);
  }
}

}  // namespace clamber

#include "platform/ui/draw/distance_field.h"

#include <algorithm>
#include <cmath>

namespace clamber {
namespace {

constexpr float kFar = 1e9F;

/// The exact squared-distance transform along one line: the lower envelope of a parabola rooted at
/// each sample.
class Envelope {
 public:
  explicit Envelope(int maxLength) : _parabolas(maxLength) {}

  void Transform(float* values, int length, std::ptrdiff_t stride) {
    Parabola* const first = _parabolas.data();
    Parabola* end = first;
    for (int i = 0; i < length; ++i) {
      Parabola next{static_cast<float>(i), values[i * stride], -kFar};
      if (next.height >= kFar) continue;
      for (; end != first; --end) {
        next.from = Crossing(end[-1], next);
        if (next.from > end[-1].from) break;
      }
      *end++ = next;
    }
    if (end == first) return;
    const Parabola* lowest = first;
    for (int i = 0; i < length; ++i) {
      const auto x = static_cast<float>(i);
      while (lowest + 1 != end && lowest[1].from < x) ++lowest;
      values[i * stride] = (x - lowest->root) * (x - lowest->root) + lowest->height;
    }
  }

 private:
  struct Parabola {
    float root;
    float height;
    float from;  ///< Where it becomes the lowest.
  };

  static float Crossing(const Parabola& a, const Parabola& b) {
    return ((b.height - a.height) / (b.root - a.root) + a.root + b.root) / 2;
  }

  std::vector<Parabola> _parabolas;
};

/// To the covered pixels, or with `invert` to the empty ones. A pixel that is less than half
/// covered counts as that much further off, which keeps the smoothness of the edge.
std::vector<float> SquaredDistances(std::vector<float> field, Vec2Int size, bool invert) {
  for (float& value : field) {
    const float covered = invert ? 1 - value : value;
    const float gap = std::max(0.0F, 0.5F - covered);
    value = covered > 0 ? gap * gap : kFar;
  }
  Envelope envelope(std::max(size.x, size.y));
  for (std::ptrdiff_t x = 0; x < size.x; ++x) envelope.Transform(&field[x], size.y, size.x);
  for (std::ptrdiff_t y = 0; y < size.y; ++y) envelope.Transform(&field[y * size.x], size.x, 1);
  return field;
}

}  // namespace

std::vector<float> SignedDistances(const std::vector<float>& coverage, Vec2Int size) {
  std::vector<float> distances = SquaredDistances(coverage, size, false);
  const std::vector<float> inward = SquaredDistances(coverage, size, true);
  for (std::size_t i = 0; i < distances.size(); ++i) {
    distances[i] = std::sqrt(distances[i]) - std::sqrt(inward[i]);
  }
  return distances;
}

}  // namespace clamber

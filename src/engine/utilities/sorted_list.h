// Searching and growing a list that is kept in ascending order, with no two items equal.
#pragma once

#include <algorithm>
#include <functional>
#include <utility>
#include <vector>

namespace clamber {

/// Sets `index` to where `value` is, or else to where it would have to be inserted.
template <class T, class Less = std::less<>>
bool TryToFindItem(const std::vector<T>& list, const T& value, int& index, Less less = {}) {
  const auto place = std::lower_bound(list.begin(), list.end(), value, less);
  index = static_cast<int>(place - list.begin());
  return place != list.end() && !less(value, *place);
}

/// Does nothing if the list holds an equal item.
template <class T, class Less = std::less<>>
void InsertSortedList(std::vector<T>& list, T value, Less less = {}) {
  int index = 0;
  if (!TryToFindItem(list, value, index, less)) list.insert(list.begin() + index, std::move(value));
}

}  // namespace clamber

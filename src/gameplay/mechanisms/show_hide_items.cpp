/*
 * Looks the action up from the end of the table and switches that row's objects; an action without
 * a row changes nothing.
 */
#include "gameplay/mechanisms/show_hide_items.h"

#include <algorithm>

namespace clamber {

void ShowHideItems::DoAction(Actions action) {
  const auto row =
      std::find_if(config.itemActions.rbegin(), config.itemActions.rend(),
                   [action](const ItemAction& item) { return item.actionName == action; });
  if (row == config.itemActions.rend()) return;
  for (const Ref<GameObject>& object : row->enablingGO) object->SetActive(true);
  // An object in both lists ends up hidden.
  for (const Ref<GameObject>& object : row->disablingGO) object->SetActive(false);
}

}  // namespace clamber

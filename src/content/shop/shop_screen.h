// The skin shop's screen: a sheet of tabs, cards and unlock buttons, with the stage showing above
// it.
#pragma once

namespace clamber {

class GameObject;
class ShopPanel;

/// It starts hidden.
ShopPanel& AddShopScreen(GameObject& canvas);

}  // namespace clamber

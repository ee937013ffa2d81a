/*
 * Builds a market card with two pages over one store of six products. The assets come first: the
 * products, then the store that lists them, which the scene's builder finds by name and gives to
 * the injector. The pages get a builder function as their prefab, so the product views are made by
 * the panels and not here. The market component sits on the canvas, and buttons on the page and
 * the card open it, close it and buy at random.
 */
#include <fmt/core.h>

#include "examples/scenes/page.h"
#include "examples/scenes/scenes.h"
#include "gameplay/flow/mono_injector.h"
#include "platform/ui/button.h"
#include "platform/ui/grid_layout.h"
#include "shell/store/market_view_panel.h"
#include "shell/store/product_so.h"
#include "shell/store/product_view.h"
#include "shell/store/store_view_panel.h"

namespace clamber::examples {
namespace {

using namespace theme;

// One icon for one product: the length sets how many products are loaded, and a view's id picks
// its icon. A view with an id past the end would throw in at().
constexpr std::array kGoods{Icon::Star,   Icon::Heart, Icon::Bolt,
                            Icon::Shield, Icon::Key,   Icon::Trophy};

void BuildProductView(GameObject& root) {
  // The views are made in order of product, so this one's place among them is its product's id.
  const std::size_t id = root.parent()->children().size() - 1;
  root.SetName(fmt::format("product-{}", id));
  root.Add<RectTransform>();
  root.Add<Image>({.color = kClear});

  // Makes the plate for one state of the product and hides it, leaving the view to show the right
  // one. An empty sprite adds no picture, as for the hover frame.
  const auto look = [&root](const char* name, Image::Config plate, Sprite picture) -> GameObject& {
    plate.radius = 22;
    GameObject& object = AddImage(root, name, Stretched(), plate).gameObject();
    if (picture) AddSprite(object, Centered(Vec2(64)), std::move(picture));
    object.SetActive(false);
    return object;
  };
  auto& view = root.Add<ProductView>({
      .selected = look("selected", {.color = kGreen}, Sprite::Of(kGoods.at(id))),
      .locked = look("locked", {.color = kWell}, Sprite::Of(Icon::Lock, kGrey)),
      .unselected =
          look("bought", {.border = 4, .borderColor = kWell}, Sprite::Of(kGoods.at(id), kBlue)),
      .hover = look("hover", {.border = 8, .borderColor = kYellow, .hollow = true}, {}),
  });
  OnClick(root.Add<BlobButton>(), view, &ProductView::MakeSelect);
}

/// Every page lists the same store; these two differ in their layout.
StoreViewPanel& AddStorePage(GameObject& card, const char* name, const char* title, float headerX,
                             const GridLayout::Config& grid) {
  GameObject& header = AddImage(card, name, Anchored(anchor::kTop, {headerX, -46}, {216, 52}),
                                {.color = kBlue, .radius = kRound})
                           .gameObject();
  AddLabel(header, "caption", Stretched(), {.text = title, .size = 25});
  GameObject& contents = AddWidget(card, "products", Stretched(0, 0, 0, 90));
  contents.Add<GridLayout>(grid);
  return card.Add<StoreViewPanel>({.contents = contents,
                                   .headerButton = header.Add<Button>(),
                                   .productViewPrefab = BuildProductView});
}

}  // namespace

void LoadStoreAssets() {
  Store::Config store;
  for (std::size_t id = 0; id < kGoods.size(); ++id) {
    store.products.emplace_back(Assets::Add<ProductSO>(fmt::format("Product {}", id)));
  }
  Assets::Add<Store>("Store", store);
}

void BuildStoreScene() {
  const Page page = AddPage();
  AddBackButton(page);
  page.canvas.Add<MonoInjector>({.dependencies = {Assets::Get<Store>("Store")}});
  auto& market = page.canvas.Add<MarketViewPanel>();
  AddGridButton(AddButtonGrid(page, 300), "open", {kOrange, Icon::Bag, "Open market"},
                [&market] { market.Show(); });

  GameObject& card = AddCard(page.canvas, "market", Anchored(anchor::kTop, {0, -430}, {496, 500}));
  // Set after the component was added, because the pages need the card. Both layouts come out 448
  // wide on a card of 496: 3 * 140 + 2 * 14 for the tiles, 2 * 217 + 14 for the rows.
  market.config = {
      .myPanel = card,
      .storesPanels = {AddStorePage(card, "tab-tiles", "Tiles", -116, {3, Vec2(140), Vec2(14)}),
                       AddStorePage(card, "tab-rows", "Rows", 116, {2, {217, 88}, Vec2(14)})}};
  // Buttons 216 wide with centres 232 apart leave a gap of 16.
  const auto slot = [](float x) { return Anchored(anchor::kBottom, {x, 56}, {216, 70}); };
  OnClick(AddButton(card, "random", slot(-116), {kGreen, Icon::Sparkle, "Random"}), market,
          &MarketViewPanel::OnClickRandomBuy);
  OnClick(AddButton(card, "close", slot(116), {kRed, Icon::Close, "Close"}), market,
          &MarketViewPanel::Hide);
  // Closed until the open button is pressed. The market component is on the canvas and not on the
  // card, so hiding the card leaves it active.
  card.SetActive(false);
}

}  // namespace clamber::examples

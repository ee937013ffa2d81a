/*
 * These functions build the screens that lie over the rest of the game: the fade cover, the
 * consent dialog and two notices. Each makes its own canvas, lays out widgets and hands them to a
 * component on that canvas, which then runs the screen. Where something starts hidden it is a
 * child that is switched off, so the canvas and its component stay active. AddSaveNotice takes the
 * PrivacyCanvas that AddConsentScreen returns, so consent is built first, and that in turn needs
 * AppsSettings to be loaded.
 */
#include "content/startup/startup_screens.h"

#include <filesystem>

#include "apps/ads/ads_error_screen.h"
#include "apps/startup/apps_settings.h"
#include "apps/startup/privacy_canvas.h"
#include "common/ui/fade_screen.h"
#include "content/data/game_data.h"
#include "content/startup/fade_with.h"
#include "content/startup/logo.h"
#include "content/ui/buttons.h"
#include "engine/coins/currency_coins_data.h"
#include "platform/core/services.h"
#include "platform/services/attribution.h"
#include "platform/ui/button.h"
#include "shell/notices/save_notice.h"

namespace clamber {
namespace {

constexpr int kCoverOrder = 100;
// Higher than the cover, so that the consent dialog shows in front of it.
constexpr int kConsentOrder = 110;
/// Between the save notice and a button or title beside it.
constexpr float kNoticeGap = 12;

/// A canvas that also covers the banner's strip, which is not there in every scene.
GameObject& CreateFullCanvas(std::string name, int sortOrder) {
  GameObject& canvas = CreateObject(std::move(name));
  canvas.Add<Canvas>({.sortOrder = sortOrder, .aboveInset = false});
  return canvas;
}

Image& AddSky(GameObject& canvas, std::string name) {
  return AddImage(canvas, std::move(name), Stretched(),
                  {.color = Color::Hex(0x6FB8FF), .bottomTint = Color::Hex(0xFF90F8)});
}

class AttributionStarter final : public Component {
 private:
  void OnCreate() override { Services::Get<IAttribution>().Start(); }
};

/// What each save file holds, in the player's words. The balances' slots are set in the assets.
std::vector<SavedThing> SavedThings() {
  // A balance's file name comes from the path that ObjectSaver gives for its key, so it follows a
  // changed slot; `filename()` drops the folders. The names written out below must be kept in step
  // with their savers by hand.
  const auto balance = [](CurrencyCoinsData& data, std::string words) {
    const std::string path = ObjectSaver::GetSavingPathFile<CoinsRecord>(data.GetKey());
    return SavedThing{.fileName = std::filesystem::path(path).filename().string(),
                      .words = std::move(words),
                      .isPlural = true};
  };
  return {
      balance(GameData::hands(), "coins"),
      balance(GameData::money(), "factory money"),
      balance(GameData::dolls(), "dolls"),
      {.fileName = "Engine.Senser.", .words = "settings", .isPlural = true},
      {.fileName = "Main.Level.", .words = "level progress"},
      {.fileName = "ShopData", .words = "skins", .isPlural = true},
      {.fileName = "Meta.BuildingsData", .words = "factory buildings", .isPlural = true},
      {.fileName = "Meta.MetaData", .words = "factory upgrades", .isPlural = true},
      {.fileName = "Meta.MetaEventData", .words = "factory history"},
      {.fileName = "Meta.Tutorial.", .words = "factory tutorial"},
      {.fileName = "SDK.", .words = "ad-free purchase"},
      {.fileName = "Is Accepted.", .words = "privacy choice"},
      {.fileName = "preferences.", .words = "tutorial progress"},
  };
}

// AddConsentScreen passes this on as a function and does not call it, so building the screen does
// not start attribution. Creating an object from it does, through OnCreate.
void AttributionTemplate(GameObject& root) {
  root.SetName("Attribution");
  root.Add<AttributionStarter>();
}

}  // namespace

void AddFadeScreen() {
  GameObject& canvas = CreateFullCanvas("FadeScreen", kCoverOrder);
  Image& cover = AddSky(canvas, "cover");

  // The halo has neither fill nor border and is there for its alpha. FadeScreen gets it as a
  // secondary image, and the group under it passes that alpha on to the logo and the bar, which
  // the cover's own alpha would not reach.
  Image& halo = AddImage(cover.gameObject(), "halo", Stretched(), {.hollow = true});
  GameObject& emblem = FadeWith::AddGroup(halo);
  // Raised by 70, the logo's lowest shoe ends at -186 - 19 - 5 + 70 = -140, well above the bar's
  // top edge at -218.
  AddLogo(AddWidget(emblem, "emblem", Centered({0, 0}, {0, 70})));

  GameObject& bar = AddImage(emblem, "progress", Centered({280, 24}, {0, -230}),
                             {.color = theme::kInk, .radius = kRound})
                        .gameObject();
  Image& fill = AddImage(bar, "fill", Stretched(5), {.color = theme::kYellow, .radius = kRound});

  canvas.Add<FadeScreen>({.fadeImage = cover,
                          .progress = bar,
                          .progressFill = fill,
                          .secondaryImages = {halo},
                          .fadeOnAwake = true});
}

apps::PrivacyCanvas& AddConsentScreen() {
  GameObject& canvas = CreateFullCanvas("Consent", kConsentOrder);
  GameObject& contents = AddSky(canvas, "contents").gameObject();
  contents.SetActive(false);

  // Emblem and dialog hang on points of no size, 262 above and 218 below the centre. The scale
  // applies to the logo alone and brings its height of about 380 down to about 327.
  GameObject& emblem = AddWidget(contents, "emblem", Centered({0, 0}, {0, 262}));
  emblem.SetLocalScale(0.86F);
  AddLogo(emblem);

  GameObject& below = AddWidget(contents, "below", Centered({0, 0}, {0, -218}));
  GameObject& dialog = AddDialog(below, "Welcome!", {456, 412});
  // `down` runs from the dialog's top edge to the row's centre. The text, 124 high round 120, ends
  // at 182, and the first link, 44 high round 208, starts at 186.
  const auto row = [](float down, Vec2 size) { return Anchored(anchor::kTop, {0, -down}, size); };
  AddParagraph(dialog, "consent-text", row(120, {396, 124}),
               "Clamber is free because it shows ads, and it counts how it is played so that we "
               "can make it better. By accepting, you agree to our");
  BlobButton& privacy =
      AddTextButton(dialog, "privacy", row(208, {300, 44}), "Privacy Policy", theme::kBlue);
  BlobButton& terms =
      AddTextButton(dialog, "terms", row(254, {300, 44}), "Terms and Conditions", theme::kBlue);
  BlobButton& accept =
      AddButton(dialog, "accept", row(340, kWideButton), {.icon = Icon::Check, .text = "Accept"});

  apps::PrivacyCanvas::Config config{.contents = contents,
                                     .privacy = privacy,
                                     .termsAndConditions = terms,
                                     .accept = accept,
                                     .appsFlyerPrefab = AttributionTemplate};
  config.privacyPolicyUrl = apps::AppsSettings::Get().privacyPolicyUrl;
  return canvas.Add<apps::PrivacyCanvas>(std::move(config));
}

// It lies in a band and lets touches through, so that it never holds up a level.
void AddNoAdNotice() {
  GameObject& canvas = CreateFullCanvas("NoAdNotice", theme::kNoticeOrder);
  // The canvas outlives the scene it is built in, so a call in each scene would pile up copies.
  KeepAcrossLoads(canvas);
  const Layout place = Anchored(anchor::kTop, {0, -250}, {440, 104});

  // Backdrop and message are siblings in the same place, the backdrop first so that it lies
  // behind. As separate images they can fade independently; icon and words follow the message's
  // alpha.
  Image& back = AddImage(canvas, "backdrop", place, {.color = theme::kInk, .radius = 28});
  Image& message = AddImage(canvas, "message", place, {.hollow = true});
  GameObject& content = FadeWith::AddGroup(message);
  AddSprite(content, Anchored(anchor::kLeft, {58, 0}, {60, 60}),
            Sprite::Of(Icon::NoVideo, theme::kYellow));
  AddLabel(content, "no-ad-notice", Stretched(104, 12, 20, 12),
           {.text = "No video right now.\nPlease try again soon.", .size = 27});
  back.gameObject().SetActive(false);
  message.gameObject().SetActive(false);

  canvas.Add<apps::AdsErrorScreen>({.backImage = back, .firstImage = message});
}

// Like the notice above, it lets through every touch that misses it. It speaks over any screen, in
// the middle of a level too, so it finds itself a place on each that leaves the buttons and titles
// in sight: a slim card where that is all the screen has room for.
void AddSaveNotice(apps::PrivacyCanvas& consent) {
  GameObject& canvas = CreateFullCanvas("SaveNotice", theme::kNoticeOrder);
  constexpr Vec2 kSize{480, 100};
  constexpr Vec2 kSlimSize{360, 64};
  // The position is that of the centre, so half the height is added to bring the top edge kMargin
  // below the screen's.
  const Layout place = Anchored(anchor::kTop, {0, -theme::kMargin - kSize.y / 2}, kSize);

  Image& back =
      AddImage(canvas, "save-notice", place,
               {.color = theme::kInk.WithAlpha(0.92F), .radius = 28, .raycastTarget = true});
  Button& button = back.gameObject().Add<Button>();
  AddSprite(back.gameObject(), Anchored(anchor::kLeft, {44, 0}, {52, 52}),
            Sprite::Of(Icon::Warning, theme::kYellow));
  // The insets stay the same at both sizes of the card: they leave the text 380 by 80 in the large
  // one and 260 by 44 in the slim one, so it has to wrap.
  Label& text = AddLabel(back.gameObject(), "save-notice-text", Stretched(82, 10, 18, 10),
                         {.size = 22, .wrap = true});

  canvas.Add<SaveNotice>(
      {.notice = back.gameObject(),
       .button = button,
       .text = text,
       .place = {.sizes = {kSize, kSlimSize}, .margin = theme::kMargin, .gap = kNoticeGap},
       .consent = consent,
       .things = SavedThings()});
}

}  // namespace clamber

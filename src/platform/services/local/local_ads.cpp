/*
 * Plays an ad network inside the game: a component on an object that scene loads keep runs timed
 * routines, and these deliver the start-up, load and revenue events. One Network record holds that
 * host, the chosen behaviour and the ad on screen, and the banner and both full-screen ads share
 * it by reference. A full-screen ad goes from empty through loading to ready, and a call to show
 * it empties it again. Initialize has to run before anything is shown, because it creates the
 * host.
 */
#include "platform/services/local/local_ads.h"

#include "platform/core/log.h"
#include "platform/core/services.h"
#include "platform/scene/scene.h"
#include "platform/services/local/placeholder_ads.h"

namespace clamber {
namespace {

constexpr const char* kNetworkName = "Placeholder";
constexpr const char* kCountryCode = "ZZ";  // The code for "unknown".

// Made-up earnings of one showing, in US dollars.
constexpr double kBannerRevenue = 0.0005;
constexpr double kInterstitialRevenue = 0.008;
constexpr double kRewardedRevenue = 0.015;

/// The service's place in the scene, which gives it a clock and outlasts loads.
class AdHost final : public Component {
 public:
  void After(float realSeconds, std::function<void()> call) {
    StartRoutine(AfterRoutine(realSeconds, std::move(call)));
  }

 private:
  // The call is taken by value so that the coroutine's frame owns it. A reference would dangle
  // once After has returned and the routine is still waiting.
  static Routine AfterRoutine(float realSeconds, std::function<void()> call) {
    co_await RealSeconds(realSeconds);
    call();
  }
};

/// What the three kinds of ad share.
struct Network {
  Ref<AdHost> host;  ///< Missing until the service is initialised.
  AdBehaviour behaviour = AdBehaviour::Fill;
  Ref<PlaceholderAd> open;
};

class LocalFullScreenAd final : public IFullScreenAd {
 public:
  LocalFullScreenAd(Network& network, float videoSeconds, double revenue)
      : _network(network), _videoSeconds(videoSeconds), _revenue(revenue) {}

  void Load(const std::string& adUnit) override {
    // There is one slot for an ad, so a call is dropped while an ad is loading or ready, even for
    // another ad unit, and also before Initialize.
    if (!_network.host || _state != State::Empty) return;
    _adUnit = adUnit;
    Request();
  }

  [[nodiscard]] bool IsReady(const std::string& adUnit) const override {
    return _state == State::Ready && adUnit == _adUnit;
  }

  void Show(const std::string& adUnit, const std::string& placement) override {
    const AdInfo info{adUnit, placement, kNetworkName, _revenue};
    // Has to be worked out before the next line empties the slot, since IsReady looks at the
    // state.
    const bool shows = IsReady(adUnit) && !_network.open && _network.behaviour == AdBehaviour::Fill;
    // A ready ad is used up by the attempt, even if it fails, so the game has to call Load again
    // after every Show.
    if (_state == State::Ready) _state = State::Empty;
    if (shows) Open(info);
    _network.host->After(
        0, [this, info, shows] { (shows ? onRevenuePaid : onDisplayFailed).Invoke(info); });
  }

  /// Takes back an ad that was loaded, and asks for another.
  void Expire() {
    // While a request is under way the state is Loading, so a second call cannot start another
    // chain of requests beside it.
    if (_state == State::Ready) Request();
  }

 private:
  enum class State { Empty, Loading, Ready };

  /// Asks again and again until there is an ad.
  void Request() {
    _state = State::Loading;
    // With NoFill the check comes round about every half second. If the behaviour changes to Fill
    // 1.2 seconds after the first request, the checks at 0.5 and 1.0 fail and the one at 1.5
    // brings the ad.
    _network.host->After(LocalAds::kLoadSeconds, [this] {
      if (_network.behaviour == AdBehaviour::NoFill) return Request();
      _state = State::Ready;
      onLoaded.Invoke({.adUnitIdentifier = _adUnit, .networkName = kNetworkName});
    });
  }

  // Each callback holds its own copy of the info, which is therefore still there when the player
  // taps or closes the ad. The reward hangs on onWatched alone; closing reports only that the ad
  // is hidden.
  void Open(const AdInfo& info) {
    _network.open = _network.host->gameObject().AddChild("Ad").Add<PlaceholderAd>({
        .placement = info.placement,
        .videoSeconds = _videoSeconds,
        .onClicked = [this, info] { onClicked.Invoke(info); },
        .onWatched = [this, info] { onRewardReceived.Invoke(info); },
        .onClosed = [this, info] { onHidden.Invoke(info); },
    });
  }

  Network& _network;
  float _videoSeconds;
  double _revenue;
  State _state = State::Empty;
  std::string _adUnit;
};

/// There is one banner, so its ad unit only goes into the revenue report.
class LocalBanner final : public IBannerAd {
 public:
  explicit LocalBanner(Network& network) : _network(network) {}

  void Create(const std::string&) override { _created = true; }
  void SetExtraParameter(const std::string&, const std::string&, const std::string&) override {}
  void SetBackgroundColor(const std::string&, Color color) override { _background = color; }

  void Show(const std::string& adUnit) override {
    // Without an ad to show, the banner stays away and nothing tries again; the game has to call
    // Show once more. The check of the view keeps a repeated Show from adding a second strip and
    // reporting revenue twice.
    if (!_created || _view || _network.behaviour != AdBehaviour::Fill) return;
    _view = _network.host->gameObject().AddChild("Banner");
    _view->Add<PlaceholderBanner>({.background = _background});
    _network.host->After(0, [this, adUnit] {
      onRevenuePaid.Invoke({adUnit, "", kNetworkName, kBannerRevenue});
    });
  }

  void Hide(const std::string&) override {
    if (_view) DestroyImmediately(*_view);
  }

  void Destroy(const std::string& adUnit) override {
    Hide(adUnit);
    _created = false;
  }

 private:
  Network& _network;
  bool _created = false;
  Color _background = kBlack;
  Ref<GameObject> _view;
};

}  // namespace

struct LocalAds::Parts {
  // Declared first, so that it is built before the ads that refer to it and destroyed after them.
  Network network;
  LocalBanner banner{network};
  // Zero seconds of video makes the placeholder a still ad, with no countdown and no reward.
  LocalFullScreenAd interstitial{network, 0, kInterstitialRevenue};
  LocalFullScreenAd rewarded{network, kVideoSeconds, kRewardedRevenue};
};

LocalAds::LocalAds() : _parts(std::make_unique<Parts>()) {}

// Defined here because the unique_ptr needs the complete Parts to delete it.
LocalAds::~LocalAds() = default;

// The cast to a reference throws std::bad_cast if another back end was provided.
LocalAds& LocalAds::Get() { return dynamic_cast<LocalAds&>(Services::Get<IAdMediation>()); }

void LocalAds::SetBehaviour(AdBehaviour behaviour) {
  _parts->network.behaviour = behaviour;
  if (behaviour != AdBehaviour::NoFill) return;
  // The new behaviour is already stored, so the fresh requests find NoFill and keep asking until
  // it changes.
  _parts->interstitial.Expire();
  _parts->rewarded.Expire();
}

void LocalAds::Initialize(const std::string&, const AdUnits& units) {
  Ref<AdHost>& host = _parts->network.host;
  if (host) return;
  host = CreateObject("Ads").Add<AdHost>();
  KeepAcrossLoads(host->gameObject());
  host->After(kStartSeconds, [this, units] {
    _configuration = {ConsentDialogState::Applies, kCountryCode};
    // Knowing the ad units, it fetches the first ad of each without being asked.
    interstitial().Load(units.interstitial);
    rewarded().Load(units.rewarded);
    onInitialized.Invoke(_configuration);
  });
}

void LocalAds::ShowMediationDebugger() {
  Log::Info("Mediation debugger: the only network is \"{}\"", kNetworkName);
}

IBannerAd& LocalAds::banner() { return _parts->banner; }
IFullScreenAd& LocalAds::interstitial() { return _parts->interstitial; }
IFullScreenAd& LocalAds::rewarded() { return _parts->rewarded; }

}  // namespace clamber

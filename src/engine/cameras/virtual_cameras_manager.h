// Keeps a scene's camera views and has at most one of them on; the camera blends to whichever that
// is. Each operation that answers a bool answers false when the view or its camera is missing.
#pragma once

#include <optional>
#include <string_view>
#include <vector>

#include "engine/cameras/camera_view.h"
#include "engine/injection/dependency.h"
#include "platform/assets/assets.h"

namespace clamber {

class IVirtualCamerasManager {
 public:
  using View = std::optional<CameraView>;

  virtual ~IVirtualCamerasManager() = default;

  virtual void AddCameraView(const CameraView& view) = 0;
  virtual void AddCameraView(const std::vector<CameraView>& views) = 0;
  virtual void AddCameraViewAndSwitch(const CameraView& view) = 0;

  /// The first with that tag.
  [[nodiscard]] virtual View FindCameraView(std::string_view tag) const = 0;
  [[nodiscard]] virtual View GetCurrentCameraView() const = 0;
  [[nodiscard]] virtual Ref<VirtualCamera> GetVirtualCamera() const = 0;

  /// Turns the current view off even if there is none to turn on.
  virtual bool SwitchTo(View view) = 0;
  virtual bool SwitchTo(std::string_view tag) = 0;

  // Of the current view, unless a tag is given.
  virtual bool SetFollow(Ref<GameObject> follow) = 0;
  virtual bool SetLookAt(Ref<GameObject> lookAt) = 0;
  virtual bool SetFollow(Ref<GameObject> follow, std::string_view tag) = 0;
  virtual bool SetLookAt(Ref<GameObject> lookAt, std::string_view tag) = 0;

  /// Forgets every view, touching no camera.
  virtual void Deinitialize() = 0;
};

class VirtualCamerasManager final : public DataAsset,
                                    public IVirtualCamerasManager,
                                    public IDependency {
 public:
  void AddCameraView(const CameraView& view) override { _camerasViews.push_back(view); }
  void AddCameraView(const std::vector<CameraView>& views) override;
  void AddCameraViewAndSwitch(const CameraView& view) override;

  [[nodiscard]] View FindCameraView(std::string_view tag) const override;
  [[nodiscard]] View GetCurrentCameraView() const override { return _currentView; }
  [[nodiscard]] Ref<VirtualCamera> GetVirtualCamera() const override;

  bool SwitchTo(View view) override;
  bool SwitchTo(std::string_view tag) override { return SwitchTo(FindCameraView(tag)); }

  bool SetFollow(Ref<GameObject> follow) override;
  bool SetLookAt(Ref<GameObject> lookAt) override;
  bool SetFollow(Ref<GameObject> follow, std::string_view tag) override;
  bool SetLookAt(Ref<GameObject> lookAt, std::string_view tag) override;

  void Deinitialize() override;
  void Inject() override;

 private:
  std::vector<CameraView> _camerasViews;
  View _currentView;
};

}  // namespace clamber

/*
 * Keeps copies of the scene's views in a list and the current one as a separate copy, so a view
 * can be current without being listed. Lookups by tag feed the same helper as requests on the
 * current view, and that helper turns a missing view or camera into false.
 */
#include "engine/cameras/virtual_cameras_manager.h"

#include "engine/injection/di_container.h"

namespace clamber {
namespace {

using View = IVirtualCamerasManager::View;

template <class Operation, class... Args>
bool ApplyIfUsable(const View& view, Operation operation, Args... args) {
  // The optional is tested before it is dereferenced, and the camera before the operation, which
  // would otherwise reach through a lost reference.
  if (!view || !view->isEnable()) return false;
  ((*view).*operation)(args...);
  return true;
}

}  // namespace

void VirtualCamerasManager::AddCameraView(const std::vector<CameraView>& views) {
  _camerasViews.insert(_camerasViews.end(), views.begin(), views.end());
}

void VirtualCamerasManager::AddCameraViewAndSwitch(const CameraView& view) {
  AddCameraView(view);
  // Passes the view itself, since a search by tag could find an earlier view with the same tag.
  SwitchTo(view);
}

View VirtualCamerasManager::FindCameraView(std::string_view tag) const {
  for (const CameraView& view : _camerasViews) {
    if (view.tag() == tag) return view;
  }
  return std::nullopt;
}

Ref<VirtualCamera> VirtualCamerasManager::GetVirtualCamera() const {
  return _currentView ? _currentView->virtualCamera() : nullptr;
}

bool VirtualCamerasManager::SwitchTo(View view) {
  // Off comes before On, so switching to the view that is already current leaves it on.
  ApplyIfUsable(_currentView, &CameraView::Off);
  // An unknown tag arrives here as an empty view, and then nothing is current.
  _currentView = std::move(view);
  return ApplyIfUsable(_currentView, &CameraView::On);
}

bool VirtualCamerasManager::SetFollow(Ref<GameObject> follow) {
  return ApplyIfUsable(_currentView, &CameraView::SetFollow, follow);
}

bool VirtualCamerasManager::SetLookAt(Ref<GameObject> lookAt) {
  return ApplyIfUsable(_currentView, &CameraView::SetLookAt, lookAt);
}

bool VirtualCamerasManager::SetFollow(Ref<GameObject> follow, std::string_view tag) {
  return ApplyIfUsable(FindCameraView(tag), &CameraView::SetFollow, follow);
}

bool VirtualCamerasManager::SetLookAt(Ref<GameObject> lookAt, std::string_view tag) {
  return ApplyIfUsable(FindCameraView(tag), &CameraView::SetLookAt, lookAt);
}

void VirtualCamerasManager::Deinitialize() {
  _currentView.reset();
  _camerasViews.clear();
}

void VirtualCamerasManager::Inject() {
  DIContainer::RegisterAsSingle<IVirtualCamerasManager>(this);
}

}  // namespace clamber

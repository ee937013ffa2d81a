/*
 * Changes the setting and saves it before telling listeners; asking for the present state does
 * nothing.
 */
#include "engine/settings/senser_info.h"

#include "engine/injection/di_container.h"

namespace clamber {

void SenserInfo::SetEnable(bool enable) {
  if (enable == isEnable()) return;
  _data.isEnable = enable;
  SaveData();
  _onSwitch.Invoke(enable);
}

void SenserInfo::ResetData(int idData) {
  SavedAsset::ResetData(idData);
  // Has to follow the base call, which restores a first-run record that may be off.
  _data.Reset();
}

void SenserInfo::Inject() { DIContainer::Register<ISenser>(this); }

}  // namespace clamber

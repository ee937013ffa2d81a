// Data assets: named objects that belong to no scene and last the whole run, such as balances and
// catalogues. Like a component, an asset takes what a designer sets in a public `config`.
#pragma once

#include <memory>
#include <string>
#include <string_view>
#include <utility>

#include "platform/core/errors.h"
#include "platform/core/object.h"

namespace clamber {

class DataAsset : public Object {
 public:
  [[nodiscard]] const std::string& name() const { return _name; }
  [[nodiscard]] std::string Describe() const override { return _name; }

 private:
  friend class Assets;

  /// Once, when the asset has its name and its config.
  virtual void OnLoad() {}

  std::string _name;
};

class Assets {
 public:
  /// A name can be taken only once.
  template <class T>
  static T& Add(std::string name) {
    return static_cast<T&>(Adopt(std::move(name), std::make_unique<T>()));
  }

  template <class T>
  static T& Add(std::string name, decltype(T::config) config) {
    auto asset = std::make_unique<T>();
    asset->config = std::move(config);
    return static_cast<T&>(Adopt(std::move(name), std::move(asset)));
  }

  /// Null if there is no `T` of that name.
  template <class T>
  static T* Find(std::string_view name) {
    return dynamic_cast<T*>(FindAny(name));
  }

  template <class T>
  static T& Get(std::string_view name) {
    T* asset = Find<T>(name);
    if (asset == nullptr) throw ArgumentError("No such asset: " + std::string(name));
    return *asset;
  }

 private:
  static DataAsset& Adopt(std::string name, std::unique_ptr<DataAsset> asset);
  static DataAsset* FindAny(std::string_view name);
};

}  // namespace clamber

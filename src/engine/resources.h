#pragma once

#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <unordered_map>
#include <vector>

#include "engine/file_text.h"
#include "engine/result.h"
#include "engine/sprite.h"

namespace engine {

class Engine;
class SceneObject;

// Fills in a freshly made root object (named after the last part of the path) with its
// children and components.
using TemplateBuilder = std::function<void(SceneObject& root)>;

// The file at a relative path (e.g. "sprites/logo.svg") in the first root that has it; none
// for a missing file or a path that would leave the roots. The first root that has something
// there decides: when that is no regular file or too large, none, with `problem` naming it.
// For backends that read the files themselves.
std::optional<std::filesystem::path> FindResourceFile(
    const std::vector<std::filesystem::path>& roots, std::string_view path,
    std::string* problem = nullptr);

// An error naming the folder unless it is one (a designer's --assets folder, say).
Status CheckResourceFolder(const std::filesystem::path& folder);

// Resources by path, e.g. "Map/M1" or "Popups/PopupResult". A missing path is an error
// whose message names it: "resource not found: Map/M9".
class Resources {
 public:
  Resources(Engine& engine, std::vector<std::filesystem::path> roots);

  // Folders searched in order; the first that has the file wins.
  const std::vector<std::filesystem::path>& roots() const { return roots_; }
  void AddRoot(std::filesystem::path root) { roots_.push_back(std::move(root)); }
  void SetRoots(std::vector<std::filesystem::path> roots) { roots_ = std::move(roots); }

  // A registered text, else "<root>/<path>.txt" (then ".json") from the first root that
  // has it. A file there that is not a regular file, is over the limit or cannot be read is
  // an error naming it.
  Result<std::string> LoadText(std::string_view path, std::size_t limit = kResourceFileLimit) const;
  void RegisterText(std::string_view path, std::string text);

  void RegisterTemplate(std::string_view path, TemplateBuilder builder);
  bool HasTemplate(std::string_view path) const;
  // Builds an instance under the parent (null: a root), at the parent's origin with no
  // rotation. Awake runs for the whole instance after it is built. A builder that throws
  // gives an error naming the path; the partial instance is destroyed.
  Result<SceneObject*> Instantiate(std::string_view path, SceneObject* parent = nullptr);

  void RegisterSprite(std::string_view path, Sprite sprite);
  // The pointer stays valid for the life of the engine.
  Result<const Sprite*> LoadSprite(std::string_view path) const;

 private:
  Engine& engine_;
  std::vector<std::filesystem::path> roots_;
  // Looked up by string_view without making a string; a board looks up hundreds.
  struct NameHash {
    using is_transparent = void;
    std::size_t operator()(std::string_view name) const noexcept {
      return std::hash<std::string_view>{}(name);
    }
  };
  template <class T>
  using ByName = std::unordered_map<std::string, T, NameHash, std::equal_to<>>;

  std::map<std::string, std::string, std::less<>> texts_;
  // Shared, so that an instance holds its builder without copying it.
  ByName<std::shared_ptr<const TemplateBuilder>> templates_;
  ByName<Sprite> sprites_;  // nodes keep their address
};

}  // namespace engine

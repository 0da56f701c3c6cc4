/*
 * Serves texts, templates and sprites by path. Templates and sprites come only from what was
 * registered in memory; texts fall back to files, searched through the roots in order, where the
 * first root with something at the path decides, even if it turns out unusable. Instantiate runs a
 * registered builder on a new root object inside a build scope and turns its exceptions into an
 * error result.
 */
#include "engine/resources.h"

#include "engine/engine.h"
#include "engine/file_text.h"

namespace engine {

namespace fs = std::filesystem;

namespace {

Error NotFound(std::string_view path) {
  return {"resource not found: " + std::string(path)};
}

// Paths stay inside the roots.
bool SafePath(std::string_view path) {
  // Joining a root with an absolute path would drop the root altogether, hence no leading slash.
  if (path.empty() || path.front() == '/' || path.find('\\') != std::string_view::npos) {
    return false;
  }
  // Whole components are compared, so "a..b" passes while "a/../b" is refused, although it would
  // stay inside.
  for (const auto& part : fs::path(path)) {
    if (part == "..") return false;
  }
  return true;
}

}  // namespace

std::optional<fs::path> FindResourceFile(const std::vector<fs::path>& roots, std::string_view path,
                                         std::string* problem) {
  // A refused path leaves `problem` untouched, so the caller sees the same answer as for a missing
  // file.
  if (!SafePath(path)) return std::nullopt;
  for (const fs::path& root : roots) {
    fs::path file = root / path;
    const auto found = CheckFile(file, kMediaFileLimit);
    if (found.missing()) continue;
    if (found) return file;
    // There but unusable: said so, and no later root stands in for it.
    if (problem) *problem = FileProblemText(file, found);
    return std::nullopt;
  }
  return std::nullopt;
}

Resources::Resources(Engine& engine, std::vector<fs::path> roots)
    : engine_(engine), roots_(std::move(roots)) {}

void Resources::RegisterText(std::string_view path, std::string text) {
  texts_.insert_or_assign(std::string(path), std::move(text));
}

Result<std::string> Resources::LoadText(std::string_view path, std::size_t limit) const {
  // Registered texts come before the path check and the limit, so neither applies to them.
  if (const auto it = texts_.find(path); it != texts_.end()) return it->second;
  if (!SafePath(path)) return Error{"invalid resource path: " + std::string(path)};
  for (const fs::path& root : roots_) {
    // Both extensions are tried within one root before the next: a .json in the first root beats a
    // .txt in the second.
    for (const char* extension : {".txt", ".json"}) {
      const fs::path file = root / (std::string(path) + extension);
      auto read = ReadFileText(file, limit);
      if (read.missing()) continue;
      // Something is there but cannot serve: an error, not a quiet fall-back to a later root.
      if (!read)
        return Error{"cannot read resource " + std::string(path) + ": " +
                     FileProblemText(file, read)};
      // The text is a member of `read`, not a local itself, so without the move it would be
      // copied.
      return std::move(read.text);
    }
  }
  return NotFound(path);
}

Status CheckResourceFolder(const fs::path& folder) {
  std::error_code ec;
  // Follows links, so a link to a folder passes.
  const auto status = fs::status(folder, ec);
  if (fs::is_directory(status)) return {};
  if (!fs::exists(status)) return Error{"the assets folder " + folder.string() + " does not exist"};
  return Error{"the assets folder " + folder.string() + " is not a folder"};
}

void Resources::RegisterTemplate(std::string_view path, TemplateBuilder builder) {
  templates_.insert_or_assign(std::string(path),
                              std::make_shared<const TemplateBuilder>(std::move(builder)));
}

bool Resources::HasTemplate(std::string_view path) const {
  return templates_.find(path) != templates_.end();
}

Result<SceneObject*> Resources::Instantiate(std::string_view path, SceneObject* parent) {
  const auto it = templates_.find(path);
  if (it == templates_.end()) return NotFound(path);
  // Registering may rehash the map, which invalidates `it`, or replace this very entry; the shared
  // pointer held here keeps the running builder alive through both.
  const auto builder = it->second;  // the builder may register templates
  const auto slash = path.rfind('/');
  // "Map/M1" names the object "M1"; a path without a slash is used whole.
  std::string name(slash == std::string_view::npos ? path : path.substr(slash + 1));

  std::string failure;
  SceneObject* root = nullptr;
  {
    Engine::BuildScope build(engine_);
    root = engine_.CreateObject(std::move(name), parent);
    try {
      (*builder)(*root);
    } catch (const std::exception& e) {
      failure = e.what();
    } catch (...) {
      failure = "unknown exception";
    }
    // Done before the closing brace, so the partial instance is given up while the build scope is
    // still open.
    if (!failure.empty()) root->Destroy();
  }
  if (!failure.empty()) return Error{"cannot instantiate " + std::string(path) + ": " + failure};
  return root;
}

void Resources::RegisterSprite(std::string_view path, Sprite sprite) {
  // Registering a path again assigns into the existing entry, so pointers LoadSprite gave out
  // earlier then show the new sprite.
  sprites_.insert_or_assign(std::string(path), std::move(sprite));
}

Result<const Sprite*> Resources::LoadSprite(std::string_view path) const {
  const auto it = sprites_.find(path);
  if (it == sprites_.end()) return NotFound(path);
  return &it->second;
}

}  // namespace engine

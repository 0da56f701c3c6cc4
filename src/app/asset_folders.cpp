#include "app/asset_folders.h"

#include <system_error>

namespace app {
namespace {

AssetFolders BuildFolders() {
  AssetFolders folders;
  folders.game = SLIDELAB_ASSETS_DIR;
#ifdef SLIDELAB_BUILD_ASSETS_DIR
  folders.backend = SLIDELAB_BUILD_ASSETS_DIR;
#endif
  return folders;
}

}  // namespace

AssetFolders FindAssetFolders(const std::filesystem::path& program) {
  // Only the installed folder then: a prefix that lacks a file must not borrow it from a
  // source tree that happens to be on the same machine.
  const std::filesystem::path installed =
      program.parent_path() / SLIDELAB_INSTALLED_ASSETS_FROM_PROGRAM;
  std::error_code error;
  if (std::filesystem::is_directory(installed, error)) {
    const std::filesystem::path folder = installed.lexically_normal();
    return {folder, folder};
  }
  return BuildFolders();
}

AssetFolders OwnAssetFolders() {
  std::error_code error;
  const std::filesystem::path program = std::filesystem::read_symlink("/proc/self/exe", error);
  if (error) return BuildFolders();
  return FindAssetFolders(program);
}

}  // namespace app

#pragma once

#include <optional>
#include <string>

#include "app/LocalizedTexts.h"
#include "platform/app/DesktopApplication.h"

namespace quillet {

// The application object: turns every request to open a document into a new content window,
// answers Open and About, and carries the localized texts (App::kFileOpen and the others).
class App : public DesktopApplication, public LocalizedTexts {
 public:
  static const VersionData kVersion;

  // The running application.
  static App& Current();

  void DocumentOpened(const FolderItem& file) override;
  void DocumentCreated() override;
  bool AppleAbout_Action();
  bool FileOpen_Action();
  // Opens a further window for the file, also for a file already shown; nothing without one.
  void ShowDocument(const std::optional<FolderItem>& file);
  void Constructor() {}

  bool IsEventImplemented(const std::string& name) const override;
};

}  // namespace quillet

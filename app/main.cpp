#include "app/App.h"
#include "app/MainMenuBar.h"
#include "platform/app/Failures.h"

using namespace quillet;

int main(int argc, char** argv) {
  DesktopFramework framework(argc, argv, "Quillet");
  try {
    App app;
    app.Constructor();
    app.SetVersionData(App::kVersion);
    app.SetMenuBar(&MainMenuBar::Instance());
    app.Register();
    app.AddMenuHandler("AppleAbout", [] { return App::Current().AppleAbout_Action(); });
    app.AddMenuHandler("FileOpen", [] { return App::Current().FileOpen_Action(); });
    return app.Run(framework.DocumentArguments());
  } catch (...) {
    ReportUnhandledFailure(std::current_exception());
    return 1;
  }
}

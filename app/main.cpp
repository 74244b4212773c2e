/*
 * Starts the program. It answers --help and --version without starting the GUI framework and
 * rejects unknown options with status 2. Otherwise it sets up the App with its version, menu bar
 * and menu handlers, then runs it on the files named on the command line.
 */
#include <iostream>

#include "app/App.h"
#include "app/CommandLineHelp.h"
#include "app/MainMenuBar.h"
#include "platform/app/CommandLine.h"
#include "platform/app/Failures.h"
#include "platform/text/EscapedName.h"

using namespace quillet;

namespace {

// --help and --version answer on standard output; a failed write is an error, as for any
// program whose output goes to a full disk.
int Answer(const char* text) {
  std::cout << text << std::flush;
  // The stream's state after the flush shows whether any part of the write failed.
  if (std::cout) return 0;
  std::cerr << "quillet: cannot write to standard output\n";
  return 1;
}

}  // namespace

int main(int argc, char** argv) {
  switch (RequestOfCommandLine(argc, argv)) {
    case CommandLineRequest::kHelp:
      return Answer(kQuilletHelp);
    case CommandLineRequest::kVersion:
      return Answer(kQuilletVersion);
    case CommandLineRequest::kRun:
      break;
  }
  std::optional<DesktopFramework> framework;
  // Unknown options are looked for twice: first before the framework exists, then among the
  // arguments the framework leaves unrecognized after taking its own options.
  std::optional<std::string> option = UnknownOptionBeforeStart(argc, argv);
  if (!option) {
    framework.emplace(argc, argv, "Quillet");
    option = framework->UnknownOption();
  }
  if (option) {
    std::cerr << "quillet: unknown option '" << EscapedName(*option) << "'\n" << kQuilletTryHelp;
    return 2;
  }
  try {
    App app;
    app.Constructor();
    app.SetVersionData(App::kVersion);
    app.SetMenuBar(&MainMenuBar::Instance());
    app.Register();
    // The handlers go through App::Current instead of capturing app, so they reach whichever App
    // is registered.
    app.AddMenuHandler("AppleAbout", [] { return App::Current().AppleAbout_Action(); });
    app.AddMenuHandler("FileOpen", [] { return App::Current().FileOpen_Action(); });
    // framework is always set here: it stays empty only when an option was found before start, and
    // that case returned above.
    return app.Run(framework->DocumentArguments());
  } catch (...) {
    // Any exception from setup or from the run loop is reported, and the exit status is then 1.
    ReportUnhandledFailure(std::current_exception());
    return 1;
  }
}

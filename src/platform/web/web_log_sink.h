#pragma once

#include "engine/log.h"

namespace web {

// The game's log in the browser's console, each line as "[info] ...", "[warning] ..." or
// "[error] ...". Warnings and errors are written at once; information lines wait until the
// page is idle, so that a frame never pays for the console (with developer tools attached, a
// line can cost milliseconds).
class BrowserConsoleLogSink : public engine::LogSink {
 public:
  void Write(engine::LogLevel level, std::string_view text) override;
};

}  // namespace web

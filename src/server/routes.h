#pragma once

#include <httplib.h>

#include <string>

#include "server/api.h"

namespace server {

// Each resource registers its own paths.
void AddSigninRoutes(httplib::Server& server, Api& api);
void AddEventRoutes(httplib::Server& server, Api& api);
void AddConfigRoutes(httplib::Server& server, Api& api);
void AddScoreRoutes(httplib::Server& server, Api& api);
void AddFeedbackRoutes(httplib::Server& server, Api& api);
void AddHealthRoutes(httplib::Server& server, Api& api);
void AddConsoleRoutes(httplib::Server& server, Api& api);

// The configuration's ETag: a hash of its values, quoted.
std::string ConfigTag(const ConfigValues& values);

// The console's page, with its script and styles: it needs nothing from outside.
extern const char* const kConsolePage;

}  // namespace server

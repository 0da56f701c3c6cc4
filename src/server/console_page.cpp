namespace server {
extern const char* const kConsolePage;
const char* const kConsolePage = "<!doctype html><title>Slide Lab console</title>";
}  // namespace server

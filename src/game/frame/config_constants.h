/*
 * Gathers sound names, timings, keys and a tag as compile-time constants, so that different parts
 * of the game can share one spelling of each.
 */
#pragma once

namespace slidelab {

// Constants shared by several subsystems.
struct ConfigConstants {
  // Static constexpr members are implicitly inline since C++17, so many sources can include this
  // header without a separate definition.
  static constexpr const char* SFX_BUTTON_CLICK = "click2-sfx";
  static constexpr const char* SFX_BUTTON_CLICK_START_GAME = "click-sfx";
  static constexpr const char* SFX_PLAYER_SLIDING = "sliding-sfx";
  static constexpr const char* SFX_GAME_RESULT_SUCCESS = "popup-result-success-sfx";
  static constexpr const char* SFX_GAME_RESULT_RETRY = "popup-result-retry-sfx";
  static constexpr const char* SFX_BOOK_SWIPE = "swipe-sfx";
  // The terms-and-privacy page.
  static constexpr const char* URL_TNC = "https://slidelab.app/terms";
  static constexpr float ANIMATION_TIME_POPUP = 0.3f;
  static constexpr float ANIMATION_TIME_STOMT_DELAY = 0.5f;
  static constexpr const char* FIREBASE_CONFIG_ADS_RESET_INTERVAL = "ads_reset_interval";
  static constexpr const char* FIREBASE_CONFIG_REAL_TIME_DB_ENABLED = "realtime_db_enabled";
  // Changing this key would leave a value stored under the old spelling unread.
  static constexpr const char* PREFS_PERSONALISED_ADS = "personalised_ads";
  static constexpr const char* TAG_STOMT_POPUP = "StomtPopup";
};

}  // namespace slidelab

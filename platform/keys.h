// The keys a window reacts to, as the codes its key handlers receive: a key that
// types a character comes as that character's code (27 is Esc); a key that types
// none has a code of its own beyond the range of characters.
#pragma once

namespace nefelio::platform {

inline constexpr int kKeyTab = 9;
inline constexpr int kKeyEnter = 13;
inline constexpr int kKeyEscape = 27;
inline constexpr int kKeySpace = 32;

inline constexpr int kKeyBacktab = 0x110000;  // Shift+Tab
inline constexpr int kKeyLeft = 0x110001;
inline constexpr int kKeyUp = 0x110002;
inline constexpr int kKeyRight = 0x110003;
inline constexpr int kKeyDown = 0x110004;

}  // namespace nefelio::platform

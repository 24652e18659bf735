namespace game {
// The version shown in the credits and the window title.
const char* version() { return "0.1.0"; }
}  // namespace game

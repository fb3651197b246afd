// The engine's fixed log texts, named so tests can compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace engine::texts {

inline std::string RoutineOnInactive(std::string_view object) {
    // The view is copied into a std::string first, since a literal and a string_view cannot be
    // joined with + directly.
    return "Coroutine couldn't be started because the the game object '" + std::string(object) + "' is inactive!";
}
// All three arguments share one type, so a swapped pair still compiles: "Update", "Door", "bad
// key" gives "Exception in Update of 'Door': bad key".
inline std::string ExceptionIn(std::string_view where, std::string_view object, std::string_view what) {
    return "Exception in " + std::string(where) + " of '" + std::string(object) + "': " + std::string(what);
}
inline std::string UnknownSceneIndex(int index) {
    // No range check here, so -1 is printed as "-1".
    return "Scene with build index " + std::to_string(index) + " couldn't be loaded because it is not in the build";
}
inline std::string UnknownSceneName(std::string_view name) {
    return "Scene '" + std::string(name) + "' couldn't be loaded because it has not been added to the build";
}
inline std::string UnknownBinding(std::string_view key) { return "No operation is registered as " + std::string(key); }
// The key comes first here although the text names the object first.
inline std::string BindingTargetMismatch(std::string_view key, std::string_view object) {
    return "The target '" + std::string(object) + "' has no component for " + std::string(key);
}

}  // namespace engine::texts

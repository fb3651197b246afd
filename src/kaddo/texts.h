// The item framework's fixed log texts, named so tests compare them exactly.
#pragma once
#include <string>
#include <string_view>

namespace Torvane::Kaddo::texts {

inline constexpr std::string_view MissingRegistry =
    "Could not find an Instance of KaddoController! You need to add one to your start scene for Kaddo to work!";
inline constexpr std::string_view DuplicateRegistry =
    "An instance of KaddoController already exists! Destroying this one.";
inline constexpr std::string_view IconChangeRefused = "You cant change item icons during runtime!";

// Warnings about a registry's list, written once when the list is first built; they change nothing.
inline std::string EmptyItemEntry(std::size_t index) {
    return "The item list has an empty entry at index " + std::to_string(index);
}
inline std::string ItemNamesEqualIgnoringCase(std::string_view first, std::string_view second) {
    return "The items '" + std::string(first) + "' and '" + std::string(second) + "' have names equal ignoring case";
}
inline std::string ItemIdsEqual(std::string_view first, std::string_view second, int id) {
    return "The items '" + std::string(first) + "' and '" + std::string(second) + "' share the identifier " +
           std::to_string(id);
}

}  // namespace Torvane::Kaddo::texts

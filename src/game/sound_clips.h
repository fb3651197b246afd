// The names of the clips the game's scenes play; data/audio holds a file for each, and the content check asks for
// every one before the window opens.
#pragma once
#include <array>
#include <string_view>

#include "game/const_data.h"

namespace game::sound_clips {

inline constexpr std::string_view kFolder = "audio";
inline constexpr std::string_view kExtension = ".wav";

inline constexpr std::string_view kMusic = "Music";
inline constexpr std::string_view kClick = "Click";
inline constexpr std::string_view kBuy = "Buy";
inline constexpr std::string_view kSell = "Sell";
inline constexpr std::string_view kHarvest = "Harvest";  ///< a harvested thing reaching the bag
inline constexpr std::string_view kMeteor = "Meteor";
inline constexpr std::string_view kLandSlide = "LandSlide";
inline constexpr std::string_view kThunderStrike = "ThunderStrike";
// A tool's hit is named by the tool's flag word, so a forage sounds like the tool that breaks it.
inline constexpr std::string_view kTill = ConstData::HOE;
inline constexpr std::string_view kWater = ConstData::WATER;
inline constexpr std::string_view kReap = ConstData::SCYTHE;
inline constexpr std::string_view kSow = ConstData::SEED;

/// Every clip a scene plays whatever the data says; the forage add the flag words of their tools.
inline constexpr std::array kScenes = {kMusic,     kClick,         kBuy,  kSell,  kHarvest, kMeteor,
                                       kLandSlide, kThunderStrike, kTill, kWater, kReap,    kSow};

}  // namespace game::sound_clips

// One arbitrary text fed to every authored-data loader in turn and to the stored-settings reader: shared by the
// fuzz target and the corpus replay.
#pragma once
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <string_view>
#include <vector>

#include "engine/assets/assets.h"
#include "engine/event/authored.h"
#include "engine/log.h"
#include "engine/settings/stored_settings.h"
#include "game/content/item_catalog.h"
#include "game/content/power_data.h"
#include "game/content/run_settings.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "kaddo/item_data.h"
#include "support/temp_folder.h"

namespace content_fuzz {

namespace fs = std::filesystem;

/// Scratch copies of the shipped files, one folder per file the input stands in for, so each loader reads the
/// input beside the real files it refers to. Of the item files and of the power, schedule and villager files the
/// input stands in for the one it looks like (one load each instead of eight keeps the fuzzer fast); every other
/// loader reads it as it is.
class Session {
public:
    Session() {
        const fs::path data = fs::path(FARM_SOURCE_DIR) / "data";
        std::vector<fs::path> items;
        for (const auto& entry : fs::directory_iterator(data / "Items"))
            if (entry.path().extension() == ".json") items.push_back(entry.path());
        for (const auto& file : items) {
            const fs::path folder = scratch_.Path() / ("items-" + file.stem().string()) / "Items";
            fs::create_directories(folder);
            for (const auto& other : items) fs::copy_file(other, folder / other.filename());
            const auto entries = engine::ParseJson(testing_support::ReadText(file)).Value();
            itemFiles_.push_back({folder / file.filename(), entries.at(0).at("m_ItemName").get<std::string>()});
        }
        for (std::string_view path : {game::kPowersPath, game::kEventsPath, game::kVillagersPath}) {
            const fs::path root = scratch_.Path() / ("db-" + std::string(path));
            fs::create_directories(root);
            for (std::string_view other : {game::kPowersPath, game::kEventsPath, game::kVillagersPath})
                fs::copy_file(data / (std::string(other) + ".json"), root / (std::string(other) + ".json"));
            databaseRoots_.push_back({root, root / (std::string(path) + ".json"), Marker(path)});
        }
        game::LevelManager::RegisterBindings(bindings_);
        game::PowerController::RegisterBindings(bindings_);
    }

    /// Every loader reads `text`; a load that passes must keep the promises its checks make, or this aborts so
    /// the fuzzer reports it.
    void FeedOne(std::string_view text) {
        log_.Clear();
        const game::ItemCatalog& shipped = game::ItemCatalog::Game();

        const ItemFile* items = &itemFiles_.front();
        for (const auto& file : itemFiles_)
            if (text.find("\"" + file.firstName + "\"") != std::string_view::npos) {
                items = &file;
                break;
            }
        Write(items->file, text);
        try {
            (void)Torvane::Kaddo::LoadItemFolder(items->file.parent_path());
        } catch (const Torvane::Kaddo::ItemDataError&) {}

        game::ItemCatalog forage(shipped.All());
        try {
            forage.LoadForage(text);
            for (const auto& t : forage.Forage())
                if (t.intMinHarvest < 0 || t.intMinHarvest > t.intMaxHarvest || t.maxHealth < 1 || t.sprite.empty() ||
                    !t.toolToHarvest)
                    std::abort();
        } catch (const engine::AssetError&) {}

        if (auto run = game::ParseRunSettings(text)) {
            const game::RunSettings& s = run.Value();
            if (s.intLands < 1 || s.intLands > game::kMaxLands || s.intStarterRent < 0 || s.intStarterCurrency < 0 ||
                s.intEventToShow > game::kMaxEventsToShow)
                std::abort();
            (void)game::CheckRunSettings(s, shipped);
        }

        const DatabaseRoot* slot = &databaseRoots_.front();
        for (const auto& root : databaseRoots_)
            if (text.find(root.marker) != std::string_view::npos) slot = &root;
        {
            Write(slot->file, text);
            engine::AssetDatabase database(slot->root);
            game::AddPowerLoaders(database, game::CatalogItemLookup(shipped), bindings_);
            try {
                database.Load();
                game::RequireSchedule(database, "Farm");
                (void)game::WarnAboutPowerContent(database);
            } catch (const engine::AssetError&) {}
        }

        const fs::path settings = scratch_.Path() / "settings";
        fs::remove_all(settings);
        fs::create_directories(settings);
        Write(settings / std::string(engine::settings_texts::kFileName), text);
        { engine::FileSettings read(settings); }
    }

private:
    /// A key only that file's entries hold.
    static std::string Marker(std::string_view path) {
        if (path == game::kEventsPath) return "\"listTotalDailyPower\"";
        if (path == game::kVillagersPath) return "\"arrQuest\"";
        return "\"onActivate\"";
    }
    static void Write(const fs::path& file, std::string_view text) {
        std::ofstream(file, std::ios::binary | std::ios::trunc)
            .write(text.data(), static_cast<std::streamsize>(text.size()));
    }

    testing_support::TempFolder scratch_;
    engine::LogCapture log_;  ///< keeps the loaders' lines off the terminal
    engine::BindingRegistry bindings_;
    struct ItemFile {
        fs::path file;
        std::string firstName;  ///< the name of its first entry
    };
    std::vector<ItemFile> itemFiles_;
    struct DatabaseRoot {
        fs::path root, file;
        std::string marker;
    };
    std::vector<DatabaseRoot> databaseRoots_;
};

}  // namespace content_fuzz

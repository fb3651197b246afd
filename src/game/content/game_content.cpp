// Loading the authored data in dependency order, each part checked before the next one reads it.
#include "game/content/game_content.h"

#include <algorithm>
#include <fstream>
#include <map>
#include <sstream>
#include <system_error>
#include <vector>

#include "engine/event/authored.h"
#include "engine/log.h"
#include "game/content/content_rules.h"
#include "game/content/content_texts.h"
#include "game/content/power_data.h"
#include "game/item/item_kinds.h"
#include "game/power/power_controller.h"
#include "game/run/level_manager.h"
#include "kaddo/item_data.h"

namespace game {

namespace fs = std::filesystem;

namespace {

/// The operations the authored calls may name; the scenes bind the same ones.
const engine::BindingRegistry& CallBindings() {
    // The lambda runs once, on the first call, and the static keeps its result for the rest of the
    // program. AddPowerLoaders stores a pointer to this registry, so it must not become a
    // temporary or a local.
    static const engine::BindingRegistry registry = [] {
        engine::BindingRegistry r;
        LevelManager::RegisterBindings(r);
        PowerController::RegisterBindings(r);
        return r;
    }();
    return registry;
}

// The label, not the path, goes into the error, so messages keep the short relative name. Index -1
// with an empty entry and field marks an error about the file as a whole.
std::string ReadText(const fs::path& file, std::string_view label) {
    std::ifstream in(file, std::ios::binary);
    if (!in)
        throw engine::AssetError(std::string(label), -1, {}, {},
                                 content_texts::Unreadable(std::error_code(errno, std::generic_category()).message()));
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
}

/// The error of the run's starting values, in that file's own form.
struct RunSettingsError {
    // The type does not derive from std::exception, so LoadGameContent needs a separate handler
    // for it; without that handler the error would escape the load.
    std::string message;
};

}  // namespace

/// Fills one GameContent; every step throws the error that stops the load.
class ContentLoader {
public:
    // The two check functions are kept by reference, here and inside SpriteCheck, so they must
    // outlive the loader. LoadGameContent meets this by using the loader as a temporary.
    ContentLoader(const fs::path& root, const PictureCheck& pictures, const SoundCheck& sounds)
        : content_(std::make_unique<GameContent>()), sprites_(root, pictures), sounds_(sounds) {
        content_->root_ = root;
    }

    // The items come first because forage, run settings and powers all resolve item names in the
    // catalog. The content is moved out at the end, so a loader can be used for one load.
    std::unique_ptr<GameContent> Load() {
        LoadItems();
        LoadForage();
        LoadRun();
        LoadPowers();
        // Scene pictures are looked at before the sweep over the folder, so a broken one is
        // reported as a scene's picture. CheckAcrossFiles reads the run settings and dereferences
        // the database, so it must follow LoadRun and LoadPowers.
        sprites_.ScenePicturesDraw();
        CheckAcrossFiles();
        sprites_.AllFilesDecode();
        CheckSounds(Root(), content_->catalog_, sounds_);
        // The sweep over the folder adds nothing to the names, so a stray file in sprites/ is
        // checked but does not appear in this set.
        content_->pictures_ = sprites_.Names();
        return std::move(content_);
    }

private:
    [[nodiscard]] const fs::path& Root() const { return content_->root_; }

    void LoadItems() {
        RegisterItemKinds();
        std::error_code ec;
        const fs::path folder = fs::absolute(Root() / content_texts::kItemFolder, ec);
        // Called with an item and the reader of its entry, while the file and index are still
        // known. The origin is stored under the item's address, which lets CheckNoResaleProfit
        // point at the right entry later. Empty picture names are allowed and skipped; a bad third
        // growth picture is reported as arrSprGrowth[2].
        auto pictures = [this](const Torvane::Kaddo::InventoryItem& item, Torvane::Kaddo::ItemEntryReader& entry) {
            itemOrigins_[&item] = engine::AssetOrigin{entry.File(), entry.Index(), item.ItemName()};
            CheckUpgradeRequirements(item, entry);
            if (!item.Icon().empty())
                if (auto problem = sprites_.Problem(item.Icon()); !problem.empty()) entry.Fail("m_Icon", problem);
            if (const auto* seed = dynamic_cast<const SeedItemController*>(&item))
                for (std::size_t i = 0; i < seed->arrSprGrowth.size(); ++i)
                    if (const auto& sprite = seed->arrSprGrowth[i]; !sprite.empty())
                        if (auto problem = sprites_.Problem(sprite); !problem.empty())
                            entry.Fail("arrSprGrowth[" + std::to_string(i) + "]", problem);
        };
        auto items = Torvane::Kaddo::LoadItemResources(folder.string(), pictures);
        if (items.empty())
            throw engine::AssetError(std::string(content_texts::kItemFolder), -1, {}, {},
                                     std::string(content_texts::kNoItems));
        content_->catalog_ = ItemCatalog(std::move(items));
    }

    void LoadForage() {
        const std::string file(ItemCatalog::ForageFile);
        content_->catalog_.LoadForage(ReadText(Root() / file, file));
        const auto& forage = content_->catalog_.Forage();
        // LoadForage appends one template per entry, so the position here is also the entry's
        // index in the file.
        for (std::size_t i = 0; i < forage.size(); ++i)
            if (auto problem = sprites_.Problem(forage[i].sprite); !problem.empty())
                throw engine::AssetError(file, static_cast<int>(i), forage[i].name, "sprite", problem);
    }

    void LoadRun() {
        auto run = LoadRunSettings(Root());
        if (!run) throw RunSettingsError{run_settings_texts::Message(run.Error())};
        if (auto error = CheckRunSettings(run.Value(), content_->catalog_))
            throw RunSettingsError{run_settings_texts::Message(*error)};
        // The settings are stored after the check against the catalog has passed, which is why
        // LoadItems must have run.
        content_->run_ = std::move(run).Value();
    }

    void LoadPowers() {
        auto database = std::make_unique<engine::AssetDatabase>(Root());
        // The lookup holds a reference to the catalog inside the heap-allocated GameContent.
        // Handing the unique_ptr to the caller does not move that object, so the reference stays
        // valid.
        AddPowerLoaders(*database, CatalogItemLookup(content_->catalog_), CallBindings());
        database->Load();
        RequireSchedule(*database, content_texts::kFarmSchedule);
        auto picture = [this](const engine::AssetOrigin& origin, const std::string& field, const std::string& sprite) {
            if (sprite.empty()) return;
            if (auto problem = sprites_.Problem(sprite); !problem.empty()) throw origin.Error(field, problem);
        };
        if (const auto* powers = database->Definitions<PowerDefinition>(kPowersPath))
            for (const auto& e : powers->Entries()) picture(e.origin, "sprIcon", e.definition->sprIcon);
        if (const auto* villagers = database->Definitions<VillagerDefinition>(kVillagersPath))
            for (const auto& e : villagers->Entries()) {
                picture(e.origin, "sprAvatar", e.definition->npc.sprAvatar);
                const auto& quests = e.definition->quests;
                for (std::size_t q = 0; q < quests.size(); ++q) {
                    // The prefix builds the full path of a field: the third start line of the
                    // first quest becomes arrQuest[0].arrDialogueStart[2].sprAvatar.
                    const std::string quest = "arrQuest[" + std::to_string(q) + "].";
                    auto lines = [&](const std::vector<Dialogue>& list, std::string_view name) {
                        for (std::size_t i = 0; i < list.size(); ++i)
                            picture(e.origin, quest + std::string(name) + "[" + std::to_string(i) + "].sprAvatar",
                                    list[i].sprAvatar);
                    };
                    lines(quests[q]->arrDialogueStart, "arrDialogueStart");
                    lines(quests[q]->arrDialogueSuccess, "arrDialogueSuccess");
                }
            }
        content_->database_ = std::move(database);
    }

    void CheckAcrossFiles() {
        CheckNoResaleProfit(content_->catalog_, content_->run_, *content_->database_, itemOrigins_);
        CheckRewardReplays(*content_->database_);
    }

    std::unique_ptr<GameContent> content_;
    SpriteCheck sprites_;
    const SoundCheck& sounds_;
    ItemOrigins itemOrigins_;
};

ContentLoad LoadGameContent(const fs::path& root, const PictureCheck& pictures, const SoundCheck& sounds) {
    ContentLoad out;
    try {
        // The content is assigned after Load returns, so when a step throws it stays null, and the
        // half-filled GameContent is destroyed with the temporary loader.
        out.content = ContentLoader(root, pictures, sounds).Load();
    } catch (const RunSettingsError& e) {
        out.error = e.message;
    } catch (const std::exception& e) {  // an AssetError, an ItemDataError, or a loader's own failure
        out.error = e.what();
    }
    return out;
}

namespace {
std::unique_ptr<GameContent>& Installed() {
    static std::unique_ptr<GameContent> content;
    return content;
}
}  // namespace

std::string StartGameContent(const PictureCheck& pictures, const SoundCheck& sounds) {
    ContentLoad load = LoadGameContent(engine::AssetDatabase::DefaultRoot(), pictures, sounds);
    if (!load.content) return load.error;
    // Legal but likely mistakes are worth a line; they do not stop the game.
    (void)WarnAboutPowerContent(load.content->Database());
    for (const auto& line : ForageAlreadyAllowedWarnings(load.content->Run(), load.content->Database()))
        engine::Log::Warning(line);
    // Installing over earlier content destroys that content and its definitions, so this must not
    // happen while scenes still point into them.
    Installed() = std::move(load.content);
    return {};
}

const GameContent& CurrentGameContent() {
    // This is a reference to the static pointer itself, so the content that StartGameContent
    // installs below is visible through it at the return.
    auto& installed = Installed();
    if (!installed) {
        const std::string error = StartGameContent(IsWellFormedPng);
        if (!error.empty()) {
            engine::Log::Error(error);
            throw engine::EngineError(error);
        }
    }
    return *installed;
}

}  // namespace game

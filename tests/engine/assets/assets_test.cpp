// The asset database over temporary data folders: defaults, file order, the three passes and named errors.
#include "engine/assets/assets.h"

#include <cstdlib>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing_support::TempFolder;

// A tiny authored kind: a crop that may name the crop it turns into.
struct Crop {
    std::string name;
    // The initialisers double as the data defaults: the parse step passes the current value as the
    // fallback, so an entry without days keeps 3.
    int days = 3;
    float price = 1.5f;
    bool perennial = false;
    std::vector<std::string> tags;
    // The reference as written in the data. Parsing can only store the text, because the crop it
    // names may not have been read yet.
    std::string nextName;
    // Points at another crop and does not own it. It stays null when nextName is empty and is
    // otherwise set by the resolve step.
    Crop* next = nullptr;
};

// A second kind that points into the first, to show references across resource paths.
struct Field {
    std::string name;
    // Kept beside the pointer so that the resolve step, which runs after parsing, still knows
    // which crop to look up.
    std::string cropName;
    Crop* crop = nullptr;
};

class AssetsTest : public ::testing::Test {
protected:
    // Registers the crop kind with its three steps and returns its registry, which is still empty
    // until the database loads. Tests write their files and call this before Load. A second call
    // for the same path throws, as a later test checks.
    DefinitionRegistry<Crop>& AddCrops(int order = 0) {
        return db_.AddDefinitions<Crop>("Crops",
                                        {.parse =
                                             [](const EntryReader& e) {
                                                 auto c = std::make_unique<Crop>();
                                                 // The one field an entry must have; without it the
                                                 // load fails with an error that names the field.
                                                 c->name = e.RequireString("name");
                                                 c->days = e.Int("days", c->days);
                                                 c->price = e.Float("price", c->price);
                                                 c->perennial = e.Bool("perennial", c->perennial);
                                                 c->tags = e.StringList("tags");
                                                 c->nextName = e.String("next");
                                                 return c;
                                             },
                                         .resolve =
                                             [](Crop& c, const AssetOrigin& origin, AssetDatabase& db) {
                                                 // An empty nextName means no reference, so the
                                                 // lookup is skipped and next stays null. The final
                                                 // true asks for a match that ignores case, which
                                                 // lets "golden carrot" find "Golden Carrot".
                                                 if (!c.nextName.empty())
                                                     c.next =
                                                         &db.Resolve<Crop>("Crops", c.nextName, origin, "next", true);
                                             },
                                         .validate =
                                             [](const Crop& c, const AssetOrigin& origin, const AssetDatabase&) {
                                                 // The origin builds the exception, so the message
                                                 // carries the file, entry index and entry name
                                                 // without this step knowing them. Zero fails, one
                                                 // passes.
                                                 if (c.days < 1) throw origin.Error("days", "must be at least 1");
                                             }},
                                        {.order = order});
    }
    // Registers a kind whose entries are named by "id" instead of "name". The nameField option
    // below must agree with the key the parse step reads, since tests look fields up by that name.
    DefinitionRegistry<Field>& AddFields(int order = 0) {
        return db_.AddDefinitions<Field>(
            "Fields",
            {.parse =
                 [](const EntryReader& e) {
                     auto f = std::make_unique<Field>();
                     f->name = e.String("id");
                     // Required, because the resolve step looks the crop up without first checking
                     // for an empty name.
                     f->cropName = e.RequireString("crop");
                     return f;
                 },
             .resolve = [](Field& f, const AssetOrigin& o,
                           AssetDatabase& db) { f.crop = &db.Resolve<Crop>("Crops", f.cropName, o, "crop"); }},
            {.nameField = "id", .order = order});
    }

    // Member order matters: the database's initialiser reads this folder's path, so the folder
    // must be built first. Destruction runs in reverse, so the folder also outlives the database.
    TempFolder data_;
    AssetDatabase db_{data_.Path()};
    LogCapture log_;
};

// Covers one good load from start to end: defaults, file order, reference lookup, both kinds of
// name matching, and where each entry came from.
TEST_F(AssetsTest, DefaultsFileOrderOriginsAndLookups) {
    data_.Write("Crops.json", R"([{"name": "Carrot", "days": 4, "next": "golden carrot"}, {"name": "Potato"}])");
    // Written before a.json on purpose, so the expected order cannot come from the order of
    // creation. It also uses the object form with "entries", while the other files are plain
    // arrays.
    data_.Write("Crops/b.json", R"({"entries": [{"name": "Golden Carrot", "price": 9, "tags": ["Gold"]}]})");
    data_.Write("Crops/a.json", R"([{"name": "Melon", "perennial": true}])");
    // A file without the .json ending must be passed over; the last check of this test shows that
    // it is not reported either.
    data_.Write("Crops/notes.txt", "not data");
    auto& crops = AddCrops();
    db_.Load();
    // An assertion that ends the test here, since the lookups below mean nothing without loaded
    // data.
    ASSERT_TRUE(db_.Loaded());

    // Crops.json first, then the folder's files by name.
    std::vector<std::string> names;
    for (const Crop* c : crops.All()) names.push_back(c->name);
    EXPECT_EQ(names, (std::vector<std::string>{"Carrot", "Potato", "Melon", "Golden Carrot"}));

    // Potato gives only a name, so each other field shows what an absent key leaves behind.
    const Crop* potato = crops.Find("Potato");
    ASSERT_NE(potato, nullptr);
    EXPECT_EQ(potato->days, 3);  // absent fields keep the defaults
    EXPECT_FLOAT_EQ(potato->price, 1.5f);
    EXPECT_FALSE(potato->perennial);
    EXPECT_TRUE(potato->tags.empty());
    EXPECT_EQ(potato->next, nullptr);

    Crop* carrot = crops.Find("Carrot");
    EXPECT_EQ(carrot->days, 4);
    // Compares addresses: the reference must point at the registry's own object, not at a copy. It
    // also crosses files, from Crops.json to Crops/b.json.
    EXPECT_EQ(carrot->next, crops.Find("Golden Carrot"));  // resolved ignoring case, as asked
    EXPECT_FLOAT_EQ(carrot->next->price, 9.0f);
    EXPECT_TRUE(crops.Find("Melon")->perennial);

    // Find matches case exactly unless its second argument asks otherwise.
    EXPECT_EQ(crops.Find("carrot"), nullptr);
    EXPECT_EQ(crops.Find("carrot", true), carrot);
    const AssetOrigin* origin = crops.OriginOf(crops.Find("Golden Carrot"));
    ASSERT_NE(origin, nullptr);
    EXPECT_EQ(origin->file, "Crops/b.json");
    // The index counts within the entry's own file: Golden Carrot is fourth in the registry but
    // first in b.json, hence 0.
    EXPECT_EQ(origin->index, 0);
    EXPECT_EQ(origin->name, "Golden Carrot");
    // The lookup returns the same registry object that registration did, so a reference kept from
    // AddDefinitions stays good after Load.
    EXPECT_EQ(db_.Definitions<Crop>("Crops"), &crops);
    EXPECT_EQ(db_.Definitions<Field>("Crops"), nullptr);  // wrong type: no registry
    EXPECT_TRUE(log_.Problems().empty());
}

TEST_F(AssetsTest, ReferencesResolveAcrossPathsWhateverTheOrder) {
    data_.Write("Crops.json", R"([{"name": "Carrot"}])");
    data_.Write("Fields.json", R"([{"id": "North", "crop": "Carrot"}])");
    // Order -1 sorts before the default 0 of the crops. If references were resolved straight after
    // each parse, Carrot would not exist yet when North asks for it.
    auto& fields = AddFields(-1);  // parsed before the crops, resolved after every parse
    auto& crops = AddCrops();
    db_.Load();
    EXPECT_EQ(fields.Find("North")->crop, crops.Find("Carrot"));
}

// Runs each kind of broken data through both ways of loading: Load must throw one error with its
// parts filled in, and TryLoad must log that same text and return false.
TEST_F(AssetsTest, BadDataGivesOneNamedErrorAndLeavesNothingLoaded) {
    // One broken input and the error expected from it.
    struct Case {
        const char* what;
        // Null means that no file is written and the good folder is removed too.
        const char* file;
        const char* text;
        std::string message;
        // Zero-based position in the file, or -1 when the error concerns the whole file or path
        // and not one entry.
        int index;
        const char* entry;
        const char* field;
    };
    // Asks the parser for its own wording, so this test checks that the file name is put in front
    // without fixing the syntax message itself.
    const std::string badSyntax = ParseJson(R"([{"name": "Carrot",}])").Error().message;
    const Case cases[] = {
        {"malformed file", "Crops/bad.json", R"([{"name": "Carrot",}])", "Crops/bad.json: " + badSyntax, -1, "", ""},
        {"not a list", "Crops.json", R"({"name": "Carrot"})",
         "Crops.json: expected an array of entries or an object with \"entries\"", -1, "", ""},
        {"entry not an object", "Crops.json", R"([{"name": "A"}, 5])", "Crops.json: entry 1 \"\": expected an object",
         1, "", ""},
        {"wrong field type", "Crops.json", R"([{"name": "A"}, {"name": "Beet", "days": "four"}])",
         "Crops.json: entry 1 \"Beet\": field days: expected int for field days", 1, "Beet", "days"},
        {"missing required field", "Crops.json", R"([{"days": 2}])",
         "Crops.json: entry 0 \"\": field name: missing field name", 0, "", "name"},
        {"dangling reference", "Crops.json", R"([{"name": "Carrot"}, {"name": "Beet", "next": "Sugar Beet"}])",
         "Crops.json: entry 1 \"Beet\": field next: no Crops entry named \"Sugar Beet\"", 1, "Beet", "next"},
        {"failed rule", "Crops.json", R"([{"name": "Carrot", "days": 0}])",
         "Crops.json: entry 0 \"Carrot\": field days: must be at least 1", 0, "Carrot", "days"},
        {"no data at all", nullptr, nullptr, "Crops: no Crops.json and no Crops/*.json", -1, "", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh folder and database for each case, so that files and registrations of one case
        // cannot reach the next.
        TempFolder data;
        // A valid entry beside the broken one. Without it, the empty registry checked below could
        // just mean that there was nothing to keep.
        data.Write("Crops/good.json", R"([{"name": "Melon"}])");
        // Only the case without data comes here. It leaves neither Crops.json nor the folder,
        // which is an error because the path is required by default.
        if (!c.file) std::filesystem::remove_all(data.Path() / "Crops");
        if (c.file) data.Write(c.file, c.text);
        AssetDatabase db(data.Path());
        // Repeats the fixture's steps on the local database, with two differences: price,
        // perennial and tags are not read, and references are matched by exact case.
        auto& crops = db.AddDefinitions<Crop>(
            "Crops", {.parse =
                          [](const EntryReader& e) {
                              auto crop = std::make_unique<Crop>();
                              crop->name = e.RequireString("name");
                              crop->days = e.Int("days", 3);
                              crop->nextName = e.String("next");
                              return crop;
                          },
                      .resolve =
                          [](Crop& crop, const AssetOrigin& o, AssetDatabase& d) {
                              if (!crop.nextName.empty())
                                  crop.next = &d.Resolve<Crop>("Crops", crop.nextName, o, "next");
                          },
                      .validate =
                          [](const Crop& crop, const AssetOrigin& o, const AssetDatabase&) {
                              // This step runs on parsed and resolved entries, so a failure here
                              // comes after objects were already built; they must still be gone
                              // from the registry afterwards.
                              if (crop.days < 1) throw o.Error("days", "must be at least 1");
                          }});
        try {
            db.Load();
            // Reached only when Load returns normally. Without it, a load that wrongly succeeds
            // would skip the checks in the handler.
            ADD_FAILURE() << "no error";
        } catch (const AssetError& e) {
            EXPECT_EQ(e.what(), c.message);
            EXPECT_EQ(e.Index(), c.index);
            EXPECT_EQ(e.EntryName(), c.entry);
            EXPECT_EQ(e.Field(), c.field);
        }
        EXPECT_FALSE(db.Loaded());
        // The reference taken at registration stays usable after the failure, and Melon from
        // good.json must not be left in it.
        EXPECT_EQ(crops.Size(), 0u);

        // Start-up's way: one error line, no crash.
        LogCapture log;
        // A failed Load does not use the database up: the same object tries again and meets the
        // same error. The capture starts after the first attempt, so it holds this attempt's
        // output alone.
        EXPECT_FALSE(db.TryLoad());
        EXPECT_EQ(log.Problems(), (std::vector<std::string>{c.message}));
    }
}

// Two rules of registration: a path marked as not required loads as empty when it has no data, and
// a path takes a single registration.
TEST_F(AssetsTest, OptionalPathsMayBeAbsentAndLoadersAreUniquePerPath) {
    db_.AddDefinitions<Crop>("Crops", {.parse = [](const EntryReader&) { return std::make_unique<Crop>(); }},
                             {.required = false});
    // The path is already taken, so this throws even though the type is the same.
    EXPECT_THROW(AddCrops(), EngineError);
    EXPECT_TRUE(db_.TryLoad());
    // The refused registration must leave the first one in place, optional as before; were the
    // path required, the TryLoad above would fail.
    EXPECT_EQ(db_.Definitions<Crop>("Crops")->Size(), 0u);
}

TEST_F(AssetsTest, ParseStepsMaySkipEntries) {
    data_.Write("Crops.json", R"([{"name": "A"}, {"name": ""}, {"name": "B"}])");
    // The return type is spelled out because the two returns differ, nullptr in one and a
    // unique_ptr in the other, and a lambda cannot deduce one type from them.
    auto& crops = db_.AddDefinitions<Crop>("Crops", {.parse = [](const EntryReader& e) -> std::unique_ptr<Crop> {
                                               // Returning null drops the entry without an error,
                                               // so two of the three entries are stored.
                                               if (e.Name().empty()) return nullptr;
                                               auto c = std::make_unique<Crop>();
                                               c->name = e.Name();
                                               return c;
                                           }});
    db_.Load();
    ASSERT_EQ(crops.Size(), 2u);
    // B is second in the registry but third in the file. Keeping the file's index, 2, lets an
    // error message point at the right entry.
    EXPECT_EQ(crops.OriginOf(crops.Find("B"))->index, 2);  // indexes stay those of the file
}

// Storage and lookup only: the templates have empty build functions and none is instantiated.
TEST(PrefabRegistry, StoresTemplatesByPath) {
    PrefabRegistry prefabs;
    prefabs.Register("ItemElement", Prefab{"ItemElement", {}});
    prefabs.Register("Rows/BuilderElement", Prefab{"BuilderElement", {}});
    prefabs.Register("Rows/SimpleItemDisplay", Prefab{"Old", {}});
    prefabs.Register("Rows/SimpleItemDisplay", Prefab{"SimpleItemDisplay", {}});  // replaces
    EXPECT_EQ(prefabs.Find("ItemElement")->name, "ItemElement");
    EXPECT_EQ(prefabs.Load("Rows/SimpleItemDisplay").name, "SimpleItemDisplay");
    EXPECT_EQ(prefabs.Find("Missing"), nullptr);
    // A folder is not a template, even when templates are stored beneath it.
    EXPECT_EQ(prefabs.Find("Rows"), nullptr);
    // Four registrations used three paths, two of them under Rows; the replaced template does not
    // count twice.
    ASSERT_EQ(prefabs.FindAll("Rows").size(), 2u);
    EXPECT_EQ(prefabs.FindAll("Rows")[0]->name, "BuilderElement");
    EXPECT_EQ(prefabs.FindAll("").size(), 3u);
    try {
        (void)prefabs.Load("Missing");
        // Find answers a missing path with null, while Load must throw; this line is reached only
        // if it did not.
        ADD_FAILURE() << "no error";
    } catch (const AssetError& e) {
        EXPECT_STREQ(e.what(), "Missing: no template is stored at Missing");
    }
}

// Changes the environment of the whole test process, so the value found at the start has to be put
// back at the end.
TEST(AssetRoot, EnvironmentOverridesTheSourceTree) {
    const char* saved = std::getenv("FARM_ASSET_DIR");
    // Copies the text, because the pointer from getenv may stop being valid once the variable is
    // changed below. An empty optional records that the variable was not set at all, which differs
    // from being set to empty text.
    const std::optional<std::string> keep = saved ? std::optional<std::string>(saved) : std::nullopt;
    ::unsetenv("FARM_ASSET_DIR");
    EXPECT_EQ(AssetDatabase::DefaultRoot(), std::filesystem::path(FARM_SOURCE_DIR) / "data");
    ::setenv("FARM_ASSET_DIR", "/somewhere/data", 1);
    // Unlike an assertion, a failed expectation lets the test run on, so the restore below is
    // still reached. The folder need not exist, as only the path is compared.
    EXPECT_EQ(AssetDatabase::DefaultRoot(), std::filesystem::path("/somewhere/data"));
    if (keep)
        ::setenv("FARM_ASSET_DIR", keep->c_str(), 1);
    else
        ::unsetenv("FARM_ASSET_DIR");
}

}  // namespace
}  // namespace engine

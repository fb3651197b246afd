// Stored settings: the values' rules on both stores, durability, recovery at load and the data folder.
#include "engine/settings/stored_settings.h"

#include <cstdlib>
#include <functional>
#include <stdexcept>

#include <gtest/gtest.h>

#include "engine/log.h"
#include "engine/settings/data_folder.h"
#include "support/recording_settings.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

using testing_support::ReadText;
using testing_support::TempFolder;
namespace fs = std::filesystem;

// ---- the same rules on both stores ----

class SettingsRules : public ::testing::TestWithParam<bool> {
protected:
    // The parameter chooses the store: true gives the file store in this fixture's temporary
    // folder, false the in-memory one. The test body sees just the StoredSettings interface, so
    // one set of expectations binds both implementations.
    std::unique_ptr<StoredSettings> Make() {
        if (GetParam()) return std::make_unique<FileSettings>(folder_.Path());
        return std::make_unique<MemorySettings>();
    }
    TempFolder folder_;
    // Captures from before the test body until after it, so the exact lists compared at its end
    // cover what the whole run logged.
    LogCapture log_;
};

TEST_P(SettingsRules, IntsAndTextsRoundTripAndStayApart) {
    auto s = Make();
    EXPECT_FALSE(s->Has("Cash"));
    // A missing key gives the caller's default, or 0 without one, and logs nothing: the list of
    // problems checked at the end has no entry for these reads.
    EXPECT_EQ(s->GetInt("Cash"), 0);
    EXPECT_EQ(s->GetInt("Cash", 7), 7);
    EXPECT_EQ(s->GetString("Data", "none"), "none");

    // The order of these first writes, Cash, Data, Tutorial, is the order Keys() must report later
    // on.
    s->SetInt("Cash", 150);
    s->SetString("Data", "{\"a\":1}");
    s->SetInt("Tutorial", -1);
    EXPECT_TRUE(s->Has("Cash"));
    EXPECT_EQ(s->GetInt("Cash"), 150);
    EXPECT_EQ(s->GetString("Data"), "{\"a\":1}");
    // A key read as the other kind gives the default, with a warning each time.
    EXPECT_EQ(s->GetString("Cash", "x"), "x");
    // Text is not parsed or turned into 0 when an int is asked for: the caller's default 3 comes
    // back, and a second warning is logged.
    EXPECT_EQ(s->GetInt("Data", 3), 3);
    // Setting the other kind replaces the value, keeping the key's place.
    s->SetString("Cash", "rich");
    // Cash now holds a text, so the int read falls back to -5 and logs the third warning, while
    // the text read below succeeds silently.
    EXPECT_EQ(s->GetInt("Cash", -5), -5);
    EXPECT_EQ(s->GetString("Cash"), "rich");
    // Cash was written last but still comes first: replacing a value, even by one of the other
    // kind, does not move its key to the end.
    EXPECT_EQ(s->Keys(), (std::vector<std::string>{"Cash", "Data", "Tutorial"}));

    s->DeleteKey("Data");
    // Deleting an absent key is allowed and silent: it changes no key and adds nothing to the log.
    s->DeleteKey("Absent");
    EXPECT_FALSE(s->Has("Data"));
    EXPECT_EQ(s->Keys(), (std::vector<std::string>{"Cash", "Tutorial"}));
    s->DeleteAll();
    EXPECT_TRUE(s->Keys().empty());
    namespace texts = settings_texts;
    // One warning for each mismatched read, in the order of the reads. The flag is true where an
    // int was asked for and false where a text was: Cash as text, Data as int, then Cash as int
    // after it had become a text.
    EXPECT_EQ(log_.Problems(),
              (std::vector<std::string>{texts::WrongKind("Cash", false), texts::WrongKind("Data", true),
                                        texts::WrongKind("Cash", true)}));
    // Values this program wrote itself are nothing to keep aside.
    EXPECT_TRUE(log_.Messages(LogLevel::Info).empty());
}

INSTANTIATE_TEST_SUITE_P(BothStores, SettingsRules, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "File" : "Memory"; });

TEST(StoredSettingsCurrent, DefaultsToMemoryAndIsReplaceable) {
    // SetCurrent hands back the store it replaces. The store is shared by the whole process, so
    // the previous one is held here and put back in the last line; otherwise later tests would run
    // on this test's store.
    auto original = StoredSettings::SetCurrent(nullptr);  // a fresh in-memory store
    EXPECT_NE(dynamic_cast<MemorySettings*>(&StoredSettings::Current()), nullptr);
    StoredSettings::Current().SetInt("Cash", 5);

    TempFolder folder;
    // Ownership of the replaced store passes to the caller, and its values stay readable there:
    // the 5 written above is still in it.
    auto memory = StoredSettings::SetCurrent(std::make_unique<FileSettings>(folder.Path()));
    EXPECT_EQ(memory->GetInt("Cash"), 5);
    StoredSettings::Current().SetInt("Cash", 9);
    // A separate instance opened on the same folder sees the 9, so the value went through the file
    // and not just through the current object.
    EXPECT_EQ(FileSettings(folder.Path()).GetInt("Cash"), 9);
    // The returned file store is discarded and destroyed in this statement, before the temporary
    // folder it writes to goes out of scope.
    StoredSettings::SetCurrent(std::move(original));
}

// ---- batches ----

// What the store commits, one content per commit: a batch is one commit however many writes it holds.
TEST(SettingsBatch, CommitsItsWritesOnceWhenTheOutermostBatchEnds) {
    // This store records the content of each commit, so the tests can count commits as well as
    // compare what they held.
    testing_support::RecordingSettings s;
    s.SetInt("Cash", 10);
    {
        SettingsBatch batch(s);
        s.SetInt("Cash", 7);
        EXPECT_EQ(s.GetInt("Cash"), 7);  // read back at once
        {
            // Batches nest. The end of the inner one must not commit: after it the store is still
            // in a batch and the count is still 1.
            SettingsBatch inner(s);
            s.SetString("Data", "paid");
            s.DeleteKey("Old");  // nothing to delete: no write
        }
        s.SetInt("Tutorial", 1);
        EXPECT_TRUE(s.InBatch());
        EXPECT_EQ(s.Commits().size(), 1u);  // only the write before the batch
    }
    EXPECT_FALSE(s.InBatch());
    // One commit for the write before the batch and one for the outer batch, although that batch
    // covered three effective writes from two levels.
    ASSERT_EQ(s.Commits().size(), 2u);
    // Cash keeps its first place with the new value, and the delete of the absent key left no
    // trace in the content.
    EXPECT_EQ(DumpJson(s.Commits()[1]), R"({"Cash":7,"Data":"paid","Tutorial":1})");
    { SettingsBatch empty(s); }
    EXPECT_EQ(s.Commits().size(), 2u);  // a batch without writes commits nothing
    s.SetInt("Cash", 6);                // and the store writes at once again
    EXPECT_EQ(s.Commits().size(), 3u);
}

// A batch left by an exception acts as a rollback: both a changed value and a deleted key must
// return, in memory as well as in what is committed.
TEST(SettingsBatch, ABatchLeftByAnExceptionCommitsNothingAndTakesItsWritesBack) {
    testing_support::RecordingSettings s;
    s.SetInt("Cash", 10);
    s.SetString("Data", "unpaid");
    // Unwinding destroys the batch before the macro catches the exception, so by the checks below
    // the rollback has already happened.
    EXPECT_THROW(
        {
            SettingsBatch batch(s);
            s.SetInt("Cash", 7);
            s.DeleteKey("Data");
            throw std::runtime_error("the payment failed halfway");
        },
        std::runtime_error);
    // The two commits are those of the writes made before the batch; the rollback itself adds
    // none.
    EXPECT_EQ(s.Commits().size(), 2u);
    EXPECT_EQ(s.GetInt("Cash"), 10);
    EXPECT_EQ(s.GetString("Data"), "unpaid");
    EXPECT_FALSE(s.InBatch());
}

TEST(SettingsBatch, TheFileHoldsNoneOfABatchUntilItEndsThenAllOfIt) {
    TempFolder folder;
    LogCapture log;
    FileSettings s(folder.Path());
    s.SetString("Data", "week 1");
    // Taken after the first write, so it holds "week 1" and serves as the reference for the file
    // during the batch.
    const std::string before = ReadText(s.FilePath());
    {
        SettingsBatch batch(s);
        s.SetInt("Cash", 9);
        s.SetString("Data", "week 2");
        // Two writes have been made, yet the file is still the same byte for byte. A process
        // killed here would leave the state from before the batch.
        EXPECT_EQ(ReadText(s.FilePath()), before);
    }
    // Parsing and dumping again makes the comparison independent of the file's spacing. Data
    // stands first because it was set before Cash.
    EXPECT_EQ(DumpJson(ParseJson(ReadText(s.FilePath())).Value()), R"({"Data":"week 2","Cash":9})");
    // The batch's commit is the same crash-safe write: nothing is left beside the file.
    for (const auto& entry : fs::directory_iterator(folder.Path())) EXPECT_EQ(entry.path(), s.FilePath());
    EXPECT_TRUE(log.Entries().empty());
}

// ---- the file store ----

TEST(FileSettings, WritesAreDurableAtOnceAndReadByANewInstance) {
    TempFolder folder;
    LogCapture log;
    {
        FileSettings s(folder.Path());
        s.SetInt("Cash", 1650);
        s.SetString("AdCooldownTime", "2024-06-01 13:00:00");
        s.SetString("Number", "42");  // a text of digits stays a text
        // No object is flushed at destruction: the file is already complete after each call.
        FileSettings other(folder.Path());
        // The second instance is opened while the first is still alive, so these values cannot
        // come from a flush in its destructor.
        EXPECT_EQ(other.GetInt("Cash"), 1650);
        EXPECT_EQ(other.GetString("AdCooldownTime"), "2024-06-01 13:00:00");
        // The temporary and the backup exist just during a write. Once a setter has returned, both
        // must be gone, or the next load would have leftovers to deal with.
        EXPECT_FALSE(fs::exists(s.TempPath()));
        EXPECT_FALSE(fs::exists(s.BackupPath()));
    }
    // Reads the raw file rather than going through the store, to fix the format itself: ints are
    // bare numbers and texts are quoted, which is what keeps 42 and "42" apart after a reload.
    const Json file = ParseJson(ReadText(folder.Path() / "settings.json")).Value();
    EXPECT_EQ(DumpJson(file), R"({"Cash":1650,"AdCooldownTime":"2024-06-01 13:00:00","Number":"42"})");
    FileSettings again(folder.Path());
    // The digits are not converted after a reload either: the int read gives -1 and accounts for
    // the single warning expected below.
    EXPECT_EQ(again.GetInt("Number", -1), -1);
    EXPECT_EQ(again.GetString("Number"), "42");
    EXPECT_EQ(log.Problems(), (std::vector<std::string>{settings_texts::WrongKind("Number", true)}));
}

TEST(FileSettings, TheFolderIsCreatedAtTheFirstWrite) {
    TempFolder folder;
    // Two missing levels, so the first write has to create the parent as well as the folder
    // itself.
    const fs::path nested = folder.Path() / "a" / "b";
    FileSettings s(nested);
    EXPECT_FALSE(fs::exists(nested));  // reading creates nothing
    s.SetInt("Tutorial", 1);
    EXPECT_EQ(FileSettings(nested).GetInt("Tutorial"), 1);
}

// What a crash or a foreign hand can leave on disk, and what the next load must make of it.
TEST(FileSettings, LoadRecoversFromWhatAnInterruptedWriteLeaves) {
    // The newer content has 2 and the older one 1, so the number read back tells which file the
    // load used. The half-written text breaks off inside a key and cannot be parsed.
    const std::string committed = R"({"Cash": 2})";
    const std::string previous = R"({"Cash": 1})";
    const std::string halfWritten = R"({"Cash": 2, "Da)";
    // Each optional is the content of one file on disk; nullopt means that the file does not
    // exist.
    struct Case {
        const char* what;
        std::optional<std::string> main, backup, temp;
        int cash;  ///< value the store starts from
        bool mainMovedAside;
    };
    // A readable main file wins, even beside a backup. A broken or missing one gives way to the
    // backup. A temporary is not used even when its content is complete: the last case has 2 in
    // the temporary and still starts from 0, because that write was not committed.
    const Case cases[] = {
        {"clean", committed, std::nullopt, std::nullopt, 2, false},
        {"killed while writing the temporary", committed, committed, halfWritten, 2, false},
        {"killed after the rename", committed, previous, std::nullopt, 2, false},
        {"backup wins over a half-written file", halfWritten, previous, std::nullopt, 1, true},
        {"backup alone", std::nullopt, previous, std::nullopt, 1, false},
        {"only a temporary", std::nullopt, std::nullopt, committed, 0, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder folder;
        const fs::path main = folder.Path() / "settings.json";
        if (c.main) folder.Write("settings.json", *c.main);
        if (c.backup) folder.Write("settings.json.bak", *c.backup);
        if (c.temp) folder.Write("settings.json.tmp", *c.temp);
        LogCapture log;
        FileSettings s(folder.Path());
        EXPECT_EQ(s.GetInt("Cash", 0), c.cash);
        // Loading clears both leftovers by itself; no write has been made through this store yet.
        EXPECT_FALSE(fs::exists(s.TempPath()));
        EXPECT_FALSE(fs::exists(s.BackupPath()));
        if (c.mainMovedAside) {
            const fs::path aside = folder.Path() / "settings.json.corrupt-1";
            EXPECT_EQ(ReadText(aside), *c.main);
            // The reason comes from the parser at run time, so the test does not depend on the
            // parser's wording.
            const std::string reason = ParseJson(*c.main).Error().message;
            EXPECT_EQ(log.Problems(), (std::vector<std::string>{settings_texts::Unreadable(main, aside, reason)}));
        } else {
            // With nothing unreadable there is no warning, even where a backup had to stand in for
            // a missing file.
            EXPECT_TRUE(log.Problems().empty());
        }
        // Whatever was restored is now the file itself.
        if ((c.backup && !c.main) || c.mainMovedAside) {
            // Restoring is logged as information, not as a problem. It applies to two cases: the
            // half-written main file and the backup alone.
            EXPECT_EQ(log.Messages(LogLevel::Info),
                      (std::vector<std::string>{settings_texts::RestoredFromBackup(s.BackupPath())}));
            // The first load removed the backup, so a second load can find this value just in the
            // main file.
            EXPECT_EQ(FileSettings(folder.Path()).GetInt("Cash"), c.cash);
        }
    }
}

TEST(FileSettings, AnUnreadableFileIsMovedAsideOnceAndNeverOverwritten) {
    TempFolder folder;
    const fs::path main = folder.Path() / "settings.json";
    const fs::path first = folder.Path() / "settings.json.corrupt-1";
    const fs::path second = folder.Path() / "settings.json.corrupt-2";
    // Pairs the file's content with the reason the log must give for moving it aside.
    struct Case {
        const char* content;
        std::string reason;
    };
    // Two ways to be unreadable: text that does not parse, which includes an empty file, and valid
    // JSON whose top level is a list or a text instead of an object. Both end the same way but
    // with different reasons.
    const Case cases[] = {
        {"not json at all", ParseJson("not json at all").Error().message},
        {"[1, 2]", std::string(settings_texts::kNotAnObject)},
        {R"("Cash")", std::string(settings_texts::kNotAnObject)},
        {"", ParseJson("").Error().message},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.content);
        // A fresh folder for each case, so each one gets the number 1 for its moved file.
        TempFolder f;
        f.Write("settings.json", c.content);
        LogCapture log;
        FileSettings s(f.Path());
        const fs::path fmain = f.Path() / "settings.json";
        const fs::path aside = f.Path() / "settings.json.corrupt-1";
        EXPECT_EQ(log.Problems(), (std::vector<std::string>{settings_texts::Unreadable(fmain, aside, c.reason)}));
        EXPECT_TRUE(s.Keys().empty());
        EXPECT_EQ(ReadText(aside), c.content);
    }

    // A second broken file in the same folder takes the next free name; the first is left as it was.
    folder.Write("settings.json", "garbage one");
    {
        LogCapture log;
        FileSettings s(folder.Path());
        // Writes a new settings.json into the place the move has freed; the check of the first
        // copy below shows that this write did not touch it.
        s.SetInt("Cash", 5);
        EXPECT_EQ(log.Problems().size(), 1u);
    }
    EXPECT_EQ(ReadText(first), "garbage one");
    folder.Write("settings.json", "garbage two");
    {
        LogCapture log;
        FileSettings s(folder.Path());
        // The new garbage replaced the file that held Cash 5. The store starts empty and does not
        // fall back on anything from the earlier session.
        EXPECT_FALSE(s.Has("Cash"));
        s.SetInt("Cash", 6);
        // Number 1 is taken by the first broken file, so this one goes to number 2 instead of
        // replacing it.
        EXPECT_EQ(log.Problems(), (std::vector<std::string>{settings_texts::Unreadable(
                                      main, second, ParseJson("garbage two").Error().message)}));
    }
    EXPECT_EQ(ReadText(first), "garbage one");
    EXPECT_EQ(ReadText(second), "garbage two");
    EXPECT_EQ(FileSettings(folder.Path()).GetInt("Cash"), 6);
}

// One bad value beside premium cash and a saved run costs only its own key: the file is kept aside as it was read,
// then rewritten without the key, so the next start finds a clean file and makes no second copy.
TEST(FileSettings, ABadValueCostsOnlyItsOwnKey) {
    // A fragment without braces, joined with each case's bad entries further down. Data is a text
    // that itself contains JSON, so its escapes must survive both the load and the rewrite.
    const std::string good = R"("Cash": 1650, "Data": "{\"totalDays\": 9}")";
    struct Case {
        const char* what;
        std::string extra;  ///< the bad entries, written after the good ones
        std::vector<std::string> dropped;
    };
    // Valid JSON is not enough: a value must be a text or a whole number within 32 bits.
    // 3000000000 is above 2147483647 and -2147483649 is one below the minimum. Such values are
    // dropped, not clamped, and 1.5 is not rounded.
    const Case cases[] = {
        {"a flag", R"("Tutorial": true)", {"Tutorial"}},
        {"an object", R"("Extra": {})", {"Extra"}},
        {"a list", R"("Extra": [1, 2])", {"Extra"}},
        {"a fraction", R"("Volume": 1.5)", {"Volume"}},
        {"an int beyond 32 bits", R"("Big": 3000000000)", {"Big"}},
        {"below 32 bits", R"("Small": -2147483649)", {"Small"}},
        {"null", R"("Nothing": null)", {"Nothing"}},
        {"two of them", R"("Tutorial": false, "Extra": {"a": 1})", {"Tutorial", "Extra"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder f;
        const std::string content = "{" + good + ", " + c.extra + "}";
        f.Write("settings.json", content);
        const fs::path main = f.Path() / "settings.json";
        const fs::path aside = f.Path() / "settings.json.corrupt-1";
        LogCapture log;
        {
            FileSettings s(f.Path());
            EXPECT_EQ(s.GetInt("Cash"), 1650);
            EXPECT_EQ(s.GetString("Data"), R"({"totalDays": 9})");
            EXPECT_EQ(s.Keys(), (std::vector<std::string>{"Cash", "Data"}));
            std::vector<std::string> lines;
            // One warning for each dropped key, in the order of the file, so the case with two bad
            // entries expects two lines.
            for (const auto& key : c.dropped) lines.push_back(settings_texts::Dropped(main, key));
            EXPECT_EQ(log.Problems(), lines);
            // One copy however many keys were dropped, logged as information.
            EXPECT_EQ(log.Messages(LogLevel::Info), (std::vector<std::string>{settings_texts::KeptAside(main, aside)}));
            // The copy has the original text, spacing and bad entries included, so nothing that
            // was dropped is lost.
            EXPECT_EQ(ReadText(aside), content);
        }
        // Empties the capture, so the check below speaks for the second load alone. That load must
        // be silent, which it can be just because the first one rewrote the file without any
        // setter being called.
        log.Clear();
        FileSettings again(f.Path());
        EXPECT_EQ(again.GetInt("Cash"), 1650);
        EXPECT_EQ(again.Keys(), (std::vector<std::string>{"Cash", "Data"}));
        EXPECT_TRUE(log.Entries().empty());
        EXPECT_FALSE(fs::exists(f.Path() / "settings.json.corrupt-2"));
    }

    // The same holds for a backup that wins over a half-written file: each keeps its own copy.
    TempFolder f;
    // The main file breaks off inside its object and the backup has a bad entry, so one load needs
    // both recoveries.
    f.Write("settings.json", R"({"Cash": 16)");
    f.Write("settings.json.bak", R"({"Cash": 1650, "Extra": {}})");
    LogCapture log;
    FileSettings s(f.Path());
    const fs::path backup = s.BackupPath();
    EXPECT_EQ(s.GetInt("Cash"), 1650);
    EXPECT_EQ(log.Problems(),
              (std::vector<std::string>{settings_texts::Unreadable(s.FilePath(), f.Path() / "settings.json.corrupt-1",
                                                                   ParseJson(R"({"Cash": 16)").Error().message),
                                        settings_texts::Dropped(backup, "Extra")}));
    // The backup's copy is named after the backup, so its number 1 does not collide with the
    // number 1 of the main file.
    EXPECT_EQ(ReadText(f.Path() / "settings.json.bak.corrupt-1"), R"({"Cash": 1650, "Extra": {}})");
    EXPECT_EQ(FileSettings(f.Path()).Keys(), (std::vector<std::string>{"Cash"}));
}

// A value of the wrong kind is read as the default with a warning; before anything can overwrite it, the file is
// kept aside as it was read, once a session.
TEST(FileSettings, AValueOfTheWrongKindIsKeptAsideBeforeItCanBeOverwritten) {
    // Both values are of kinds the store accepts, so the load has nothing to report. They are
    // wrong just for callers that expect an int Cash and a text Data.
    const std::string content = R"({"Cash": "500", "Data": 7})";
    // The action runs after the load and before the two writes that all cases share; the warnings
    // are what the whole sequence must log.
    struct Case {
        const char* what;
        std::function<void(FileSettings&)> act;
        std::vector<std::string> warnings;
    };
    const Case cases[] = {
        {"cash read as an int",
         [](FileSettings& s) {
             // Read twice on purpose: each read warns, but the file is copied aside once.
             EXPECT_EQ(s.GetInt("Cash", 0), 0);
             EXPECT_EQ(s.GetInt("Cash", 0), 0);
         },
         {settings_texts::WrongKind("Cash", true), settings_texts::WrongKind("Cash", true)}},
        {"the run read as a text",
         [](FileSettings& s) { EXPECT_EQ(s.GetString("Data", "none"), "none"); },
         {settings_texts::WrongKind("Data", false)}},
        {"cash overwritten unread", [](FileSettings&) {}, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TempFolder f;
        f.Write("settings.json", content);
        const fs::path aside = f.Path() / "settings.json.corrupt-1";
        LogCapture log;
        FileSettings s(f.Path());
        EXPECT_TRUE(log.Entries().empty());  // nothing is wrong until a value is used as the other kind
        c.act(s);
        // Replaces a text by an int, and the next line an int by a text. In the last case nothing
        // was read before, so this change of kind alone must bring about the copy, without a
        // warning.
        s.SetInt("Cash", 10);
        s.SetString("Data", "{}");
        EXPECT_EQ(log.Problems(), c.warnings);
        EXPECT_EQ(log.Messages(LogLevel::Info),
                  (std::vector<std::string>{settings_texts::KeptAside(s.FilePath(), aside)}));
        // The copy equals the content as loaded, so it was made before the first setter rewrote
        // the file.
        EXPECT_EQ(ReadText(aside), content);
        EXPECT_FALSE(fs::exists(f.Path() / "settings.json.corrupt-2"));
        EXPECT_EQ(FileSettings(f.Path()).GetInt("Cash"), 10);
    }
}

TEST(FileSettings, AFailedWriteIsLoggedAndKeepsTheValueInMemory) {
    TempFolder folder;
    // A regular file stands where the folder is needed, so the folder cannot be created and the
    // write must fail.
    folder.Write("occupied", "a file where the settings folder should be");
    LogCapture log;
    FileSettings s(folder.Path() / "occupied");
    // Opening the store on such a path is no error; the trouble is reported at the first write.
    EXPECT_TRUE(log.Problems().empty());
    s.SetInt("Cash", 3);
    EXPECT_EQ(s.GetInt("Cash"), 3);
    ASSERT_EQ(log.Problems().size(), 1u);
    // The message built with an empty reason serves as the expected beginning, since the rest
    // depends on the system's error text.
    EXPECT_TRUE(log.Problems()[0].starts_with(settings_texts::WriteFailed(s.FilePath(), ""))) << log.Problems()[0];
    EXPECT_EQ(ReadText(folder.Path() / "occupied"), "a file where the settings folder should be");
}

// A folder in the file's place is as unreadable as garbage: it is moved aside like any broken file.
TEST(FileSettings, AFolderInTheFilesPlaceIsMovedAside) {
    TempFolder folder;
    // The folder is not empty, so it cannot simply be removed or replaced by a file; the last
    // check shows that its content moved along with it.
    fs::create_directories(folder.Path() / "settings.json" / "inside");
    LogCapture log;
    FileSettings s(folder.Path());
    EXPECT_EQ(log.Problems().size(), 1u);
    s.SetInt("Cash", 3);
    EXPECT_EQ(FileSettings(folder.Path()).GetInt("Cash"), 3);
    EXPECT_TRUE(fs::exists(folder.Path() / "settings.json.corrupt-1" / "inside"));
}

// ---- the data folder ----

class DataFolderTest : public ::testing::Test {
protected:
    // Remembers an unset variable as nullopt, so TearDown can unset it again instead of leaving it
    // set but empty.
    void SetUp() override {
        for (const char* name : {"FARM_DATA_DIR", "XDG_DATA_HOME", "HOME"}) {
            const char* v = std::getenv(name);
            saved_.emplace_back(name, v ? std::optional<std::string>(v) : std::nullopt);
        }
    }
    void TearDown() override {
        for (auto& [name, value] : saved_) {
            if (value)
                ::setenv(name.c_str(), value->c_str(), 1);
            else
                ::unsetenv(name.c_str());
        }
        // The override belongs to the process, not to the fixture, so it is cleared with an empty
        // path to keep it from reaching later tests.
        SetDataFolderOverride({});
    }
    // Null unsets the variable, while an empty path sets it to an empty text. The cases below need
    // that difference.
    static void Set(const char* name, const std::optional<fs::path>& value) {
        if (value)
            ::setenv(name, value->c_str(), 1);
        else
            ::unsetenv(name);
    }
    std::vector<std::pair<std::string, std::optional<std::string>>> saved_;
};

TEST_F(DataFolderTest, OptionThenEnvironmentThenXdgThenHome) {
    TempFolder root;
    const fs::path opt = root.Path() / "opt", env = root.Path() / "env", xdg = root.Path() / "xdg",
                   home = root.Path() / "home";
    struct Case {
        const char* what;
        std::optional<fs::path> option, farm, xdgHome;
        fs::path expected;
    };
    // Each case takes away the source that won before it. The option and FARM_DATA_DIR are used as
    // they are, whereas XDG_DATA_HOME gets "farm" and HOME gets ".local/share/farm" appended.
    // Empty or relative values count as not given.
    const Case cases[] = {
        {"option first", opt, env, xdg, opt},
        {"then the variable", std::nullopt, env, xdg, env},
        {"then XDG", std::nullopt, std::nullopt, xdg, xdg / "farm"},
        {"empty variable ignored", std::nullopt, fs::path(""), xdg, xdg / "farm"},
        {"relative XDG ignored", std::nullopt, std::nullopt, fs::path("rel"), home / ".local/share/farm"},
        {"then home", std::nullopt, std::nullopt, std::nullopt, home / ".local/share/farm"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // Called in each case, with an empty path where there is no option, so the first case's
        // override does not carry over.
        SetDataFolderOverride(c.option.value_or(fs::path()));
        Set("FARM_DATA_DIR", c.farm);
        Set("XDG_DATA_HOME", c.xdgHome);
        // HOME points into the temporary root in each case, so falling back to it does not create
        // folders in the real home.
        Set("HOME", home);
        const fs::path got = DataFolder();
        EXPECT_EQ(got, c.expected);
        // None of the four folders was made by the test, so DataFolder must have created the one
        // it returned.
        EXPECT_TRUE(fs::is_directory(got));
    }
}

}  // namespace
}  // namespace engine

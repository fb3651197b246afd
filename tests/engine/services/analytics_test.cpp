// The analytics stand-ins: one valid JSON line per event in a file per service, and the in-memory recorders.
#include <nlohmann/json.hpp>

#include "engine/services/local_analytics.h"
#include "engine/services/service_texts.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using nlohmann::ordered_json;
using services_test::ReadLines;
using services_test::ServicesTest;

// Checks what the analytics services write and what their recorders keep. In the file tests,
// events go through the registry's services, and Parsed reads the resulting file back as JSON, so
// the assertions cover the stored bytes, not objects in memory. Events and progression write to
// separate files in the fixture's folder, and refusals or write errors are read from the engine
// log through Problems. Start-up is the asynchronous part: Initialise hands back a task that
// completes when the harness steps a frame. The recording tests replace both services with
// versions that share one journal, so the order of calls across the two can be compared.
class AnalyticsFilesTest : public ServicesTest {
protected:
    // A missing file gives an empty vector, because ReadLines then reads nothing, so tests check
    // the size before indexing. ordered_json keeps the keys in file order; plain nlohmann::json
    // would sort them and hide an ordering mistake. A malformed line is printed by the EXPECT
    // first, then parse throws and ends the test.
    std::vector<ordered_json> Parsed(std::string_view file) {
        std::vector<ordered_json> out;
        for (const auto& line : ReadLines(folder / file)) {
            EXPECT_TRUE(ordered_json::accept(line)) << line;
            out.push_back(ordered_json::parse(line));
        }
        return out;
    }
};

TEST_F(AnalyticsFilesTest, EachEventIsOneLineWithItsExactNameAndParametersInOrder) {
    auto& events = Services::Events();
    events.RecordEvent(AnalyticsEvent{"DayEnd", {}}.Add("totalDay", 2).Add("totalCoin", 150));
    events.Flush();
    // The line is on disk at once, before any flush or frame.
    EXPECT_EQ(ReadLines(folder / texts::kEventsFile).size(), 1u);
    // The quotes in the name must be escaped for the line to stay valid JSON. 0.5 is exact in
    // binary, so it prints as 0.5 with no rounding digits.
    events.RecordEvent(
        AnalyticsEvent{"ItemUsage", {}}.Add("totalDay", 5).Add("itemName", "Hoe \"Mk 2\"").Add("ratio", 0.5f));
    // An event without parameters still carries the key, with an empty object as its value.
    events.RecordEvent(AnalyticsEvent{"RefreshShop", {}});

    const auto lines = Parsed(texts::kEventsFile);
    // Stops the test here on a wrong count, since the indexing below would run past the end.
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_EQ(lines[0].dump(), R"({"event":"DayEnd","parameters":{"totalDay":2,"totalCoin":150}})");
    EXPECT_EQ(lines[1].dump(),
              R"({"event":"ItemUsage","parameters":{"totalDay":5,"itemName":"Hoe \"Mk 2\"","ratio":0.5}})");
    EXPECT_EQ(lines[2].dump(), R"({"event":"RefreshShop","parameters":{}})");
    // Key order is what the game added, not alphabetical.
    std::vector<std::string> keys;
    for (const auto& [key, value] : lines[0]["parameters"].items()) keys.push_back(key);
    EXPECT_EQ(keys, (std::vector<std::string>{"totalDay", "totalCoin"}));
    EXPECT_FALSE(std::filesystem::exists(folder / texts::kDesignFile)) << "each service has its own file";
}

TEST_F(AnalyticsFilesTest, DesignAndProgressionEventsGoToTheirOwnFile) {
    auto& progression = Services::Progression();
    progression.Initialise();
    progression.AddDesignEvent("ItemUsage:TotalDay_5:Hoe", 2.0f);
    // With no value given, the "value" key is left out entirely, not written as zero.
    progression.AddDesignEvent("Opened");
    progression.AddProgressionEvent(ProgressionStatus::Complete, "DayEnd", "2", "150");
    // An empty text ends the list: "Ravo", "3", "" becomes ["Ravo","3"]. The score is separate and
    // is still written.
    progression.AddProgressionEvent(ProgressionStatus::Start, "Ravo", "3", "", 4);
    // The second text is empty, so the third is dropped too and the list is just ["Ravo"]; closing
    // the gap would shift a text to another level.
    progression.AddProgressionEvent(ProgressionStatus::Fail, "Ravo", "", "ignored after a gap", 4);

    const auto lines = Parsed(texts::kDesignFile);
    ASSERT_EQ(lines.size(), 5u);
    // The value stays a floating-point number, so 2.0f is written as 2.0, not 2.
    EXPECT_EQ(lines[0].dump(), R"({"type":"design","eventId":"ItemUsage:TotalDay_5:Hoe","value":2.0})");
    EXPECT_EQ(lines[1].dump(), R"({"type":"design","eventId":"Opened"})");
    EXPECT_EQ(lines[2].dump(), R"({"type":"progression","status":"Complete","progression":["DayEnd","2","150"]})");
    EXPECT_EQ(lines[3].dump(), R"({"type":"progression","status":"Start","progression":["Ravo","3"],"score":4})");
    EXPECT_EQ(lines[4].dump(), R"({"type":"progression","status":"Fail","progression":["Ravo"],"score":4})");
    EXPECT_TRUE(Problems().empty());
}

TEST_F(AnalyticsFilesTest, EventsWithoutAnIdOrFirstTextAreRefusedWithAWarning) {
    auto& progression = Services::Progression();
    progression.AddDesignEvent("", 1.0f);
    progression.AddProgressionEvent(ProgressionStatus::Start, "", "2");
    // One warning per refused call, in call order.
    EXPECT_EQ(Problems(), (std::vector<std::string>{std::string(texts::kDesignNeedsId),
                                                    std::string(texts::kProgressionNeedsText)}));
    // A refused event must not even create the file.
    EXPECT_FALSE(std::filesystem::exists(folder / texts::kDesignFile));
}

TEST_F(AnalyticsFilesTest, InitialiseIsOneTaskCompletedOnTheNextFrame) {
    auto& events = *services.EventsAs<FileEventAnalytics>();
    auto task = events.Initialise();
    EXPECT_FALSE(task->IsCompleted());
    EXPECT_EQ(events.Initialise(), task) << "a second start is the same task";
    h.Step();
    EXPECT_TRUE(task->IsCompleted());
    EXPECT_FALSE(task->IsFaulted());
    // Both Initialise calls are counted although they share one task.
    EXPECT_EQ(events.Start().Calls(), 2);
}

TEST_F(AnalyticsFilesTest, AnUnwritableFolderLogsOneErrorAndDropsTheLines) {
    std::filesystem::create_directories(folder);
    // A regular file stands where the folder should be, so nothing can be created beneath it
    // whatever the user's permissions. The temporary stream closes at the end of the statement,
    // before the service is built.
    std::ofstream(folder / "blocker") << "a file where a folder should be";
    FileEventAnalytics events(services.Completions(), folder / "blocker");
    events.RecordEvent(AnalyticsEvent{"DayEnd", {}});
    // The second failed write must add no further error, so two events give one problem.
    events.RecordEvent(AnalyticsEvent{"DayEnd", {}});
    EXPECT_EQ(
        Problems(),
        (std::vector<std::string>{texts::AnalyticsFileUnwritable((folder / "blocker" / texts::kEventsFile).string())}));
}

TEST(AnalyticsValues, InvalidTextIsReplacedNotThrown) {
    // The byte 0xff cannot occur in UTF-8, and nlohmann's dump throws on it by default. ToLine has
    // to substitute it, so that one bad name cannot throw into game code.
    const auto line = ToLine(ToJson(AnalyticsEvent{"Bad", {}}.Add("name", std::string("\xff"))));
    EXPECT_TRUE(nlohmann::json::accept(line)) << line;
}

class RecordingAnalyticsTest : public ServicesTest {
protected:
    // Declared before the two references because members initialise in order and both recorders
    // are built from this pointer.
    std::shared_ptr<AnalyticsJournal> journal = std::make_shared<AnalyticsJournal>();
    // The registry takes ownership; the typed reference gives the tests access to the recorder's
    // own queries and script.
    RecordingEventAnalytics& events =
        services.InstallEvents(std::make_unique<RecordingEventAnalytics>(services.Completions(), journal));
    RecordingProgressionAnalytics& progression =
        services.InstallProgression(std::make_unique<RecordingProgressionAnalytics>(journal));
};

TEST_F(RecordingAnalyticsTest, KeepsEveryCallOfBothServicesInOneOrder) {
    progression.Initialise();
    auto task = events.Initialise();
    h.Step();
    ASSERT_TRUE(task->IsCompleted());
    events.StartDataCollection();
    // The empty third text is dropped from the recorded list as it is in the file version, while
    // score 8 stays.
    progression.AddProgressionEvent(ProgressionStatus::Complete, "GameFinished", "Lose", "", 8);
    events.RecordEvent(AnalyticsEvent{"GameFinished", {}}.Add("finishedStatus", "Lose").Add("totalDay", 8));
    events.Flush();

    EXPECT_EQ(
        *journal,
        (AnalyticsJournal{
            "progression.Initialise",
            "events.Initialise",
            "events.StartDataCollection",
            R"(progression.Progression {"type":"progression","status":"Complete","progression":["GameFinished","Lose"],"score":8})",
            R"(events.Record {"event":"GameFinished","parameters":{"finishedStatus":"Lose","totalDay":8}})",
            "events.Flush",
        }));
    ASSERT_EQ(events.Events().size(), 1u);
    EXPECT_EQ(events.Events()[0].parameters[0], (AnalyticsParameter{"finishedStatus", std::string("Lose")}));
    EXPECT_EQ(events.Events()[0].parameters[1], (AnalyticsParameter{"totalDay", 8}));
    EXPECT_EQ(events.Flushes(), 1);
    // The one event was recorded before Flush, so none is left waiting.
    EXPECT_EQ(events.Unflushed(), 0);
    EXPECT_TRUE(events.Collecting());
    ASSERT_EQ(progression.ProgressionEvents().size(), 1u);
    EXPECT_EQ(progression.ProgressionEvents()[0].score, 8);
}

TEST_F(RecordingAnalyticsTest, AFaultedStartIsReportedThroughTheTask) {
    // The outcome is queued before the call that is to meet it.
    events.Start().script.Push(ServiceResult::Fail("no network"));
    auto task = events.Initialise();
    h.Step();
    EXPECT_TRUE(task->IsCompleted());
    // A failed start is both completed and faulted, so waiting for completion alone does not tell
    // success from failure.
    EXPECT_TRUE(task->IsFaulted());
    EXPECT_EQ(task->Message(), "no network");
    EXPECT_FALSE(events.Collecting());
}

}  // namespace

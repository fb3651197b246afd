// The local share sheet: files written at the request under a timestamped name, completion on the next frame.
#include <optional>

#include "engine/services/local_share.h"
#include "engine/services/service_texts.h"
#include "service_fixture.h"

namespace {

using namespace engine::services;
using services_test::ReadAll;
using services_test::ServicesTest;

// Checks the local share sheet against real files. The fixture installs a sheet with a fixed
// clock, so file names can be predicted and repeated shares collide on purpose. Share writes the
// picture and text during the call, while the result reaches the callback on the next frame.
// Scripted failures and a missing screenshot must leave no new files.
const std::vector<std::uint8_t> kPng{0x89, 'P', 'N', 'G', 0x0d, 0x0a, 0x1a, 0x0a, 0x00, 0x01};

class ShareTest : public ServicesTest {
protected:
    // 2024-03-05 10:15:30.042 local time, fixed so the names are known.
    static std::chrono::system_clock::time_point FixedNow() {
        std::tm t{};
        // tm_year counts from 1900 and tm_mon from zero, so 2 means March.
        t.tm_year = 2024 - 1900;
        t.tm_mon = 2;
        t.tm_mday = 5;
        t.tm_hour = 10;
        t.tm_min = 15;
        t.tm_sec = 30;
        // A negative value lets mktime work out whether daylight saving applies, so the local hour
        // stays 10 in any time zone.
        t.tm_isdst = -1;
        // time_t is used for whole seconds, so the milliseconds are added afterwards; 42 becomes
        // the padded "-042" in the names.
        return std::chrono::system_clock::from_time_t(std::mktime(&t)) + std::chrono::milliseconds(42);
    }
    // The "shares" subfolder keeps the sheet's output apart from files the tests create
    // themselves, so its absence proves that nothing was written.
    ShareTest()
        : sheet(services.InstallShare(
              std::make_unique<LocalShareSheet>(services.Completions(), folder / "shares", &FixedNow))) {}
    // The callback refers to a local here, so the request has to complete within the one step
    // below.
    std::optional<ShareResult> ShareAndDrain(ShareRequest request, engine::Handle<engine::Object> target = {}) {
        std::optional<ShareResult> got;
        sheet.Share(
            std::move(request), [&got](const ShareResult& r) { got = r; }, target);
        EXPECT_FALSE(got) << "never inside Share";
        h.Step();
        return got;
    }
    LocalShareSheet& sheet;
};

TEST_F(ShareTest, WritesThePngAndTheTextUnderATimestampedNameAndCompletes) {
    auto got = ShareAndDrain({"Statistic within 3 Days", kPng, {}, "Share via..."});
    ASSERT_TRUE(got);
    EXPECT_EQ(got->status, ShareStatus::Shared);
    const auto base = folder / "shares" / "share-20240305-101530-042";
    // The picture comes first and the text second; other tests rely on files[0] being the picture.
    EXPECT_EQ(got->files, (std::vector<std::filesystem::path>{base.string() + ".png", base.string() + ".txt"}));
    // The string is built from a range because the data contains a zero byte, where a C string
    // would end.
    EXPECT_EQ(ReadAll(base.string() + ".png"), std::string(kPng.begin(), kPng.end()));
    EXPECT_EQ(ReadAll(base.string() + ".txt"), "Statistic within 3 Days");
    EXPECT_EQ(sheet.LastChooserTitle(), "Share via...");

    // The same instant again must not overwrite the first share.
    auto again = ShareAndDrain({"second", kPng, {}, "Share via..."});
    ASSERT_EQ(again->files.size(), 2u);
    // The clock has not moved, so the base name is taken and the second share gets "-2"; the third
    // below gets "-3".
    EXPECT_EQ(again->files[0], base.string() + "-2.png");
    EXPECT_EQ(ReadAll(base.string() + ".txt"), "Statistic within 3 Days");

    // A picture shared without a text leaves the picture alone, no empty text file beside it.
    auto alone = ShareAndDrain({"", kPng, {}, "Share via..."});
    EXPECT_EQ(alone->files, (std::vector<std::filesystem::path>{base.string() + "-3.png"}));
    EXPECT_FALSE(std::filesystem::exists(base.string() + "-3.txt"));
}

TEST_F(ShareTest, AScreenshotFileIsCopiedAndAMissingOneFails) {
    // The fixture only picks the folder's path, so it must be created before a file can be put in
    // it.
    std::filesystem::create_directories(folder);
    const auto shot = folder / "screen.png";
    // The temporary stream closes at the end of the statement, so the bytes are on disk before the
    // share reads them.
    std::ofstream(shot, std::ios::binary).write(reinterpret_cast<const char*>(kPng.data()), kPng.size());
    auto got = ShareAndDrain({"text", {}, shot, "Share via..."});
    ASSERT_EQ(got->status, ShareStatus::Shared);
    EXPECT_EQ(ReadAll(got->files[0]), std::string(kPng.begin(), kPng.end()));

    auto missing = ShareAndDrain({"text", {}, folder / "nope.png", "Share via..."});
    EXPECT_EQ(missing->status, ShareStatus::Failed);
    EXPECT_EQ(missing->message, texts::ScreenshotMissing((folder / "nope.png").string()));
    // The two entries are the first share's .png and .txt. The failed request had a text as well,
    // yet it must not be written alone.
    EXPECT_EQ(std::distance(std::filesystem::directory_iterator(folder / "shares"), {}), 2) << "nothing new written";
}

TEST_F(ShareTest, FailureAndCancellationWriteNothing) {
    // Both outcomes are queued up front, and the requests take them in this order.
    sheet.script.Push({ShareStatus::Failed, ""});
    sheet.script.Push({ShareStatus::Cancelled, ""});
    auto failed = ShareAndDrain({"text", kPng, {}, "Share via..."});
    auto cancelled = ShareAndDrain({"text", kPng, {}, "Share via..."});
    EXPECT_EQ(failed->status, ShareStatus::Failed);
    // The scripted message was empty, so the standard text is filled in.
    EXPECT_EQ(failed->message, texts::kShareFailed);
    EXPECT_EQ(cancelled->status, ShareStatus::Cancelled);
    EXPECT_EQ(cancelled->message, texts::kShareCancelled);
    EXPECT_FALSE(std::filesystem::exists(folder / "shares"));
    // Requests counts what was asked for, including shares that failed or were cancelled.
    EXPECT_EQ(sheet.Requests(), 2);
}

TEST_F(ShareTest, AShareScreenClosedBeforeTheCompletionHearsNothing) {
    auto* screen = MakeTarget("ShareScreen");
    int calls = 0;
    sheet.Share(
        {"text", kPng, {}, "Share via..."}, [&](const ShareResult&) { ++calls; },
        engine::Handle<engine::Object>(screen));
    DestroyNow(screen);
    // One more frame, to catch a callback that arrives late.
    h.Step();
    EXPECT_EQ(calls, 0);
    // Losing the target silences only the callback; the file was already written inside Share.
    EXPECT_TRUE(std::filesystem::exists(folder / "shares" / "share-20240305-101530-042.png"))
        << "the screenshot was taken when asked";
}

}  // namespace

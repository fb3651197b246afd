// A writer process killed at random points must always leave the last or the previous committed values, and a
// batch of writes whole or not at all.
#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <chrono>
#include <optional>
#include <random>
#include <string>
#include <thread>

#include <gtest/gtest.h>
#include <sys/wait.h>

#include "engine/log.h"
#include "engine/settings/stored_settings.h"
#include "support/temp_folder.h"

namespace engine {
namespace {

namespace fs = std::filesystem;

// Large enough that writing it takes a while, so kills land inside the write as well as between writes.
std::string Payload(int n) {
    if (n <= 0) return {};
    return std::to_string(n) + ":" + std::string(16000, static_cast<char>('a' + n % 26));
}

bool WriteFull(int fd, const void* data, std::size_t size) {
    const char* p = static_cast<const char*>(data);
    while (size > 0) {
        ssize_t n = ::write(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

bool ReadFull(int fd, void* data, std::size_t size) {
    char* p = static_cast<char*>(data);
    while (size > 0) {
        ssize_t n = ::read(fd, p, size);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0) return false;
        p += n;
        size -= static_cast<std::size_t>(n);
    }
    return true;
}

// The child: counts up from what it finds, two writes per step (two commits, or one batch), and reports each
// finished step.
[[noreturn]] void RunWriter(const fs::path& folder, int report, bool batched) {
    FileSettings store(folder);
    int n = store.GetInt("counter", 0);
    // Finish the step a kill interrupted, so the payload is never more than one step behind.
    if (store.GetString("payload") != Payload(n)) store.SetString("payload", Payload(n));
    const char ready = 'r';
    WriteFull(report, &ready, 1);
    for (;;) {
        ++n;
        {
            std::optional<SettingsBatch> batch;
            if (batched) batch.emplace(store);
            store.SetInt("counter", n);
            store.SetString("payload", Payload(n));
        }
        WriteFull(report, &n, sizeof n);
    }
}

class FileSettingsCrash : public ::testing::TestWithParam<bool> {};

TEST_P(FileSettingsCrash, AKilledWriterLeavesTheLastOrThePreviousCommit) {
    const bool batched = GetParam();
    testing_support::TempFolder folder;
    std::mt19937 rng(20240601u);
    std::uniform_int_distribution<int> delayMicros(0, 5000);
    constexpr int kRounds = 220;
    const auto started = std::chrono::steady_clock::now();

    int onDisk = 0;          // the counter the last reload saw
    int midWriteRounds = 0;  // rounds whose kill left a backup or temporary behind
    int splitRounds = 0;     // rounds whose kill fell between a step's two commits
    for (int round = 0; round < kRounds; ++round) {
        int pipeFds[2];
        ASSERT_EQ(::pipe(pipeFds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(pipeFds[0]);
            RunWriter(folder.Path(), pipeFds[1], batched);
        }
        ::close(pipeFds[1]);
        char ready = 0;
        ASSERT_TRUE(ReadFull(pipeFds[0], &ready, 1)) << "writer died before starting, round " << round;
        std::this_thread::sleep_for(std::chrono::microseconds(delayMicros(rng)));
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended on its own, round " << round;

        int reported = onDisk;
        for (int n = 0; ReadFull(pipeFds[0], &n, sizeof n);) reported = n;
        ::close(pipeFds[0]);

        const fs::path file = folder.Path() / "settings.json";
        if (fs::exists(fs::path(file.string() + ".bak")) || fs::exists(fs::path(file.string() + ".tmp")))
            ++midWriteRounds;

        LogCapture log;
        FileSettings reload(folder.Path());
        ASSERT_TRUE(log.Problems().empty()) << log.Problems()[0] << ", round " << round;
        const int counter = reload.GetInt("counter", 0);
        // The step in flight may have committed its counter without reporting it.
        ASSERT_TRUE(counter == reported || counter == reported + 1)
            << "counter " << counter << " after reported " << reported << ", round " << round;
        // Each commit is whole: the payload is the one of this step or, killed between two commits, the one before;
        // a batch is never split.
        const std::string payload = reload.GetString("payload");
        ASSERT_TRUE(payload == Payload(counter) || (!batched && payload == Payload(counter - 1)))
            << "payload of " << payload.substr(0, payload.find(':')) << " with counter " << counter << ", round "
            << round << ", keys " << reload.Keys().size();
        if (payload != Payload(counter)) ++splitRounds;
        ASSERT_GE(counter, onDisk);
        onDisk = counter;
    }

    for (const auto& entry : fs::directory_iterator(folder.Path()))
        EXPECT_EQ(entry.path().filename(), "settings.json") << "left behind: " << entry.path();
    EXPECT_GT(onDisk, kRounds / 10);  // the writer really got on
    EXPECT_GT(midWriteRounds, 0);     // and was really caught inside its writes
    const auto seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    RecordProperty("seconds", std::to_string(seconds));
    RecordProperty("commits", onDisk);
    RecordProperty("midWriteRounds", midWriteRounds);
    RecordProperty("splitRounds", splitRounds);
    EXPECT_LT(seconds, 60.0);
}

INSTANTIATE_TEST_SUITE_P(Writes, FileSettingsCrash, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "Batched" : "OneByOne"; });

}  // namespace
}  // namespace engine

// A headless engine with a services registry writing into a fresh temporary folder.
#pragma once
#include <unistd.h>

#include <atomic>
#include <filesystem>
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "engine/services/services.h"
#include "support/harness.h"

namespace services_test {

inline std::filesystem::path FreshFolder() {
    static std::atomic<int> counter{0};
    const auto* info = ::testing::UnitTest::GetInstance()->current_test_info();
    std::string name =
        std::string(info ? info->name() : "t") + "-" + std::to_string(::getpid()) + "-" + std::to_string(counter++);
    for (auto& c : name)
        if (c == '/') c = '_';
    auto folder = std::filesystem::temp_directory_path() / "farm-services-tests" / name;
    std::filesystem::remove_all(folder);
    return folder;
}

inline std::vector<std::string> ReadLines(const std::filesystem::path& path) {
    std::ifstream in(path);
    std::vector<std::string> lines;
    for (std::string line; std::getline(in, line);) lines.push_back(line);
    return lines;
}

inline std::string ReadAll(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::ostringstream out;
    out << in.rdbuf();
    return out.str();
}

class ServicesTest : public ::testing::Test {
protected:
    ~ServicesTest() override {
        std::error_code ec;
        std::filesystem::remove_all(folder, ec);
    }
    /// A scene object whose handle can serve as a completion's target.
    engine::SceneObject* MakeTarget(const char* name = "Target") { return h.engine.CreateObject(name); }
    /// Destroys the object and ends the frame, so its handles read empty.
    void DestroyNow(engine::SceneObject* object) {
        h.engine.Destroy(object);
        h.Step();
    }
    [[nodiscard]] std::vector<std::string> Problems() const { return h.log.Problems(); }

    std::filesystem::path folder = FreshFolder();
    testing_support::Harness h;
    engine::services::Services services{h.engine, folder};
};

}  // namespace services_test

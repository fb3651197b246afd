// A settings store that keeps every content it commits, in order: each is what the file would hold if the
// program were killed right after that commit.
#pragma once
#include <vector>

#include "engine/json/json.h"
#include "engine/settings/stored_settings.h"

namespace testing_support {

class RecordingSettings final : public engine::StoredSettings {
public:
    [[nodiscard]] const std::vector<engine::Json>& Commits() const { return commits_; }

protected:
    void Commit(const engine::Json& values) override { commits_.push_back(values); }

private:
    std::vector<engine::Json> commits_;
};

}  // namespace testing_support

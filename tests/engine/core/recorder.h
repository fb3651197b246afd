// A component that writes every lifecycle call it gets into a shared journal.
#pragma once
#include <string>
#include <vector>

#include "engine/core/engine.h"

namespace testing_support {

using Journal = std::vector<std::string>;

// Each overridden lifecycle call appends one "tag.Call" entry to a journal held by reference, so
// recorders sharing a journal also show their order relative to each other. The journal must
// outlive the component, because OnDisable and OnDestroy still write to it during teardown.
class Recorder : public engine::Component {
public:
    Recorder(Journal& journal, std::string tag) : journal_(journal), tag_(std::move(tag)) {}
    std::function<void()> onUpdate;

protected:
    void Awake() override { Note("Awake"); }
    void OnEnable() override { Note("OnEnable"); }
    void Start() override { Note("Start"); }
    void Update() override {
        Note("Update");
        // The hook may be left empty, and calling an empty std::function would throw. It runs
        // after the entry is written, so whatever it records comes after "Update".
        if (onUpdate) onUpdate();
    }
    void OnDisable() override { Note("OnDisable"); }
    void OnDestroy() override { Note("OnDestroy"); }

private:
    void Note(const char* what) { journal_.push_back(tag_ + "." + what); }
    Journal& journal_;
    std::string tag_;
};

}  // namespace testing_support

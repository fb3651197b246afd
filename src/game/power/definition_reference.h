// Item definitions as constant arguments of authored calls: a reference object the call's argument can hold.
#pragma once
#include <string>

#include "engine/core/object.h"

namespace Torvane::Kaddo {
class InventoryItem;
}

namespace game {

/// Names one item definition. Authored call arguments hold engine objects, and item definitions are plain shared
/// data, so a call that passes an item holds one of these; whoever builds the calls owns the references.
class DefinitionReference final : public engine::Object {
public:
    explicit DefinitionReference(Torvane::Kaddo::InventoryItem* item);

    [[nodiscard]] Torvane::Kaddo::InventoryItem* Item() const { return item_; }
    [[nodiscard]] const std::string& GetName() const override { return name_; }

private:
    Torvane::Kaddo::InventoryItem* item_;
    std::string name_;
};

}  // namespace game

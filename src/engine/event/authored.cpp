// Authored calls and the binding registry.
#include "engine/event/authored.h"

#include "engine/core/guarded.h"
#include "engine/log.h"
#include "engine/texts.h"

namespace engine {

// Lets operations be chosen by text. A type, an operation and an argument kind form a key in the
// registry; MakeCall looks it up and wraps the bound code in an AuthoredCall, which later runs it
// on its target with the stored argument. The names returned here are part of those keys, so
// registration and lookup must both go through them.
const char* ArgKindName(ArgKind kind) {
    switch (kind) {
        case ArgKind::None: return "none";
        case ArgKind::Bool: return "bool";
        case ArgKind::Int: return "int";
        case ArgKind::Float: return "float";
        case ArgKind::String: return "string";
        case ArgKind::Object: return "object";
    }
    return "?";
}

ArgKind KindOf(const Argument& arg) {
    // The cases follow the order of alternatives in the Argument variant and must change along
    // with it.
    switch (arg.index()) {
        case 0: return ArgKind::None;
        case 1: return ArgKind::Bool;
        case 2: return ArgKind::Int;
        case 3: return ArgKind::Float;
        case 4: return ArgKind::String;
        default: return ArgKind::Object;
    }
}

void AuthoredCall::Invoke() const {
    Object* target = target_.Get();
    // A default-built call has neither target nor invoker, so it does nothing.
    if (!target || !invoker_) return;
    Guarded("authored call", target, [&] { invoker_(*target, arg_); });
}

BindingRegistry& BindingRegistry::Global() {
    static BindingRegistry registry;
    return registry;
}

std::string BindingRegistry::Key(const std::string& type, const std::string& op, ArgKind kind) {
    return type + "." + op + "(" + ArgKindName(kind) + ")";
}

void BindingRegistry::Add(const std::string& type, const std::string& op, ArgKind kind, Invoker invoke,
                          std::function<Object*(Object&)> cast) {
    auto key = Key(type, op, kind);
    // Registering the same key again replaces the earlier binding.
    bindings_[key] = Binding{key, std::move(cast), std::move(invoke)};
}

const BindingRegistry::Binding* BindingRegistry::Find(const std::string& type, const std::string& op,
                                                      ArgKind kind) const {
    auto it = bindings_.find(Key(type, op, kind));
    return it == bindings_.end() ? nullptr : &it->second;
}

bool BindingRegistry::Has(const std::string& type, const std::string& op) const {
    // The opening bracket ends the name, so asking for "Open" does not match "OpenAll(". Keys are
    // ordered, so lower_bound lands on the first overload if there is one.
    auto prefix = type + "." + op + "(";
    auto it = bindings_.lower_bound(prefix);
    return it != bindings_.end() && it->first.compare(0, prefix.size(), prefix) == 0;
}

bool BindingRegistry::MakeCall(Handle<Object> target, const std::string& type, const std::string& op, Argument arg,
                               AuthoredCall& out) const {
    // The kind must match exactly: an int argument does not find an operation registered for
    // float.
    const Binding* b = Find(type, op, KindOf(arg));
    if (!b) {
        Log::Error(texts::UnknownBinding(Key(type, op, KindOf(arg))));
        return false;
    }
    // Copied so that the call holds no pointer into the registry and keeps working as built if the
    // binding is replaced later.
    auto cast = b->cast;
    auto invoke = b->invoke;
    auto key = b->key;
    out = AuthoredCall(target, key, std::move(arg), [cast, invoke, key](Object& o, const Argument& a) {
        // The cast runs at each invocation, so a component is looked up as the target stands then,
        // not when the call was made.
        Object* t = cast(o);
        if (!t) {
            Log::Error(texts::BindingTargetMismatch(key, o.GetName()), &o);
            return;
        }
        invoke(*t, a);
    });
    return true;
}

}  // namespace engine

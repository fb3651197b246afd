// Authored calls (target, operation, one constant argument) and the registry that binds operation names to code.
#pragma once
#include <functional>
#include <map>
#include <string>
#include <type_traits>
#include <variant>

#include "engine/core/object.h"

namespace engine {

enum class ArgKind { None, Bool, Int, Float, String, Object };

[[nodiscard]] const char* ArgKindName(ArgKind kind);

/// The one constant argument of an authored call.
using Argument = std::variant<std::monostate, bool, int, float, std::string, Handle<Object>>;

[[nodiscard]] ArgKind KindOf(const Argument& arg);

/// A bound operation: receives the target object (already type-checked) and the constant argument.
using Invoker = std::function<void(Object& target, const Argument& arg)>;

/// One entry of an authored listener list. A call whose target is gone is skipped.
class AuthoredCall {
public:
    AuthoredCall() = default;
    AuthoredCall(Handle<Object> target, std::string label, Argument arg, Invoker invoker)
        : target_(target), label_(std::move(label)), arg_(std::move(arg)), invoker_(std::move(invoker)) {}

    /// Binds a member operation directly (scene builders).
    template <class T, class R>
    static AuthoredCall Make(T* target, R (T::*op)()) {
        return AuthoredCall(Handle<Object>(target), "call", std::monostate{},
                            [op](Object& o, const Argument&) { (static_cast<T&>(o).*op)(); });
    }
    template <class T, class R, class P, class A>
    static AuthoredCall Make(T* target, R (T::*op)(P), A value);

    void Invoke() const;
    [[nodiscard]] const Handle<Object>& Target() const { return target_; }
    [[nodiscard]] const std::string& Label() const { return label_; }
    [[nodiscard]] const Argument& Arg() const { return arg_; }

private:
    Handle<Object> target_;
    std::string label_;
    Argument arg_;
    Invoker invoker_;
};

namespace detail {
template <class P>
constexpr ArgKind KindFor() {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool>)
        return ArgKind::Bool;
    else if constexpr (std::is_same_v<D, int>)
        return ArgKind::Int;
    else if constexpr (std::is_same_v<D, float>)
        return ArgKind::Float;
    else if constexpr (std::is_same_v<D, std::string>)
        return ArgKind::String;
    else
        return ArgKind::Object;
}

template <class P>
std::remove_cvref_t<P> ArgAs(const Argument& a) {
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_same_v<D, bool> || std::is_same_v<D, int> || std::is_same_v<D, float> ||
                  std::is_same_v<D, std::string>) {
        return std::get<D>(a);
    } else {
        static_assert(std::is_pointer_v<D>, "object arguments are pointers");
        const auto& h = std::get<Handle<Object>>(a);
        return dynamic_cast<D>(h.Get());
    }
}
}  // namespace detail

template <class T, class R, class P, class A>
AuthoredCall AuthoredCall::Make(T* target, R (T::*op)(P), A value) {
    Argument arg;
    using D = std::remove_cvref_t<P>;
    if constexpr (std::is_pointer_v<D>)
        arg = Handle<Object>(static_cast<Object*>(value));
    else
        arg = D(value);
    return AuthoredCall(Handle<Object>(target), "call", std::move(arg),
                        [op](Object& o, const Argument& a) { (static_cast<T&>(o).*op)(detail::ArgAs<P>(a)); });
}

/// Maps "type.operation(kind)" to code, so data can name operations; overloads are told apart by argument kind.
class BindingRegistry {
public:
    struct Binding {
        std::string key;
        std::function<Object*(Object&)> cast;  ///< the target's component of the bound type, or null
        Invoker invoke;
    };

    [[nodiscard]] static BindingRegistry& Global();
    [[nodiscard]] static std::string Key(const std::string& type, const std::string& op, ArgKind kind);

    template <class T, class R>
    void Register(const std::string& type, const std::string& op, R (T::*fn)()) {
        Add(
            type, op, ArgKind::None, [fn](Object& o, const Argument&) { (static_cast<T&>(o).*fn)(); }, Caster<T>());
    }
    template <class T, class R, class P>
    void Register(const std::string& type, const std::string& op, R (T::*fn)(P)) {
        Add(
            type, op, detail::KindFor<P>(),
            [fn](Object& o, const Argument& a) { (static_cast<T&>(o).*fn)(detail::ArgAs<P>(a)); }, Caster<T>());
    }
    /// A binding written as a function of the target and the argument.
    template <class T>
    void RegisterFn(const std::string& type, const std::string& op, ArgKind kind,
                    std::function<void(T&, const Argument&)> fn) {
        Add(
            type, op, kind, [fn](Object& o, const Argument& a) { fn(static_cast<T&>(o), a); }, Caster<T>());
    }

    [[nodiscard]] const Binding* Find(const std::string& type, const std::string& op, ArgKind kind) const;
    [[nodiscard]] bool Has(const std::string& type, const std::string& op) const;
    /// Builds a call on `target` (a scene object or component); the bound type's component is looked up on it.
    /// Returns false with a logged error when no such operation is registered.
    bool MakeCall(Handle<Object> target, const std::string& type, const std::string& op, Argument arg,
                  AuthoredCall& out) const;

private:
    template <class T>
    static std::function<Object*(Object&)> Caster();
    void Add(const std::string& type, const std::string& op, ArgKind kind, Invoker invoke,
             std::function<Object*(Object&)> cast);
    std::map<std::string, Binding> bindings_;
};

}  // namespace engine

#include "engine/core/scene_object.h"

namespace engine {
template <class T>
std::function<Object*(Object&)> BindingRegistry::Caster() {
    return [](Object& o) -> Object* {
        if (auto* t = dynamic_cast<T*>(&o)) return t;
        if constexpr (std::is_base_of_v<Component, T>) {
            if (auto* so = dynamic_cast<SceneObject*>(&o)) return so->GetComponent<T>();
            if (auto* c = dynamic_cast<Component*>(&o)) return c->GetObject().GetComponent<T>();
        }
        if constexpr (std::is_same_v<T, SceneObject>) {
            if (auto* c = dynamic_cast<Component*>(&o)) return &c->GetObject();
        }
        return nullptr;
    };
}
}  // namespace engine

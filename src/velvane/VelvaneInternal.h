#pragma once
// The framework-internal access category: members that take this tag are reachable only from code
// that opens it explicitly by passing velvane::velvane_internal.
namespace velvane {

struct VelvaneInternal {
    explicit constexpr VelvaneInternal() = default;
};

inline constexpr VelvaneInternal velvane_internal{};

}  // namespace velvane

// Calls a lower layer makes into a higher one go through an interface the higher layer
// installs (one explicit installation call per program). A call through a boundary that
// nobody installed is a wiring fault: it is reported by name, once per world, and fails a
// debug assertion, instead of silently doing nothing.
#pragma once

#include <functional>
#include <string_view>
#include <type_traits>
#include <utility>

namespace engine {

// Logs "<boundary>: nothing is installed ..." the first time for each boundary since the
// last Engine::Reset(), and fails a debug assertion every time.
void ReportUninstalled(std::string_view boundary);
// Whether the boundary was reported since the last Engine::Reset().
[[nodiscard]] bool WasReportedUninstalled(std::string_view boundary);

// Calls the installed function, or reports the boundary and returns R{}.
template <typename R, typename... Params, typename... Args>
R CallInstalled(std::string_view boundary, const std::function<R(Params...)>& function, Args&&... args) {
    if (!function) {
        ReportUninstalled(boundary);
        if constexpr (std::is_void_v<R>) {
            return;
        } else {
            return R{};
        }
    }
    return function(std::forward<Args>(args)...);
}

// One function of an interface a higher layer installs, named for the report:
//   BoundaryFunction<void()> PlayerUpdate{"GameHooks.PlayerUpdate"};
//   hooks.PlayerUpdate = [] { ... };   // the installation keeps the name
//   hooks.PlayerUpdate();              // reported (and R{} returned) while uninstalled
template <typename Signature>
class BoundaryFunction;

template <typename R, typename... Params>
class BoundaryFunction<R(Params...)> {
public:
    explicit constexpr BoundaryFunction(std::string_view name) : m_name(name) {}
    BoundaryFunction(const BoundaryFunction&) = default;
    BoundaryFunction& operator=(const BoundaryFunction& other) {
        m_function = other.m_function;  // the name stays this slot's own
        return *this;
    }
    template <typename F>
    requires std::is_constructible_v<std::function<R(Params...)>, F &&> BoundaryFunction& operator=(
        F&& function) {
        m_function = std::forward<F>(function);
        return *this;
    }

    template <typename... Args>
    R operator()(Args&&... args) const {
        return CallInstalled(m_name, m_function, std::forward<Args>(args)...);
    }
    [[nodiscard]] bool IsInstalled() const { return static_cast<bool>(m_function); }
    [[nodiscard]] std::string_view Name() const { return m_name; }

private:
    std::string_view m_name;
    std::function<R(Params...)> m_function;
};

}  // namespace engine

// Reusable scratch lists for the lifecycle code, so that activating a pooled object or
// delivering a trigger does not allocate once the lists have grown. Nested uses (a
// callback that activates something else) take the next list down. Main thread only.
#pragma once

#include <cstddef>
#include <memory>
#include <vector>

namespace engine::detail {

template <typename T>
class Scratch {
public:
    Scratch() {
        if (s_depth == s_pool.size()) s_pool.push_back(std::make_unique<std::vector<T>>());
        m_list = s_pool[s_depth++].get();
        m_list->clear();
    }
    ~Scratch() {
        m_list->clear();
        --s_depth;
    }
    Scratch(const Scratch&) = delete;
    Scratch& operator=(const Scratch&) = delete;

    std::vector<T>& operator*() { return *m_list; }
    std::vector<T>* operator->() { return m_list; }

private:
    std::vector<T>* m_list;
    static inline std::vector<std::unique_ptr<std::vector<T>>> s_pool;
    static inline size_t s_depth = 0;
};

}  // namespace engine::detail

#pragma once
// Collects the uncaught errors an app reports (and keeps them off stderr), for assertions:
//   rt::test::UncaughtErrors errors(h.app());
//   ...
//   ASSERT_EQ(errors.size(), 1u) << errors.summary();
#include <string>
#include <vector>

#include "runtime/app/App.h"

namespace rt::test {

class UncaughtErrors {
public:
    explicit UncaughtErrors(App& app);

    const std::vector<UncaughtErrorEvent>& events() const { return events_; }
    size_t size() const { return events_.size(); }
    bool empty() const { return events_.empty(); }
    const UncaughtErrorEvent& operator[](size_t i) const { return events_.at(i); }
    void clear() { events_.clear(); }
    // Every error's text, one a line.
    std::string summary() const;

private:
    std::vector<UncaughtErrorEvent> events_;
    ScopedConnection connection_;
};

}  // namespace rt::test

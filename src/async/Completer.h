#pragma once
// The producer's side of a future: settles it with a value or an error, reports progress, and
// can return it to pending. A Completer is a handle: copies settle the same future.
#include <memory>

#include "async/Any.h"
#include "async/Future.h"

namespace async {

class CompleterFuture;

class Completer {
public:
    Completer();

    FuturePtr future() const;
    // True once a value or an error was accepted; stays false after a time-out.
    bool isCompleted() const;
    // Ignored once the future has settled or timed out. complete raises the progress to 1 first.
    void complete(Any value = nullptr) const;
    void completeError(Any error) const;
    // Negative progress is ignored, above 1 counts as 1.
    void setProgress(double progress) const;
    // The future becomes pending again; its remaining listeners stay.
    void reset() const;
    // other's value completes this completer, its error fails it, its progress is passed on.
    const Completer& wrap(const FuturePtr& other) const;

private:
    std::shared_ptr<CompleterFuture> future_;
};

}  // namespace async

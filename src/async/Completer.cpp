/*
 * Each method forwards to the shared CompleterFuture, which keeps the settling rules; a handle has
 * no other state, so its methods can be const.
 */
#include "async/Completer.h"

#include "async/CompleterFuture.h"

namespace async {

Completer::Completer() : future_(std::make_shared<CompleterFuture>()) {}

FuturePtr Completer::future() const { return future_; }

bool Completer::isCompleted() const { return future_->completed(); }

void Completer::complete(Any value) const { future_->complete(std::move(value)); }

void Completer::completeError(Any error) const { future_->completeError(std::move(error)); }

void Completer::setProgress(double progress) const { future_->setProgress(progress); }

void Completer::reset() const { future_->reset(); }

const Completer& Completer::wrap(const FuturePtr& other) const {
    // The listeners hold a copy of the handle instead of this, so the Completer object may go away
    // before other settles. If other has already settled, its outcome arrives before wrap returns.
    Completer self = *this;
    other->then([self](const Any& value) { self.complete(value); },
                [self](const Any& error) { self.completeError(error); });
    other->onProgress([self](double progress) { self.setProgress(progress); });
    return *this;
}

}  // namespace async

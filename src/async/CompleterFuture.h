#pragma once
// The library's one implementation of Future, reached only through a Completer: it holds the
// listener lists, the value or error once settled, the progress and the time-out state.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "async/Any.h"
#include "async/Future.h"

namespace async {

class Completer;

class CompleterFuture final : public Future, public std::enable_shared_from_this<CompleterFuture> {
public:
    CompleterFuture();
    ~CompleterFuture() override;

    FuturePtr then(ValueListener onValue, ErrorListener onError = nullptr) override;
    FuturePtr setTimeout(double seconds, TimeoutListener onTimeout = nullptr,
                         std::source_location where = std::source_location::current()) override;
    FuturePtr onProgress(ProgressListener listener) override;
    double progress() const override { return _progress; }
    FuturePtr chainWith(ChainFunction next, std::vector<Any> params) override;
    FuturePtr later() override;

    bool completed() const { return _completed; }
    bool timeouted() const { return _timeouted; }
    // The held value or error; the no-value marker while there is none.
    const Any& value() const { return _value; }
    const Any& error() const { return _error; }

    // The producer's side (Completer).
    void complete(Any value);
    void completeError(Any error);
    void setProgress(double progress);
    void reset();

private:
    void deliver();
    void abandon(const TimeoutListener& onTimeout, const std::string& place);
    static Any substitute(const Any& param, const Any& value);

    bool _timeouted = false;
    bool _completed = false;
    double _progress = 0;
    std::unique_ptr<Completer> laterCompleter;
    std::vector<ValueListener> sigComplete;
    std::vector<ErrorListener> sigError;
    std::vector<ProgressListener> sigProgress;
    Any _value;
    Any _error;
};

}  // namespace async

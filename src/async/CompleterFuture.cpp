/*
 * Subscribing and settling meet in deliver: then adds listeners and calls it, complete and
 * completeError store an outcome and call it, so listeners run whether they came before or after
 * the outcome. While pending, _value and _error both hold the EmptyObject marker; whichever no
 * longer does selects the listener list. Once that list has run, the outcome goes on to the future
 * handed out by later. A time-out blocks both settling and new listeners until reset.
 */
#include "async/CompleterFuture.h"

#include <algorithm>
#include <utility>

#include "async/Completer.h"
#include "async/EmptyObject.h"
#include "async/Futures.h"
#include "runtime/base/Number.h"

namespace async {

namespace {

template <class L>
void addOnce(std::vector<L>& list, const L& listener) {
    // Empty listeners are dropped here, so callers may pass null for the side they do not need,
    // and callEach can call without a check.
    if (listener && std::find(list.begin(), list.end(), listener) == list.end()) list.push_back(listener);
}

// Each listener leaves the list before it runs: a listener that throws stops this delivery
// and leaves the ones after it registered, and one that adds a listener (a nested delivery)
// cannot make another run twice.
template <class L, class A>
void callEach(std::vector<L>& list, const A& arg) {
    while (!list.empty()) {
        L listener = list.front();
        list.erase(list.begin());
        listener(arg);
    }
}

std::string fileName(const char* path) {
    std::string p = path ? path : "";
    // Both separators count, so a/b.cpp and a\b.cpp each give b.cpp; a path without one is
    // returned whole.
    auto slash = p.find_last_of("/\\");
    return slash == std::string::npos ? p : p.substr(slash + 1);
}

}  // namespace

CompleterFuture::CompleterFuture() : _value(EmptyObject::instance), _error(EmptyObject::instance) {}

CompleterFuture::~CompleterFuture() = default;

FuturePtr CompleterFuture::then(ValueListener onValue, ErrorListener onError) {
    auto self = shared_from_this();
    // A future abandoned by its time-out never calls anything again.
    if (_timeouted) return self;
    addOnce(sigComplete, onValue);
    addOnce(sigError, onError);
    deliver();
    return self;
}

FuturePtr CompleterFuture::setTimeout(double seconds, TimeoutListener onTimeout, std::source_location where) {
    auto self = shared_from_this();
    std::string place = fileName(where.file_name()) + ", line " + rt::numberToString(where.line());
    // The timer's listener holds self, which keeps this future alive until the delay ends even if
    // it settles earlier; abandon then finds _completed set and does nothing.
    Futures::delayed(seconds)->then([self, onTimeout, place](const Any&) { self->abandon(onTimeout, place); });
    return self;
}

void CompleterFuture::abandon(const TimeoutListener& onTimeout, const std::string& place) {
    if (_timeouted || _completed) return;
    sigComplete.clear();
    sigError.clear();
    // Set before onTimeout runs, so a complete or completeError made from that callback is already
    // ignored.
    _timeouted = true;
    if (onTimeout) onTimeout(rt::Error("timeout :" + place));
}

FuturePtr CompleterFuture::onProgress(ProgressListener listener) {
    addOnce(sigProgress, listener);
    return shared_from_this();
}

Any CompleterFuture::substitute(const Any& param, const Any& value) {
    if (!param.isValue() || !param.value().isString()) return param;
    const std::string& text = param.value().asString();
    // This test must precede the '$' branch, which would otherwise try to read the second "$" as
    // an index. With a list [a, b, c] as the value, "$2" gives c and "$-1" gives undefined; a text
    // without a leading mark is passed as it is.
    if (text == "$$") return value;
    if (!text.empty() && text[0] == '@') return value.member(text.substr(1));
    if (!text.empty() && text[0] == '$') {
        int32_t index = rt::toInt32(rt::parseNumber(text.substr(1)));
        return index < 0 ? Any() : value.element(static_cast<size_t>(index));
    }
    return param;
}

FuturePtr CompleterFuture::chainWith(ChainFunction next, std::vector<Any> params) {
    Completer chained;
    then(
        [chained, next = std::move(next), params = std::move(params)](const Any& value) {
            std::vector<Any> args;
            args.reserve(params.size());
            for (const auto& p : params) args.push_back(substitute(p, value));
            Any result = next(args);
            // A returned future is followed, so the chained future settles with that future's
            // outcome and not with the future itself. A null FuturePtr has nothing to follow and
            // is passed on as an ordinary value.
            if (const auto* future = result.tryAs<FuturePtr>(); future && *future) {
                chained.wrap(*future);
            } else {
                chained.complete(result);
            }
        },
        [chained](const Any& error) { chained.completeError(error); });
    return chained.future();
}

FuturePtr CompleterFuture::later() {
    // While this future is pending, repeated calls share one later future; after it has settled,
    // each call makes a new one.
    if (laterCompleter) return laterCompleter->future();
    Completer completer;
    if (_completed) {
        // Already settled: the listeners have run, so the later future settles now.
        if (!EmptyObject::isEmpty(_value)) {
            completer.complete(_value);
        } else {
            completer.completeError(_error);
        }
        return completer.future();
    }
    laterCompleter = std::make_unique<Completer>(completer);
    return completer.future();
}

void CompleterFuture::complete(Any value) {
    if (_timeouted || _completed) return;
    if (_progress != 1) setProgress(1);
    // A progress listener may have settled it meanwhile.
    if (_timeouted || _completed) return;
    _completed = true;
    // The marker must not be stored as an outcome, because deliver would then take the future for
    // a pending one; it is turned into undefined.
    _value = EmptyObject::isEmpty(value) ? Any() : std::move(value);
    deliver();
}

void CompleterFuture::completeError(Any error) {
    if (_timeouted || _completed) return;
    // Unlike complete, this leaves the progress where it stood: a future that fails at 0.4 still
    // reports 0.4.
    _completed = true;
    _error = EmptyObject::isEmpty(error) ? Any() : std::move(error);
    deliver();
}

void CompleterFuture::setProgress(double progress) {
    // Written as a negation so that NaN is turned away too; progress < 0 would let it through.
    if (!(progress >= 0)) return;
    if (progress > 1) progress = 1;
    _progress = progress;
    // A listener may add another or settle the future, which clears sigProgress, so the loop runs
    // over a copy.
    auto snapshot = sigProgress;
    for (const auto& listener : snapshot) listener(progress);
    if (laterCompleter) laterCompleter->setProgress(progress);
}

void CompleterFuture::deliver() {
    // A listener may drop the last outside reference to this future.
    auto self = shared_from_this();
    if (!EmptyObject::isEmpty(_value)) {
        // A copy, since a listener may call reset and overwrite _value while the remaining
        // listeners still need it.
        Any value = _value;
        callEach(sigComplete, value);
        if (laterCompleter) {
            // Moving empties the member before the later future's listeners run, so a nested
            // deliver or a new call of later no longer finds it.
            auto later = std::move(laterCompleter);
            later->complete(value);
        }
    } else if (!EmptyObject::isEmpty(_error)) {
        Any error = _error;
        callEach(sigError, error);
        if (laterCompleter) {
            auto later = std::move(laterCompleter);
            later->completeError(error);
        }
    } else {
        // Still pending, as when then is called early: the lists must survive until an outcome
        // arrives.
        return;
    }
    // Listeners for the other outcome did not run and are dropped here along with the progress
    // listeners, which releases whatever they captured.
    sigComplete.clear();
    sigError.clear();
    sigProgress.clear();
}

void CompleterFuture::reset() {
    _completed = false;
    _timeouted = false;
    _progress = 0;
    // Both markers have to come back, because deliver goes by them and not by _completed; an old
    // value left here would reach the next listener added.
    _value = EmptyObject::instance;
    _error = EmptyObject::instance;
}

}  // namespace async

/*
 * Builds futures by making a Completer, giving copies of it to the callbacks that will settle it,
 * and returning its future. Simple values settle from a timer of the running app; file and picture
 * work goes through onNextTimer, which turns exceptions into failures. Network calls are layered:
 * urlRequest2 talks to the HTTP client, urlRequest unwraps the loader, and the typed loaders take
 * the body from it, passing errors and progress upward. parallel, first and forEach keep a shared
 * State alive through the listeners they attach.
 */
#include "async/Futures.h"

#include <exception>
#include <memory>
#include <utility>

#include "async/Completer.h"
#include "async/ParallelResult.h"
#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "runtime/data/Bitmap.h"
#include "runtime/data/Json.h"
#include "runtime/display/Image.h"
#include "runtime/display/ImageDecoder.h"
#include "runtime/display/Texture.h"
#include "runtime/net/Http.h"
#include "runtime/storage/File.h"

namespace async {

namespace {

rt::Timers& timers() {
    rt::App* app = rt::App::current();
    if (!app) throw rt::IllegalOperationError("Futures need a running app for their timers");
    return app->timers();
}

// Runs work on a zero-delay timer; an exception it throws fails the completer.
FuturePtr onNextTimer(std::function<void(const Completer&)> work) {
    Completer completer;
    timers().setTimeout(
        [completer, work = std::move(work)] {
            // An exception leaving a timer callback would not reach the future's listeners, so it
            // is caught here and travels as a std::exception_ptr. work has to complete the
            // completer itself; returning without that leaves the future pending.
            try {
                work(completer);
            } catch (...) {
                completer.completeError(Any(std::current_exception()));
            }
        },
        0);
    return completer.future();
}

}  // namespace

FuturePtr Futures::later() { return delayed(0); }

FuturePtr Futures::delayed(double delay) {
    Completer completer;
    timers().setTimeout([completer] { completer.complete(nullptr); }, delay * 1000);
    return completer.future();
}

FuturePtr Futures::success(Any obj) {
    Completer completer;
    timers().setTimeout([completer, obj = std::move(obj)] { completer.complete(obj); }, 0);
    return completer.future();
}

FuturePtr Futures::error(Any e) {
    Completer completer;
    timers().setTimeout([completer, e = std::move(e)] { completer.completeError(e); }, 0);
    return completer.future();
}

FuturePtr Futures::openFile(const std::string& path) {
    return onNextTimer([path](const Completer& c) {
        auto stream = std::make_shared<rt::ByteArray>(rt::File::readBytes(path));
        c.complete(Any(std::move(stream)));
    });
}

FuturePtr Futures::writeFile(const std::string& path, std::function<void(rt::ByteArray& stream)> writer) {
    return onNextTimer([path, writer = std::move(writer)](const Completer& c) {
        rt::ByteArray stream;
        // A missing file starts as an empty stream, so writer can create a file as well as change
        // one.
        if (rt::File::exists(path)) stream = rt::ByteArray(rt::File::readBytes(path));
        stream.setPosition(0);
        if (writer) writer(stream);
        // Reached only after writer has returned, so a writer that throws leaves the file as it
        // was.
        rt::File::writeBytes(path, stream.data());
        c.complete(nullptr);
    });
}

FuturePtr Futures::parallel(const std::vector<FuturePtr>& futures) {
    if (futures.empty()) return success(nullptr);
    // Kept alive by the listeners after parallel returns. Both lists are filled as entries settle,
    // because which of them is needed is not known until the last entry is in.
    struct State {
        Completer combined;
        AnyArray results;
        AnyArray outcomes;
        std::vector<double> progress;
        bool failed = false;
        size_t count = 0;
        void settled() {
            // results has its full size from the start, so an early failure doesn't end the wait:
            // with three entries, the first failing, the error goes out when count reaches 3.
            if (count != results.size()) return;
            if (failed) {
                combined.completeError(Any(outcomes));
            } else {
                combined.complete(Any(results));
            }
        }
    };
    auto state = std::make_shared<State>();
    const size_t n = futures.size();
    state->results.resize(n);
    state->outcomes.resize(n);
    state->progress.assign(n, 0);
    for (size_t i = 0; i < n; ++i) {
        if (!futures[i]) {
            // A null entry gets no progress listener, so its share is set to full here; otherwise
            // the average could not reach 1.
            state->progress[i] = 1;
            state->results[i] = nullptr;
            ++state->count;
            state->settled();
            continue;
        }
        futures[i]->then(
            [state, i](const Any& value) {
                state->results[i] = value;
                state->outcomes[i] = ParallelResult(false, value);
                ++state->count;
                state->settled();
            },
            [state, i](const Any& error) {
                state->failed = true;
                state->outcomes[i] = ParallelResult(true, error);
                ++state->count;
                state->settled();
            });
        futures[i]->onProgress([state, i](double p) {
            state->progress[i] = p;
            // The average runs over all slots: with four entries, one null (1), one at 0.5 and two
            // at 0, the combined progress is 1.5 / 4 = 0.375.
            double sum = 0;
            for (double each : state->progress) sum += each;
            state->combined.setProgress(sum / static_cast<double>(state->progress.size()));
        });
    }
    return state->combined.future();
}

FuturePtr Futures::first(const std::vector<FuturePtr>& futures) {
    // All entries are checked before a listener is attached to any, so a bad list throws without
    // touching the valid futures.
    for (const auto& f : futures) {
        if (!f) throw rt::ArgumentError("Futures.first: every entry must be a future");
    }
    struct State {
        Completer combined;
        AnyArray errors;
        size_t entries = 0;
    };
    auto state = std::make_shared<State>();
    state->entries = futures.size();
    for (const auto& f : futures) {
        f->then([state](const Any& value) { state->combined.complete(value); },
                [state](const Any& error) {
                    state->errors.push_back(error);
                    if (state->errors.size() == state->entries) state->combined.completeError(Any(state->errors));
                });
    }
    return state->combined.future();
}

FuturePtr Futures::loadUrl(const std::string& url, DataFormat format) {
    rt::net::Request request;
    request.url = url;
    return urlRequest(request, format);
}

FuturePtr Futures::loadByteArray(const std::string& url) {
    Completer completer;
    auto source = loadUrl(url, DataFormat::BINARY);
    // The cast has to name the type urlRequest completes with, a shared_ptr to a const Loader.
    source->then([completer](const Any& loader) { completer.complete(loader.as<std::shared_ptr<const HttpResult::Loader>>()->data); },
                 [completer](const Any& e) { completer.completeError(e); });
    source->onProgress([completer](double p) { completer.setProgress(p); });
    return completer.future();
}

FuturePtr Futures::loadString(const std::string& url) {
    Completer completer;
    auto source = loadUrl(url, DataFormat::TEXT);
    source->then([completer](const Any& loader) { completer.complete(loader.as<std::shared_ptr<const HttpResult::Loader>>()->data); },
                 [completer](const Any& e) { completer.completeError(e); });
    source->onProgress([completer](double p) { completer.setProgress(p); });
    return completer.future();
}

FuturePtr Futures::loaderLoad(const std::string& url) {
    return loadByteArray(url)->chain([](const Any& bytes) { return loaderLoadBytes(bytes.value().asBytes()); }, "$$");
}

FuturePtr Futures::loaderLoadBytes(const rt::ByteArray& bytes) {
    // A copy is taken because decoding runs on a later timer, when the caller's ByteArray may no
    // longer exist.
    std::vector<uint8_t> data = bytes.data();
    return onNextTimer([data = std::move(data)](const Completer& c) {
        // Pictures only (PNG, JPEG, a GIF's first frame), within the size bounds of downloads.
        rt::Bitmap bitmap = rt::ImageDecoder::decodeNow(data);
        rt::ImagePtr image = std::make_shared<rt::Image>(rt::Texture::fromBitmap(bitmap));
        c.complete(Any(std::move(image)));
    });
}

FuturePtr Futures::urlRequest(const rt::net::Request& request, DataFormat format) {
    Completer completer;
    auto source = urlRequest2(request, format);
    source->then([completer](const Any& result) { completer.complete(result.as<HttpResult>().urlLoader()); },
                 [completer](const Any& e) { completer.completeError(e); });
    source->onProgress([completer](double p) { completer.setProgress(p); });
    return completer.future();
}

FuturePtr Futures::urlRequest2(const rt::net::Request& request, DataFormat format) {
    rt::net::Http* http = rt::net::Http::current();
    if (!http) return error(Any(rt::IOError("Error #2032: Stream Error. URL: " + request.url, 2032)));
    Completer completer;
    http->request(request, [completer, format, url = request.url](const rt::net::Response& response) {
        if (!response.ok()) {
            completer.completeError(
                Any(rt::IOError("Error #2032: Stream Error. URL: " + url + " (" + response.message + ")", 2032)));
            return;
        }
        HttpResult result(response, format);
        // The failure carries the whole result, so a listener can still read the body of, say, a
        // 404. Statuses outside this range complete, 302 included.
        if (result.status() >= 400 && result.status() <= 599) {
            completer.completeError(Any(std::move(result)));
        } else {
            completer.complete(Any(std::move(result)));
        }
    });
    return completer.future();
}

FuturePtr Futures::loadJson(const std::string& url) {
    Completer completer;
    auto source = loadUrl(url, DataFormat::TEXT);
    source->then(
        [completer](const Any& loader) {
            rt::Value parsed;
            // This runs in a listener, outside onNextTimer, so the parse needs its own catch.
            // complete stays outside the try, so an exception from it isn't mistaken for a parse
            // failure.
            try {
                parsed = rt::Json::parse(loader.as<std::shared_ptr<const HttpResult::Loader>>()->data.asString());
            } catch (...) {
                completer.completeError(Any(std::current_exception()));
                return;
            }
            completer.complete(parsed);
        },
        [completer](const Any& e) { completer.completeError(e); });
    source->onProgress([completer](double p) { completer.setProgress(p); });
    return completer.future();
}

FuturePtr Futures::forEach(const AnyArray& items, std::function<Any(const Any& item)> func) {
    if (items.empty()) return success(Any(AnyArray{}));
    // Inheriting enable_shared_from_this lets run give the listeners an owning pointer, so the
    // state outlives forEach while an item's future is pending.
    struct State : std::enable_shared_from_this<State> {
        AnyArray items;
        std::function<Any(const Any&)> func;
        AnyArray results;
        Completer combined;
        void run() {
            const double count = static_cast<double>(items.size());
            // results.size() doubles as the index of the next item: a finished item adds exactly
            // one result, so a resumed loop goes on where it stopped.
            while (results.size() < items.size()) {
                Any result = func(items[results.size()]);
                if (const auto* future = result.tryAs<FuturePtr>(); future && *future) {
                    auto self = shared_from_this();
                    // Fixed before the wait. With four items and two done, a third at 0.5 gives
                    // 2/4 + 0.5/4 = 0.625.
                    const double done = static_cast<double>(results.size());
                    (*future)->onProgress([self, done, count](double p) {
                        self->combined.setProgress(done / count + p / count);
                    });
                    (*future)->then(
                        [self](const Any& value) {
                            self->results.push_back(value);
                            self->run();
                        },
                        [self](const Any& e) { self->combined.completeError(e); });
                    // Leaves the loop until the value listener stores the result and calls run
                    // again. The error listener doesn't call run, so after a failure the remaining
                    // items are not started.
                    return;
                }
                results.push_back(result);
                combined.setProgress(static_cast<double>(results.size()) / count);
            }
            // When func returns no futures, the loop gets here within the forEach call, so the
            // future is complete before the caller receives it.
            combined.complete(Any(results));
        }
    };
    auto state = std::make_shared<State>();
    state->items = items;
    state->func = std::move(func);
    state->run();
    return state->combined.future();
}

}  // namespace async

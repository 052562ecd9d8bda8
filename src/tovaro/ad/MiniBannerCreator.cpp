#include "tovaro/ad/MiniBannerCreator.h"

#include "async/Completer.h"
#include "runtime/data/Value.h"

namespace tovaro {

namespace {

async::FuturePtr& list() {
    static async::FuturePtr f;
    return f;
}

}  // namespace

async::FuturePtr MiniBannerCreator::initialize() {
    if (!list()) {
        async::Completer completer;
        completer.complete(rt::Value::array());
        list() = completer.future();
    }
    return list();
}

void MiniBannerCreator::resetForTest() { list().reset(); }

}  // namespace tovaro

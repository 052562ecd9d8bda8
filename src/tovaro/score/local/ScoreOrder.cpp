/*
 * Supplies two shared order objects and blocks the making of others. The constructor is public for
 * make_shared, so makeOrder raises a flag around its own call and the constructor throws when the
 * flag is down.
 */
#include "tovaro/score/local/ScoreOrder.h"

#include "runtime/base/Error.h"

namespace tovaro {

namespace {
bool creating = false;

std::shared_ptr<ScoreOrder> makeOrder(bool descend) {
    creating = true;
    auto order = std::make_shared<ScoreOrder>(descend);
    creating = false;
    return order;
}
}  // namespace

ScoreOrder::ScoreOrder(bool descend) : descend_(descend) {
    if (!creating) throw rt::IllegalOperationError("インスタンスを外部クラスから生成することはできません");
}

const std::shared_ptr<ScoreOrder>& ScoreOrder::DESCEND() {
    // A function-local static is built once, on first use.
    static const std::shared_ptr<ScoreOrder> order = makeOrder(true);
    return order;
}

const std::shared_ptr<ScoreOrder>& ScoreOrder::ASCEND() {
    static const std::shared_ptr<ScoreOrder> order = makeOrder(false);
    return order;
}

}  // namespace tovaro

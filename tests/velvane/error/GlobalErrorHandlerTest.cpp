/*
 * Raises uncaught errors by a timer, a guarded call and a direct dispatch, and reads the text the
 * handler kept last.
 */
#include "velvane/error/GlobalErrorHandler.h"

#include <gtest/gtest.h>

#include "runtime/app/App.h"
#include "runtime/base/Error.h"
#include "support/HeadlessApp.h"

namespace velvane {
namespace {

// Notes whether the base handler stopped the default handling.
class Handler : public GlobalErrorHandler {
public:
    using GlobalErrorHandler::GlobalErrorHandler;
    bool prevented = false;

protected:
    void onUncaughtError(rt::UncaughtErrorEvent& event) override {
        // The base runs first, since it is the one that may prevent the default.
        GlobalErrorHandler::onUncaughtError(event);
        prevented = event.isDefaultPrevented();
    }
};

TEST(GlobalErrorHandlerTest, KeepsTheTextOfEachUncaughtErrorAndStopsTheDefault) {
    rt::test::HeadlessApp h;
    Handler handler(h.app());
    h.app().timers().setTimeout([] { throw rt::IllegalOperationError("bad call", 2037); }, 10);
    h.stepFrame();
    EXPECT_TRUE(handler.prevented);
    // The error's own number, 2037, does not appear in the text.
    EXPECT_EQ(handler.lastLogMessage(), "bad call null");

    h.app().guard([] { throw 7; });
    EXPECT_EQ(handler.lastLogMessage(), "unknown exception null");

    // This event is filled with only an id and a message, and here the id does lead the text,
    // before a colon.
    rt::UncaughtErrorEvent event;
    event.errorID = 2032;
    event.message = "Stream Error.";
    h.app().sigUncaughtError().dispatch(event);
    EXPECT_EQ(handler.lastLogMessage(), "2032:Stream Error. null");
}

}  // namespace
}  // namespace velvane

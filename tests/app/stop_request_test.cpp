// A stop from outside reaches the event loop as a request, so the program can save the
// flights before it ends instead of the process just ending.
#include <csignal>

#include <QSignalSpy>
#include <gtest/gtest.h>

#include "app/stop_request.h"
#include "../support/gui_app.h"

namespace skua::app {
namespace {

TEST(StopRequest, SigtermBecomesARequestAndTheDefaultReturnsAfterwards) {
    test::GuiApp();
    {
        StopRequest stop;
        QSignalSpy requested(&stop, &StopRequest::requested);
        ASSERT_EQ(std::raise(SIGTERM), 0);  // the process lives on: the handler only wakes the loop
        ASSERT_TRUE(requested.wait(5000));
        EXPECT_EQ(requested.count(), 1);
    }
    struct sigaction after {};
    ::sigaction(SIGTERM, nullptr, &after);
    EXPECT_EQ(after.sa_handler, SIG_DFL);
}

}  // namespace
}  // namespace skua::app

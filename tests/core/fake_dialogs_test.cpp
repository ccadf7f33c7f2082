// The tests' dialog fake: a question's answer is part of what a test checks.
#include <gtest/gtest-spi.h>
#include <gtest/gtest.h>

#include "../support/fakes.h"

namespace skua {
namespace {

TEST(FakeDialogs, AQuestionNobodyScriptedFailsTheTestAndANoticeDoesNot) {
    test::FakeDialogs dialogs;
    EXPECT_NONFATAL_FAILURE(
        dialogs.Ask({"Delete ABC123?", "DELETE", DialogButtons::OkCancel, DialogIcon::Question}),
        "a question no test scripted: \"Delete ABC123?\"");
    EXPECT_EQ(dialogs.Ask({"Beta report was submitted", "Thank You!", DialogButtons::Ok, DialogIcon::None}),
              DialogAnswer::Ok);
    dialogs.answers = {DialogAnswer::Cancel};
    EXPECT_EQ(dialogs.Ask({"Delete ABC123?", "DELETE", DialogButtons::OkCancel, DialogIcon::Question}),
              DialogAnswer::Cancel);
    EXPECT_EQ(dialogs.asked.size(), 3u);
}

}  // namespace
}  // namespace skua

// Every test binary fails a test that lets the workstation ask a question (OK/Cancel,
// Yes/No) without scripting the answer: the answer is part of what the test checks.
#include <gtest/gtest.h>

#include "fakes.h"

namespace {

const bool kInstalled = [] {
    skua::test::g_unscriptedQuestion = [](const skua::DialogRequest& request) {
        ADD_FAILURE() << "a question no test scripted: \"" << request.text << "\" (" << request.title << ")";
    };
    return true;
}();

}  // namespace

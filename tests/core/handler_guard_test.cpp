/*
 * Tests HandlerGuard, whose run calls a handler and returns true when it finishes without showing
 * a dialog. If the handler throws, run returns false after one error box that mentions the failing
 * path, text or program. A callback given to the guard runs when the user chooses to end the
 * program, and the handler's locals are destroyed on the way out.
 */
#include "core/handler_guard.h"

#include <gtest/gtest.h>

#include "core/errors.h"
#include "core/file_system.h"
#include "core/strings.h"
#include "tests/support/scripted_dialogs.h"

namespace tirvo {
namespace {

using testing::ScriptedDialogs;

TEST(HandlerGuard, ANormalHandlerShowsNothing) {
    ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    bool ran = false;
    EXPECT_TRUE(guard.run([&] { ran = true; }));
    EXPECT_TRUE(ran);
    EXPECT_TRUE(dialogs.shown().empty());
}

TEST(HandlerGuard, AFailureBelowTheProgramEndsTheHandlerWithTheErrorBox) {
    struct Case {
        const char* name;
        std::function<void()> handler;
        const char* mentioned;
    };
    const FileSystem files;
    // A FileError from a missing file, a conversion failure from toInt, a ProcessError, and an int
    // that is no exception class, for which the box says "Unknown error".
    const Case cases[] = {
        {"file", [&] { files.readLines("/nonexistent/a.tco"); }, "/nonexistent/a.tco"},
        {"conversion", [] { toInt("12a"); }, "12a"},
        {"process", [] { throw ProcessError("xdg-open", "not found"); }, "xdg-open"},
        {"other", [] { throw 42; }, "Unknown error"},
    };
    for (const auto& c : cases) {
        ScriptedDialogs dialogs;
        const HandlerGuard guard(dialogs);
        bool reachedEnd = false;
        // reachedEnd staying false shows that the handler stopped at the throw.
        EXPECT_FALSE(guard.run([&] {
            c.handler();
            reachedEnd = true;
        })) << c.name;
        EXPECT_FALSE(reachedEnd) << c.name;
        ASSERT_EQ(dialogs.shown().size(), 1u) << c.name;
        EXPECT_EQ(dialogs.shown()[0].kind, ScriptedDialogs::Kind::ErrorBox);
        EXPECT_NE(dialogs.shown()[0].text.find(c.mentioned), std::string::npos)
            << dialogs.shown()[0].text;
    }
}

TEST(HandlerGuard, EndsTheProgramWhenTheUserChoosesSo) {
    ScriptedDialogs dialogs;
    // The scripted answer to the error box; the callback counts how often it is called.
    dialogs.chooseOnError(ErrorChoice::EndProgram);
    int ended = 0;
    const HandlerGuard guard(dialogs, [&] { ++ended; });
    guard.run([] { toInt("x"); });
    EXPECT_EQ(ended, 1);
}

TEST(HandlerGuard, CleansUpThroughDestructors) {
    ScriptedDialogs dialogs;
    const HandlerGuard guard(dialogs);
    std::vector<std::string> temporary{"a"};
    struct Clear {
        std::vector<std::string>& lines;
        // The destructor runs while the exception unwinds out of the handler, before run catches
        // it.
        ~Clear() { lines.clear(); }
    };
    guard.run([&] {
        Clear clear{temporary};
        toInt("x");
    });
    EXPECT_TRUE(temporary.empty());
}

}  // namespace
}  // namespace tirvo

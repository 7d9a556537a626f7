#pragma once
// Checks every dialog program shares: Enter and Esc end the dialog, and
// with it the program.
#include <gtest/gtest.h>

#include <functional>

#include "platform/ui/dialog.h"
#include "platform/ui/test_seams.h"

// `before` acts on the shown dialog first (a click, say); `check` looks at
// it after the key.
template <class App>
void ExpectEnterAndEscEndTheProgram(std::function<void(CDialog&)> before = {},
                                    std::function<void(CDialog&)> check = {}) {
    for (unsigned key : {unsigned(VK_RETURN), unsigned(VK_ESCAPE)}) {
        SCOPED_TRACE(key == VK_RETURN ? "Enter" : "Esc");
        bool ended = false;
        auto previous = SetModalDialogRunner([&](CDialog& d) {
            if (before) before(d);
            SendKey(&d, key);
            ended = d.IsEnded();
            if (check) check(d);
            return -2;
        });
        App app;
        EXPECT_FALSE(app.InitInstance());
        EXPECT_TRUE(ended);
        SetModalDialogRunner(previous);
    }
}

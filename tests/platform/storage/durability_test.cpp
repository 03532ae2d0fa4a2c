// Preferences stored by a finished frame survive the process being killed right after it.

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <string>

#include <gtest/gtest.h>

#include "platform/storage/preferences.h"
#include "temp_folder.h"

// POSIX leaves this declaration to the program; it hands the test's own environment to the helper.
extern char** environ;

namespace {

// Reads the child's output until a line "stored" arrives; false on end of output or timeout.
bool wait_for_stored(int fd, std::chrono::seconds timeout) {
    // Output is gathered across reads, as a read may return part of a line or several lines.
    std::string seen;
    const auto deadline = std::chrono::steady_clock::now() + timeout;
    for (;;) {
        // Recomputed on each pass, so interrupted polls and partial output do not extend the total
        // wait.
        auto left = std::chrono::duration_cast<std::chrono::milliseconds>(deadline - std::chrono::steady_clock::now());
        if (left.count() <= 0) return false;
        pollfd pfd{fd, POLLIN, 0};
        int rc = ::poll(&pfd, 1, static_cast<int>(left.count()));
        if (rc < 0 && errno == EINTR) continue;
        if (rc <= 0) return false;
        char buf[256];
        ssize_t n = ::read(fd, buf, sizeof buf);
        if (n <= 0) return false;
        seen.append(buf, static_cast<std::size_t>(n));
        // The word must fill a whole line: "restored" would not match.
        if (seen.starts_with("stored\n") || seen.find("\nstored\n") != std::string::npos) return true;
    }
}

TEST(PreferencesDurability, ValueStoredByAFrameSurvivesSigkill) {
    test::temp_folder dir;
    const std::string file = (dir / "prefs.json").string();

    int out[2];
    ASSERT_EQ(::pipe(out), 0);
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The duplicate has to be made before the original descriptor is closed.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    posix_spawn_file_actions_addclose(&actions, out[1]);
    std::string helper = PREFS_KILL_HELPER;
    std::string key = "Money", value = "4242";
    char* argv[] = {helper.data(), const_cast<char*>(file.c_str()), key.data(), value.data(), nullptr};
    pid_t pid = 0;
    int spawned = ::posix_spawn(&pid, helper.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // Stopping here matters: pid may still be 0, and kill(0, SIGKILL) would hit the test's whole
    // process group.
    ASSERT_EQ(spawned, 0) << "cannot start " << helper;

    // With the parent's write end closed, a helper that dies early shows up as end of output, not
    // as a full timeout.
    const bool stored = wait_for_stored(out[0], std::chrono::seconds(60));
    ::kill(pid, SIGKILL);
    int status = 0;
    ::waitpid(pid, &status, 0);
    ::close(out[0]);
    ASSERT_TRUE(stored) << "the helper never said it stored the value";
    // Death by SIGKILL proves the helper did not exit normally, so no shutdown code can have saved
    // the value.
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL);

    engine::preferences fresh(file);
    EXPECT_EQ(fresh.get_int("Money"), 4242);
    EXPECT_EQ(dir.entries(), std::vector<std::string>{"prefs.json"});
}

}  // namespace

#pragma once

#include <grp.h>
#include <pwd.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdlib>
#include <functional>
#include <optional>
#include <string>

#include "support/temp_folder.h"

namespace tallimo {

// An ordinary user without a home or a login, for the tests that must see
// what the system refuses to someone other than the administrator (the
// tests run as root on the build machine). The account is made on first use;
// the test throwaway_user_removed removes it once the tests that use it
// have run.
class ThrowawayUser {
public:
    static constexpr const char* kName = TALLIMO_THROWAWAY_USER;

    // The user, or nothing when the tests do not run as root (and so cannot
    // become anybody else) or the account cannot be made.
    static std::optional<ThrowawayUser> get() {
        if (::geteuid() != 0) {
            return std::nullopt;
        }
        if (::getpwnam(kName) == nullptr) {
            // Two tests may get here at once; whichever makes the account,
            // both find it afterwards.
            const std::string command =
                std::string("useradd --system --no-create-home --shell /usr/sbin/nologin ") + kName +
                " >/dev/null 2>&1";
            [[maybe_unused]] const int status = std::system(command.c_str());
        }
        const passwd* entry = ::getpwnam(kName);
        if (entry == nullptr) {
            return std::nullopt;
        }
        return ThrowawayUser(entry->pw_uid, entry->pw_gid);
    }

    static constexpr const char* kSkipReason =
        "needs the administrator to act as the throwaway user " TALLIMO_THROWAWAY_USER " (useradd)";

    uid_t uid() const { return uid_; }
    gid_t gid() const { return gid_; }

    // Runs work in a child process as this user and gives what it returned;
    // an empty text means all went as expected, anything else says what did
    // not. The child has a home folder of its own, removed afterwards, where
    // the program keeps its state.
    std::string run(const std::function<std::string()>& work) const {
        const TempFolder home;
        if (::chown(home.root().c_str(), uid_, gid_) != 0) {
            return "could not give the throwaway user a home";
        }
        int channel[2];
        if (::pipe(channel) != 0) {
            return "no pipe";
        }
        const pid_t child = ::fork();
        if (child == 0) {
            ::close(channel[0]);
            std::string answer;
            if (::setgroups(0, nullptr) != 0 || ::setresgid(gid_, gid_, gid_) != 0 ||
                ::setresuid(uid_, uid_, uid_) != 0) {
                answer = "could not become the throwaway user";
            } else {
                ::setenv("HOME", home.root().c_str(), 1);
                ::unsetenv("XDG_STATE_HOME");
                answer = work();
            }
            [[maybe_unused]] const ssize_t written = ::write(channel[1], answer.data(), answer.size());
            ::_exit(0);
        }
        ::close(channel[1]);
        std::string answer;
        char buffer[512];
        for (ssize_t got; (got = ::read(channel[0], buffer, sizeof buffer)) > 0;) {
            answer.append(buffer, static_cast<std::size_t>(got));
        }
        ::close(channel[0]);
        int status = 0;
        ::waitpid(child, &status, 0);
        if (!WIFEXITED(status)) {
            return "the child ended abnormally";
        }
        return answer;
    }

private:
    ThrowawayUser(uid_t uid, gid_t gid) : uid_(uid), gid_(gid) {}

    uid_t uid_;
    gid_t gid_;
};

} // namespace tallimo

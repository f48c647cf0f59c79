/*
 * Starts a private message bus, points the session bus address at it and checks when a desktop
 * notification counts as shown: not without a bus, not on a bus where nobody holds the notifier's
 * name, and only once this test has taken that name. The order matters, as each step adds the one
 * thing the step before it lacked.
 */
#include "platform/desktop_notifier.h"
#include "support/engine_test.h"

#include <dbus/dbus.h>
#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>

#include <cstdio>
#include <filesystem>

extern char** environ;

namespace gm {
namespace {

// A message bus of its own, with this test as the desktop's notifier on it.
class DesktopBus {
public:
    // Any failure here leaves the address empty, which the test takes as its cue to skip. The
    // daemon prints its address on standard output, which is led into the pipe.
    DesktopBus() {
        int out[2];
        if (!std::filesystem::exists("/usr/bin/dbus-daemon") || pipe(out) != 0)
            return;
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
        posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
        // With --nofork the process started here stays the daemon itself, so its id is the right
        // one to stop and wait for later.
        char* arguments[] = {const_cast<char*>("dbus-daemon"), const_cast<char*>("--session"),
                             const_cast<char*>("--nofork"), const_cast<char*>("--print-address"), nullptr};
        posix_spawn(&_daemon, "/usr/bin/dbus-daemon", &actions, nullptr, arguments, environ);
        posix_spawn_file_actions_destroy(&actions);
        // The daemon must hold the last writing end: if it dies without printing, the read below
        // then meets the end of the pipe instead of waiting for good.
        close(out[1]);
        char address[512] = {};
        FILE* printed = fdopen(out[0], "r");
        if (printed && std::fgets(address, sizeof address, printed))
            _address = std::string(address, std::strcspn(address, "\n"));
        if (printed)
            std::fclose(printed);
    }

    ~DesktopBus() {
        if (_notifier) {
            // A private connection has to be closed by its owner before the last reference is
            // dropped.
            dbus_connection_close(_notifier);
            dbus_connection_unref(_notifier);
        }
        // An id of 0 means no daemon was started, and kill with 0 would signal this test's whole
        // process group.
        if (_daemon > 0) {
            kill(_daemon, SIGTERM);
            waitpid(_daemon, nullptr, 0);
        }
    }

    const std::string& Address() const { return _address; }

    // A connection opened privately is not yet known to the bus, so it must register before it can
    // ask for a name.
    bool TakeTheNotifiersName() {
        _notifier = dbus_connection_open_private(_address.c_str(), nullptr);
        return _notifier && dbus_bus_register(_notifier, nullptr) &&
               dbus_bus_request_name(_notifier, "org.freedesktop.Notifications", 0, nullptr) ==
                   DBUS_REQUEST_NAME_REPLY_PRIMARY_OWNER;
    }

    // The summary and body of the next notification, waiting up to a few seconds.
    std::pair<std::string, std::string> NextNotification() {
        // Up to 50 waits of 100 ms, about five seconds in all. Other messages, such as the bus's
        // own signals, use up a try and are dropped.
        for (int tries = 0; tries < 50; ++tries) {
            dbus_connection_read_write(_notifier, 100);
            DBusMessage* message = dbus_connection_pop_message(_notifier);
            if (!message)
                continue;
            const char *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            dbus_uint32_t replaces = 0;
            const bool isNotify = dbus_message_is_method_call(message, "org.freedesktop.Notifications", "Notify") &&
                                  dbus_message_get_args(message, nullptr, DBUS_TYPE_STRING, &app, DBUS_TYPE_UINT32,
                                                        &replaces, DBUS_TYPE_STRING, &icon, DBUS_TYPE_STRING, &summary,
                                                        DBUS_TYPE_STRING, &body, DBUS_TYPE_INVALID);
            // The texts point into the message, so they are copied into strings before it is
            // released.
            std::pair<std::string, std::string> heard = isNotify ? std::pair{summary, body} : std::pair{"", ""};
            dbus_message_unref(message);
            if (isNotify)
                return heard;
        }
        return {};
    }

private:
    pid_t _daemon = 0;
    std::string _address;
    DBusConnection* _notifier = nullptr;
};

TEST(DesktopNotifier, ReachesTheNotifierOfTheSessionBusAndNothingElse) {
    // Both variables go, so that the first call cannot find the bus of the desktop the test runs
    // on.
    unsetenv("XDG_RUNTIME_DIR");
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
    EXPECT_FALSE(DesktopNotifier::Show("Grindmaw 3D", "Grindmaw 3D", "no bus"));

    DesktopBus bus;
    if (bus.Address().empty())
        GTEST_SKIP() << "this machine has no message bus to start";
    setenv("DBUS_SESSION_BUS_ADDRESS", bus.Address().c_str(), 1);
    EXPECT_FALSE(DesktopNotifier::Show("Grindmaw 3D", "Grindmaw 3D", "nobody listens")) << "a bus without a notifier";

    ASSERT_TRUE(bus.TakeTheNotifiersName());
    EXPECT_TRUE(DesktopNotifier::Show("Grindmaw 3D", "Grindmaw 3D", "Daily reward available!"));
    // The call is read only after Show has returned, so its true cannot mean that the notifier had
    // answered.
    EXPECT_EQ(bus.NextNotification(), (std::pair<std::string, std::string>{"Grindmaw 3D", "Daily reward available!"}));
    unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

} // namespace
} // namespace gm

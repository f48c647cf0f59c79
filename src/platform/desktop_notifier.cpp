/*
 * Sends one notification over D-Bus, on a private connection that is opened and closed within the
 * call. Show finds the session's address, connects, registers, and checks that a notifier owns the
 * well-known name; only then does it build the message with AppendNotify and send it. A failure
 * before that returns false, so that the caller can tell the player in another way.
 */
#include "platform/desktop_notifier.h"

#include <dbus/dbus.h>

#include <cstdlib>
#include <filesystem>

namespace gm::DesktopNotifier {
namespace {

constexpr int kShowMilliseconds = 8000;

// Only a bus that is already running: asking for the session's address must not start one.
std::string SessionBusAddress() {
    // A variable that is set but empty counts as unset. Then the usual socket is tried: with
    // XDG_RUNTIME_DIR=/run/user/1000 the address is unix:path=/run/user/1000/bus.
    if (const char* address = std::getenv("DBUS_SESSION_BUS_ADDRESS"); address && *address)
        return address;
    const char* runtime = std::getenv("XDG_RUNTIME_DIR");
    if (runtime && std::filesystem::exists(std::filesystem::path(runtime) / "bus"))
        return std::string("unix:path=") + runtime + "/bus";
    return "";
}

// The order and types must match the signature of Notify, susssasa{sv}i. The empty arrays are
// opened and closed all the same, as an argument left out would change the signature.
void AppendNotify(DBusMessage* message, const char* appName, const char* title, const char* text) {
    // 0 replaces nothing: each call makes a new notification.
    const dbus_uint32_t replaces = 0;
    const char* icon = "";
    const dbus_int32_t timeout = kShowMilliseconds;
    DBusMessageIter arguments, actions, hints;
    dbus_message_iter_init_append(message, &arguments);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &appName);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_UINT32, &replaces);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &icon);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &title);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_STRING, &text);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "s", &actions);
    dbus_message_iter_close_container(&arguments, &actions);
    dbus_message_iter_open_container(&arguments, DBUS_TYPE_ARRAY, "{sv}", &hints);
    dbus_message_iter_close_container(&arguments, &hints);
    dbus_message_iter_append_basic(&arguments, DBUS_TYPE_INT32, &timeout);
}

} // namespace

bool Show(const std::string& appName, const std::string& title, const std::string& text) {
    const std::string address = SessionBusAddress();
    if (address.empty())
        return false;
    DBusError error;
    dbus_error_init(&error);
    // Private, because libdbus lets only the owner of a private connection close it; a shared one
    // must not be closed.
    DBusConnection* bus = dbus_connection_open_private(address.c_str(), &error);
    // The order matters: the bus accepts no other call before the connection has registered.
    if (!bus || !dbus_bus_register(bus, &error) ||
        !dbus_bus_name_has_owner(bus, "org.freedesktop.Notifications", &error)) {
        dbus_error_free(&error);
        if (bus) {
            dbus_connection_close(bus);
            dbus_connection_unref(bus);
        }
        return false;
    }
    DBusMessage* message = dbus_message_new_method_call(
        "org.freedesktop.Notifications", "/org/freedesktop/Notifications", "org.freedesktop.Notifications", "Notify");
    AppendNotify(message, appName.c_str(), title.c_str(), text.c_str());
    // No answer is awaited: the frame goes on.
    dbus_message_set_no_reply(message, true);
    // True says that the message was queued, not that the notifier showed it.
    const bool sent = dbus_connection_send(bus, message, nullptr);
    // Sending only queues the message; closing without the flush could lose it.
    dbus_connection_flush(bus);
    dbus_message_unref(message);
    dbus_connection_close(bus);
    dbus_connection_unref(bus);
    return sent;
}

} // namespace gm::DesktopNotifier

/*
 * Runs a dbus-daemon as a child process and answers the desktop notification interface on it from
 * a thread of its own. start() spawns the daemon, reads its address from a pipe, points the
 * environment at it, then starts the thread and waits until serve() reports whether it owns the
 * service name. From then on D-Bus calls reach onCall() on that thread, which appends to the list
 * that shown() copies under the same mutex. The destructor goes the other way: it stops the loop,
 * joins the thread, and only then ends the daemon.
 */
#include "support/NotificationBus.h"

#include <gio/gio.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cerrno>
#include <condition_variable>
#include <cstdlib>
#include <mutex>
#include <thread>

extern char** environ;

namespace rt::test {

namespace {

// GDBus checks incoming calls against this description and rejects unknown methods or wrong
// argument types itself, so onCall() can unpack its parameters without checking them first. The
// signatures here and the format strings there must change together.
constexpr const char* kInterface = R"(<node><interface name='org.freedesktop.Notifications'>
  <method name='Notify'><arg type='s' direction='in'/><arg type='u' direction='in'/><arg type='s' direction='in'/>
    <arg type='s' direction='in'/><arg type='s' direction='in'/><arg type='as' direction='in'/>
    <arg type='a{sv}' direction='in'/><arg type='i' direction='in'/><arg type='u' direction='out'/></method>
  <method name='GetCapabilities'><arg type='as' direction='out'/></method>
  <method name='GetServerInformation'><arg type='s' direction='out'/><arg type='s' direction='out'/>
    <arg type='s' direction='out'/><arg type='s' direction='out'/></method>
  <method name='CloseNotification'><arg type='u' direction='in'/></method>
  <signal name='NotificationClosed'><arg type='u'/><arg type='u'/></signal>
  <signal name='ActionInvoked'><arg type='u'/><arg type='s'/></signal>
</interface></node>)";

}  // namespace

struct NotificationBus::Impl {
    // Zero means no child to end. The destructor signals only a positive pid, since kill() with 0
    // would reach the whole process group.
    pid_t daemon = 0;
    std::string address;
    std::string previousAddress;
    // Tells a variable that was set but empty from one that was not set at all, which
    // previousAddress alone cannot.
    bool hadAddress = false;
    std::thread server;
    GMainContext* context = nullptr;
    GMainLoop* loop = nullptr;
    // Guards started, serving, shown and nextId, which the server thread and the caller's thread
    // share. The address needs no lock: it is complete before the thread starts and does not
    // change afterwards.
    mutable std::mutex mutex;
    std::condition_variable ready;
    bool started = false, serving = false;
    std::vector<Shown> shown;
    // Starts at 1 because the notification protocol does not allow 0 as an id.
    uint32_t nextId = 1;

    static void onCall(GDBusConnection*, const gchar*, const gchar*, const gchar*, const gchar* method,
                       GVariant* parameters, GDBusMethodInvocation* invocation, gpointer data) {
        auto* self = static_cast<Impl*>(data);
        const std::string name = method;
        if (name == "Notify") {
            const gchar *app = nullptr, *icon = nullptr, *summary = nullptr, *body = nullptr;
            guint32 replaces = 0;
            gint32 timeout = 0;
            GVariant *actions = nullptr, *hints = nullptr;
            // The & formats borrow strings that live inside parameters, while the @ formats hand
            // over new references, which is why actions and hints are unreferenced below and the
            // strings are not.
            g_variant_get(parameters, "(&su&s&s&s@as@a{sv}i)", &app, &replaces, &icon, &summary, &body, &actions,
                          &hints, &timeout);
            uint32_t id = 0;
            {
                const std::lock_guard lock(self->mutex);
                self->shown.push_back({app, summary, body});
                // The replaced id is ignored, so each Notify adds an entry and gets a fresh id:
                // two calls return 1 and 2 even if the second asks to replace 1.
                id = self->nextId++;
            }
            g_variant_unref(actions);
            g_variant_unref(hints);
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(u)", id));
        } else if (name == "GetCapabilities") {
            const gchar* caps[] = {"body", nullptr};
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(^as)", caps));
        } else if (name == "GetServerInformation") {
            g_dbus_method_invocation_return_value(invocation, g_variant_new("(ssss)", "test", "test", "1", "1.2"));
        } else {
            // CloseNotification ends up here. A null value sends an empty reply, so the caller
            // does not wait for its timeout.
            g_dbus_method_invocation_return_value(invocation, nullptr);
        }
    }

    void serve() {
        // GDBus delivers method calls to the context that is the thread's default when the object
        // is registered, so this must come before the registration. It also makes this thread the
        // context's owner until the pop at the end.
        g_main_context_push_thread_default(context);
        GError* error = nullptr;
        GDBusConnection* connection = g_dbus_connection_new_for_address_sync(
            address.c_str(),
            static_cast<GDBusConnectionFlags>(G_DBUS_CONNECTION_FLAGS_AUTHENTICATION_CLIENT |
                                              G_DBUS_CONNECTION_FLAGS_MESSAGE_BUS_CONNECTION),
            nullptr, nullptr, &error);
        bool ok = connection != nullptr;
        // Each step runs only if the one before it succeeded, so error is still null whenever it
        // is passed on, as GLib requires, and there is at most one to free.
        GDBusNodeInfo* node = ok ? g_dbus_node_info_new_for_xml(kInterface, &error) : nullptr;
        guint registration = 0;
        if (node) {
            static const GDBusInterfaceVTable vtable = {&Impl::onCall, nullptr, nullptr, {}};
            // The object is registered before the name is requested, so a client that finds the
            // name owned also finds the object behind it.
            registration = g_dbus_connection_register_object(connection, "/org/freedesktop/Notifications",
                                                             node->interfaces[0], &vtable, this, nullptr, &error);
        }
        ok = registration != 0;
        if (ok) {
            // Flag 4 tells the bus not to queue the request: if the name already has an owner, the
            // reply is something other than 1 and serving stays false.
            GVariant* reply = g_dbus_connection_call_sync(
                connection, "org.freedesktop.DBus", "/org/freedesktop/DBus", "org.freedesktop.DBus", "RequestName",
                g_variant_new("(su)", "org.freedesktop.Notifications", 4u), G_VARIANT_TYPE("(u)"),
                G_DBUS_CALL_FLAGS_NONE, 5000, nullptr, &error);
            guint32 result = 0;
            if (reply) {
                g_variant_get(reply, "(u)", &result);
                g_variant_unref(reply);
            }
            ok = result == 1;  // primary owner
        }
        if (error) g_error_free(error);
        {
            // Reported on failure too, because start() waits for started without a time limit.
            const std::lock_guard lock(mutex);
            started = true;
            serving = ok;
        }
        ready.notify_all();
        if (ok) g_main_loop_run(loop);
        if (registration) g_dbus_connection_unregister_object(connection, registration);
        if (node) g_dbus_node_info_unref(node);
        if (connection) {
            g_dbus_connection_close_sync(connection, nullptr, nullptr);
            g_object_unref(connection);
        }
        g_main_context_pop_thread_default(context);
    }
};

NotificationBus::NotificationBus() : impl_(std::make_unique<Impl>()) {}

std::unique_ptr<NotificationBus> NotificationBus::start() {
    // Owned from the first step, so each early return runs the destructor, which tests what exists
    // before stopping or freeing it.
    std::unique_ptr<NotificationBus> bus(new NotificationBus());
    Impl& b = *bus->impl_;
    int out[2];
    if (::pipe(out) != 0) return nullptr;
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    // The pipe becomes the child's standard output, the descriptor 1 that --print-address=1 names.
    // --nofork keeps the daemon our direct child, so its pid is the one to signal and wait for.
    posix_spawn_file_actions_adddup2(&actions, out[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, out[0]);
    std::string program = "dbus-daemon", session = "--session", nofork = "--nofork", print = "--print-address=1";
    char* argv[] = {program.data(), session.data(), nofork.data(), print.data(), nullptr};
    const int spawned = posix_spawnp(&b.daemon, program.c_str(), &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    ::close(out[1]);
    // posix_spawnp returns the error and leaves the pid unspecified, so the pid is reset before
    // the destructor looks at it.
    if (spawned != 0) {
        ::close(out[0]);
        b.daemon = 0;
        return nullptr;
    }
    // The daemon prints its address once it listens.
    char c = 0;
    // Ends at the newline or at end of file. The latter can only come because the parent has
    // closed its own copy of the write end; a daemon that exits without printing then leaves the
    // address empty instead of blocking here.
    while (true) {
        const ssize_t n = ::read(out[0], &c, 1);
        if (n < 0 && errno == EINTR) continue;
        if (n <= 0 || c == '\n') break;
        b.address.push_back(c);
    }
    ::close(out[0]);
    if (b.address.empty()) return nullptr;

    if (const char* previous = std::getenv("DBUS_SESSION_BUS_ADDRESS")) {
        b.hadAddress = true;
        b.previousAddress = previous;
    }
    ::setenv("DBUS_SESSION_BUS_ADDRESS", b.address.c_str(), 1);
    b.context = g_main_context_new();
    b.loop = g_main_loop_new(b.context, FALSE);
    // The reference to the Impl stays valid when the bus is returned, since moving the unique_ptr
    // does not move what it points to.
    b.server = std::thread([&b] { b.serve(); });
    std::unique_lock lock(b.mutex);
    b.ready.wait(lock, [&b] { return b.started; });
    // The lock is declared after bus, so it is released before the destructor joins the thread.
    if (!b.serving) return nullptr;
    return bus;
}

NotificationBus::~NotificationBus() {
    Impl& b = *impl_;
    if (b.loop) {
        // While the server thread owns the context, this queues the quit for its loop, so a quit
        // sent just before the loop starts running is not lost. If serve() has already returned,
        // the callback can run right here.
        g_main_context_invoke(b.context, [](gpointer loop) -> gboolean {
            g_main_loop_quit(static_cast<GMainLoop*>(loop));
            return G_SOURCE_REMOVE;
        }, b.loop);
    }
    // serve() uses the loop and the context until it returns, so they are released only after the
    // join.
    if (b.server.joinable()) b.server.join();
    if (b.loop) g_main_loop_unref(b.loop);
    if (b.context) g_main_context_unref(b.context);
    // The process's own session connection (libnotify's) must not end the process when the
    // daemon goes.
    if (GDBusConnection* own = g_bus_get_sync(G_BUS_TYPE_SESSION, nullptr, nullptr)) {
        g_dbus_connection_set_exit_on_close(own, FALSE);
        g_object_unref(own);
    }
    if (b.daemon > 0) {
        ::kill(b.daemon, SIGTERM);
        int status = 0;
        // Reaps the child so that no zombie is left, and waits again if a signal interrupts the
        // call.
        while (::waitpid(b.daemon, &status, 0) < 0 && errno == EINTR) {
        }
    }
    if (b.hadAddress) ::setenv("DBUS_SESSION_BUS_ADDRESS", b.previousAddress.c_str(), 1);
    else ::unsetenv("DBUS_SESSION_BUS_ADDRESS");
}

const std::string& NotificationBus::address() const { return impl_->address; }

// Returns a copy, so the caller can go through it while the server thread adds more.
std::vector<NotificationBus::Shown> NotificationBus::shown() const {
    const std::lock_guard lock(impl_->mutex);
    return impl_->shown;
}

}  // namespace rt::test

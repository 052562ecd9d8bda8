/*
 * Keeps a schedule of notifications in memory and on disk, and shows each one when its time comes.
 * Every Deliver phase first collects the shows that have finished and then starts those that fell
 * due. The blocking service call runs on a worker that gets copies only, so the schedule, the list
 * of shows and the signal stay with the thread that runs the frame hook.
 */
#include "runtime/native/DesktopNotifications.h"

#include <libnotify/notify.h>

#include <chrono>
#include <cstdio>
#include <exception>
#include <mutex>

#include "runtime/app/App.h"
#include "runtime/storage/Directories.h"

namespace rt::native {

namespace {

// libnotify keeps process-wide state; one show at a time talks to it.
std::mutex& serviceMutex() {
    static std::mutex mutex;
    return mutex;
}

// Runs on a worker: the service call blocks until the service answers or D-Bus gives up.
bool showWithService(const LocalNotification& n, const std::string& appName) {
    const std::lock_guard lock(serviceMutex());
    // Initialisation happens once per process: while libnotify is initialised, another instance's
    // appName has no effect.
    if (!notify_is_initted() && !notify_init(appName.c_str())) return false;
    const std::string& text = n.body.empty() ? n.alert : n.body;
    NotifyNotification* shown = notify_notification_new(n.title.c_str(), text.c_str(), nullptr);
    if (!shown) return false;
    if (!n.channel.empty()) notify_notification_set_hint_string(shown, "x-purrloft-channel", n.channel.c_str());
    GError* error = nullptr;
    // A refused show may allocate an error, which belongs to the caller and is freed here; the
    // result alone says whether it worked.
    const bool ok = notify_notification_show(shown, &error) != FALSE;
    if (error) g_error_free(error);
    g_object_unref(shown);
    return ok;
}

}  // namespace

DesktopNotifications::DesktopNotifications(App& app, std::string scheduleFile, std::string appName)
    : app_(app),
      file_(scheduleFile.empty() ? Directories::current().applicationStorageDirectory() + SCHEDULE_FILE
                                 : std::move(scheduleFile)),
      appName_(std::move(appName)),
      schedule_(NotificationSchedule::load(file_)),
      queue_(&app) {
    // What fell due while the program was not running could not be shown; it is gone.
    if (!schedule_.takeDue(app_.wallMs()).empty()) save();
    hook_ = app_.addFrameHook(FramePhase::Deliver, [this] {
        collectShows();
        fireDue();
    });
}

DesktopNotifications::~DesktopNotifications() {
    // The hook goes first, so no frame starts or collects a show during teardown. Shows that
    // finish in the wait below are not reported through sigFired.
    hook_.disconnect();
    finishWork();
}

void DesktopNotifications::save() {
    try {
        schedule_.save(file_);
    } catch (const std::exception& e) {
        // The schedule still holds in this run; only a later start will not know of it.
        std::fprintf(stderr, "Notifications: cannot keep the schedule: %s\n", e.what());
    }
}

void DesktopNotifications::setup(const std::vector<NotificationChannel>& channels) {
    // An unchanged channel list costs no file write.
    if (schedule_.channels == channels) return;
    schedule_.channels = channels;
    save();
}

void DesktopNotifications::requestAuthorisation(std::function<void(bool granted)> answer) {
    if (answer) queue_.post([answer = std::move(answer)] { answer(true); });
}

void DesktopNotifications::notify(const LocalNotification& notification) {
    schedule_.add(notification);
    save();
}

void DesktopNotifications::cancel(int id) {
    if (schedule_.cancel(id)) save();
}

void DesktopNotifications::fireDue() {
    std::vector<LocalNotification> due = schedule_.takeDue(app_.wallMs());
    if (due.empty()) return;
    // Saved before anything is shown, so a program that ends abruptly does not find the same
    // notifications still pending at its next start.
    save();
    for (auto& n : due) {
        // The future is kept in shows_ because one from std::async blocks in its destructor;
        // dropping it here would stall the frame until the service answered.
        Show show{n, std::async(std::launch::async, [n, name = appName_] { return showWithService(n, name); })};
        shows_.push_back(std::move(show));
    }
}

void DesktopNotifications::collectShows() {
    for (auto it = shows_.begin(); it != shows_.end();) {
        // A zero wait only polls, so a slow service never holds up the frame.
        if (it->shown.wait_for(std::chrono::seconds(0)) != std::future_status::ready) {
            ++it;
            continue;
        }
        bool shown = false;
        try {
            // get() rethrows what the worker threw; that counts as not shown.
            shown = it->shown.get();
        } catch (const std::exception&) {
            shown = false;
        }
        // The notification is copied into the closure because its entry in shows_ is erased on the
        // next line.
        queue_.post([this, n = it->notification, shown] { sigFired_.dispatch(n, shown); });
        it = shows_.erase(it);
    }
}

void DesktopNotifications::finishWork() {
    // Only waits and leaves the futures unread, so that collectShows() can still report them in a
    // later frame.
    for (auto& show : shows_)
        if (show.shown.valid()) show.shown.wait();
}

}  // namespace rt::native

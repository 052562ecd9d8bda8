/*
 * Credits elapsed game time to the registered interval functions and carries it across launches.
 * instance() loads the stored times, start() credits the gap since then and has the Director add
 * the actor that calls advance() from then on. advance() gives the functions the span from
 * _lastTime to now, moves _lastTime, then signals and saves. Functions must be registered before
 * start() to receive the time spent closed, because the first advance() uses that span up.
 */
#include "velvane/timer/GameTimer.h"

#include <cmath>
#include <exception>
#include <limits>
#include <vector>

#include "runtime/base/Error.h"
#include "runtime/data/Value.h"
#include "tovaro/Platform.h"
#include "tovaro/util/ObjectPersistencer.h"
#include "velvane/Director.h"
#include "velvane/native_stage/NativeUi.h"
#include "velvane/timer/DateSource.h"

namespace velvane {

namespace {

std::unique_ptr<GameTimer>& slot() {
    static std::unique_ptr<GameTimer> instance;
    return instance;
}
// True only while instance() constructs the object; the constructor is public for make_unique and
// uses this flag to refuse other callers.
bool creating = false;

// A stored time counts only when it is a finite number.
bool readTime(const rt::Value& record, const char* name, double& out) {
    const rt::Value v = record.get(name);
    if (!v.isNumber()) return false;
    const double t = v.asNumber();
    if (!std::isfinite(t)) return false;
    out = t;
    return true;
}

}  // namespace

GameTimer& GameTimer::instance() {
    auto& s = slot();
    if (!s) {
        creating = true;
        try {
            s = std::make_unique<GameTimer>();
        } catch (...) {
            creating = false;
            throw;
        }
        creating = false;
        // Loading comes after the slot is filled, so a call to instance() from within load() gets
        // this object instead of building a second one.
        s->load();
    }
    return *s;
}

void GameTimer::resetForTest() { slot().reset(); }

// NaN equals nothing, so the first crediting always counts as a change of second.
GameTimer::GameTimer() : _lastSecond(std::numeric_limits<double>::quiet_NaN()) {
    if (!creating)
        throw rt::IllegalOperationError(
            "コンストラクタでインスタンスを生成することはできません。instanceプロパティを使用してください。");
}

void GameTimer::load() {
    try {
        const rt::Value record = tovaro::ObjectPersistencer::read(SAVE_FILE);
        double last = 0, first = 0;
        if (record.isObject() && readTime(record, "lastTime", last) && readTime(record, "firstTime", first)) {
            _lastTime = last;
            _firstTime = first;
        } else {
            // If either time is missing or not finite, both are dropped and the clock starts at
            // now, with nothing to credit.
            init(velvane_internal);
        }
    } catch (const std::exception& e) {
        const rt::Error* error = dynamic_cast<const rt::Error*>(&e);
        const std::string text = error ? std::string(error->name()) + ": " + error->message() : e.what();
        NativeUi::showConfirmDialog("エラー", "時間の読み込みに失敗しました " + text);
        _lastTime = _firstTime = DateSource::deviceMs();
    }
}

void GameTimer::start() {
    advance(velvane_internal);
    Director::instance().startGameTimer();
}

void GameTimer::addIntervalFunction(const std::string& id, int32_t interval, IntervalAndFunc::Func fn) {
    auto entry = std::make_shared<IntervalAndFunc>(id, interval, std::move(fn));
    // The phase is recomputed from the two stored times, so no remainder needs saving: with 130 s
    // between them and an interval of 60, pass is 10 and the next call is due after 50 s. An
    // interval of 0 is kept out, as fmod by zero gives NaN.
    if (interval > 0) entry->pass = std::fmod((_lastTime - _firstTime) / 1000, interval);
    _functions[id] = std::move(entry);
}

IntervalAndFunc& GameTimer::entry(const std::string& id) const {
    auto it = _functions.find(id);
    if (it == _functions.end()) throw rt::ArgumentError("illegal id:" + id);
    return *it->second;
}

void GameTimer::setLimitedInterval(const std::string& id, const Period& period, int32_t interval) {
    IntervalAndFunc& e = entry(id);
    const Period span(_lastTime, DateSource::currentDate());
    e.limitedPeriod = period;
    e.limitedInterval = interval;
    if (auto overlap = span.getOverlapPeriod(period); overlap && interval > 0) {
        e.limitedPass = std::fmod(overlap->getMills() / 1000, interval);
    }
}

void GameTimer::removeIntervalFunction(const std::string& id) { _functions.erase(id); }

double GameTimer::getRemainTime(const std::string& id) const {
    // Both remainders stand as of the last advance(), while isDuring() asks the current clock
    // which of them applies.
    const IntervalAndFunc& e = entry(id);
    if (e.limitedPeriod && e.limitedPeriod->isDuring()) return e.limitedInterval - e.limitedPass;
    return e.interval - e.pass;
}

// Only the two times move; registered functions keep their remainders, and the file stays as it is
// until save().
void GameTimer::clear() { init(velvane_internal); }

void GameTimer::save() {
    rt::Value record = rt::Value::object();
    record.asObject().set("lastTime", _lastTime);
    record.asObject().set("firstTime", _firstTime);
    tovaro::ObjectPersistencer::write(SAVE_FILE, record);
}

void GameTimer::advance(VelvaneInternal) {
    const double now = DateSource::currentDate();
    const double elapsed = (now - _lastTime) / 1000;
    if (elapsed > 0) {
        // The functions may remove themselves or others meanwhile: walk a snapshot and skip what
        // is no longer registered.
        std::vector<std::shared_ptr<IntervalAndFunc>> snapshot;
        snapshot.reserve(_functions.size());
        for (const auto& [id, fn] : _functions) snapshot.push_back(fn);
        const double from = _lastTime;
        bool called = false;
        // Every function takes its share of the span once: one that throws is credited all the
        // same (its remainder has moved on), the others still tick, and the first error is raised
        // only after the clock stands at now, so no second is credited twice.
        std::exception_ptr failure;
        for (const auto& fn : snapshot) {
            auto it = _functions.find(fn->id);
            // Comparing the pointer as well as the id also skips an entry that was replaced under
            // the same id during this pass.
            if (it == _functions.end() || it->second != fn) continue;
            try {
                if (fn->tick(from, now)) called = true;
            } catch (...) {
                called = true;
                if (!failure) failure = std::current_exception();
            }
        }
        // Moved before the dispatch and the save, so listeners and the file get the new time,
        // while the interval functions above still saw the old one.
        _lastTime = now;
        // Second of the minute: 125000 ms gives 125, then 5. A jump of exactly 60 s gives the same
        // second and sends no signal.
        const double second = std::floor(std::fmod(_lastTime / 1000, 60));
        if (!(second == _lastSecond)) {
            _lastSecond = second;
            _sigChangeSecond.dispatch();
        }
        // A pass that called nothing is not saved here; after a restart its seconds are credited
        // again from the older stored time, so they are not lost.
        if (called && tovaro::Platform::autoSave()) save();
        if (failure) std::rethrow_exception(failure);
    } else if (elapsed <= -ALERT_BEHIND_SECONDS && now - _lastAlertTime > ALERT_INTERVAL_MS) {
        // _lastTime stays where it is, so nothing is credited until the clock has passed it again.
        // Smaller steps back than the threshold wait in the same way, without an alert.
        NativeUi::showConfirmDialog("エラー",
                                    "現在時刻が、前回のアプリ終了時刻より過去になっています。端末の時刻を変更した可能性が"
                                    "高いです。このままでは正常にアプリは動作しません。");
        _lastAlertTime = now;
    }
}

void GameTimer::init(VelvaneInternal) { _lastTime = _firstTime = DateSource::currentDate(); }

}  // namespace velvane

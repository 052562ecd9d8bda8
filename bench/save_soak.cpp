// Crash soak of the save files, run by hand: a child process saves a growing value in a loop and
// is killed with SIGKILL at random instants, thousands of times; after every kill the file must
// hold the last finished save or the one after it, and every backup must still decode.
//
//   save_soak [rounds=5000] [seed]
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <string>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/storage/File.h"
#include "support/TempDir.h"
#include "tovaro/util/BackupService.h"
#include "tovaro/util/ObjectPersistencer.h"

namespace {

// Forks a writer that saves numbered values without pause and reports each finished number through
// a pipe, while the parent waits for a few reports, kills it and checks what is on disk. The
// number ties the parts together: it is stored in the value, read back from the file and compared
// with the last report. Each round goes on from the number found, so the files carry over from
// kill to kill. The exit code is 1 for a failed check and 2 when a pipe or process can't be made.
rt::Value saveNumber(int64_t n) {
    rt::Value v = rt::Value::object();
    v.asObject().set("n", static_cast<double>(n));
    std::vector<double> floors;
    // The size changes with every save, from 20 to 1019 entries: save 999 has 1019 and save 1000
    // starts again at 20.
    for (int64_t i = 0; i < 20 + n % 1000; ++i) floors.push_back(static_cast<double>(n * 1000 + i));
    v.asObject().set("floors", rt::Value(rt::TypedVector::ofNumber(std::move(floors))));
    return v;
}

// Gives -1 when the value holds no number, which can't pass for the file itself because saves
// count from 1. Exceptions go on to the caller, which ends the soak on them.
int64_t numberIn(const std::string& path) {
    const std::vector<uint8_t> bytes = rt::File::readBytes(path);
    const rt::Value value = rt::Amf3::decode(bytes);
    const rt::Value n = value.get("n");
    return n.isNumber() ? static_cast<int64_t>(n.asNumber()) : -1;
}

// A read may return fewer bytes than asked, so this goes on until the buffer is full. End of file
// or an error before that gives false.
bool readAll(int fd, void* buffer, size_t size) {
    auto* p = static_cast<char*>(buffer);
    while (size > 0) {
        const ssize_t n = ::read(fd, p, size);
        if (n <= 0) return false;
        p += n;
        size -= static_cast<size_t>(n);
    }
    return true;
}

}  // namespace

int main(int argc, char** argv) {
    const int rounds = argc > 1 ? std::atoi(argv[1]) : 5000;
    // The seed fixes the waits, not the exact point in a save where a kill lands.
    const unsigned seed = argc > 2 ? static_cast<unsigned>(std::strtoul(argv[2], nullptr, 10)) : std::random_device{}();
    std::mt19937 random(seed);
    rt::test::TempDir dir("purrloft-save-soak");
    const std::string file = dir.file("Documents/USER_DATA");
    const auto started = std::chrono::steady_clock::now();
    int64_t next = 1;
    int inFlight = 0;
    int insideWrite = 0;     // a temporary file was left: killed while writing or rotating
    int insideRotation = 0;  // a staged backup was left
    for (int round = 0; round < rounds; ++round) {
        int fds[2];
        if (::pipe(fds) != 0) return 2;
        const pid_t pid = ::fork();
        if (pid < 0) return 2;
        if (pid == 0) {
            ::close(fds[0]);
            for (int64_t n = next;; ++n) {
                tovaro::ObjectPersistencer::writeToFile(file, saveNumber(n));
                // The report follows the return of the save, so a number in the pipe stands for a
                // finished one. A write this small to a pipe is never split, so a kill can't leave
                // half a number.
                if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
            }
        }
        ::close(fds[1]);
        int64_t last = next - 1;
        const int wanted = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < wanted; ++i) {
            if (!readAll(fds[0], &last, sizeof last)) {
                std::fprintf(stderr, "round %d: the writer died\n", round);
                return 1;
            }
        }
        // Anywhere within the next few saves.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 15000);
        while (std::chrono::steady_clock::now() < until) asm volatile("" ::: "memory");
        ::kill(pid, SIGKILL);
        int status = 0;
        ::waitpid(pid, &status, 0);
        // Takes in the reports sent between the wait and the kill. It ends because the writer is
        // dead and the parent has closed its own writing end; with that end open, the read would
        // block for good.
        int64_t more = 0;
        while (readAll(fds[0], &more, sizeof more)) last = more;
        ::close(fds[0]);

        int64_t found = -1;
        try {
            found = numberIn(file);
            for (int g = 1; g <= tovaro::ObjectPersistencer::BACKUP_GENERATION; ++g) {
                const std::string backup = tovaro::BackupService::generationPath(file, g);
                // A backup may be absent, as in the first saves, but one that exists must hold a
                // smaller number than the file.
                if (rt::File::exists(backup) && numberIn(backup) >= found) {
                    std::fprintf(stderr, "round %d: .bak%d is not older than the file\n", round, g);
                    return 1;
                }
            }
        } catch (const std::exception& e) {
            std::fprintf(stderr, "round %d: %s\n", round, e.what());
            return 1;
        }
        // With 41 as the last report the file may hold 41, or 42 if the kill came after that save
        // was in place but before its report.
        if (found != last && found != last + 1) {
            std::fprintf(stderr, "round %d: the file holds %lld after save %lld\n", round,
                         static_cast<long long>(found), static_cast<long long>(last));
            return 1;
        }
        if (found == last + 1) ++inFlight;
        if (rt::File::exists(file + ".tmp")) ++insideWrite;
        if (rt::File::exists(file + ".bak1.tmp")) ++insideRotation;
        // Counts from what the file holds, not from the last report, so a save that was in place
        // but unreported isn't numbered twice.
        next = found + 1;
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf(
        "%d kills, %lld saves; %d left a temporary file, %d a staged backup, %d came after the rename of a save "
        "not yet reported; seed %u; %.1f s\n",
        rounds, static_cast<long long>(next - 1), insideWrite, insideRotation, inFlight, seed, seconds);
    return 0;
}

#include "tovaro/util/ObjectPersistencer.h"

#include <gtest/gtest.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <random>
#include <string>
#include <vector>

#include "runtime/data/Amf3.h"
#include "runtime/storage/File.h"
#include "support/TempDir.h"
#include "tovaro/util/BackupService.h"

namespace tovaro {
namespace {

// The value of save number n: its number, and a payload whose length varies with it.
rt::Value saveNumber(int64_t n) {
    rt::Value v = rt::Value::object();
    v.asObject().set("n", static_cast<double>(n));
    std::vector<double> floors;
    for (int64_t i = 0; i < 20 + n % 200; ++i) floors.push_back(static_cast<double>(n * 1000 + i));
    v.asObject().set("floors", rt::Value(rt::TypedVector::ofNumber(std::move(floors))));
    return v;
}

int64_t numberIn(const std::string& path) {
    const std::vector<uint8_t> bytes = rt::File::readBytes(path);
    const rt::Value value = rt::Amf3::decode(bytes);
    const rt::Value n = value.get("n");
    return n.isNumber() ? static_cast<int64_t>(n.asNumber()) : -1;
}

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

// A child saves 1, 2, 3 ... and reports each finished save through a pipe; it is killed at a
// random instant. The file must then hold the last finished save or the one after it (whose
// rename may have happened before the kill), and every backup must still decode.
TEST(ObjectPersistencerCrashTest, AKilledWriterLeavesTheLastOrThePreviousValue) {
    rt::test::TempDir dir;
    const std::string file = dir.file("Documents/USER_DATA");
    std::mt19937 random(20260101);
    int64_t next = 1;
    constexpr int kRounds = 300;
    int insideWrite = 0;
    for (int round = 0; round < kRounds; ++round) {
        int fds[2];
        ASSERT_EQ(::pipe(fds), 0);
        const pid_t pid = ::fork();
        ASSERT_GE(pid, 0);
        if (pid == 0) {
            ::close(fds[0]);
            for (int64_t n = next;; ++n) {
                ObjectPersistencer::writeToFile(file, saveNumber(n));
                if (::write(fds[1], &n, sizeof n) != static_cast<ssize_t>(sizeof n)) ::_exit(2);
            }
        }
        ::close(fds[1]);
        int64_t last = next - 1;
        const int wanted = 1 + static_cast<int>(random() % 3);
        for (int i = 0; i < wanted; ++i) ASSERT_TRUE(readAll(fds[0], &last, sizeof last)) << "round " << round;
        // Somewhere inside the next save or two: the instant is what is random here, so it is
        // real time, spent spinning.
        const auto until = std::chrono::steady_clock::now() + std::chrono::microseconds(random() % 8000);
        while (std::chrono::steady_clock::now() < until) asm volatile("" ::: "memory");
        ::kill(pid, SIGKILL);
        int status = 0;
        ASSERT_EQ(::waitpid(pid, &status, 0), pid);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself, round " << round;
        int64_t more = 0;
        while (readAll(fds[0], &more, sizeof more)) last = more;
        ::close(fds[0]);

        ASSERT_TRUE(rt::File::exists(file)) << "round " << round;
        const int64_t found = numberIn(file);
        EXPECT_TRUE(found == last || found == last + 1) << "round " << round << ": " << found << " after " << last;
        EXPECT_EQ(static_cast<int64_t>(ObjectPersistencer::readFromFile(file).getNumber("n", -1)), found);
        for (int g = 1; g <= ObjectPersistencer::BACKUP_GENERATION; ++g) {
            const std::string backup = BackupService::generationPath(file, g);
            if (!rt::File::exists(backup)) continue;
            EXPECT_LT(numberIn(backup), found) << "round " << round << ", .bak" << g;
        }
        if (::testing::Test::HasFailure()) break;
        next = found + 1;
        if (rt::File::exists(file + ".tmp")) ++insideWrite;
    }
    // The kills must also have landed inside saves, not only between them.
    EXPECT_GT(insideWrite, kRounds / 10);
}

}  // namespace
}  // namespace tovaro

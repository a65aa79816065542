// Crash consistency: a child writes through the store frame after frame, folding the journal into the file
// now and then as a level change does, and is killed with SIGKILL at random moments. The reopened store must
// be intact, hold every frame the child saw committed, and show one whole frame (never half of one).
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdint>
#include <string>
#include <thread>

#include "StoreTestSupport.h"
#include "engine/Engine.h"
#include "engine/Rng.h"
#include "engine/platform/Store.h"

namespace {

using storetest::named;

constexpr int kSlots = 40;

// Frame n writes "frame", a few values derived from n, and one of kSlots rotating keys.
[[noreturn]] void writeFrames(const std::string& path, int ackFd) {
    pid_t parent = getppid();
    engine::Engine::get().reset();
    engine::Store store(path);
    engine::Engine::get().afterUpdate.set("store", [&store] { store.commit(); });
    std::int64_t n = store.get("frame").number();
    for (int i = 0; i < 2'000'000 && getppid() == parent; ++i) {
        ++n;
        store.set("frame", n);
        store.set("neg", -n);
        store.set("text", named("f", n));
        store.set(named("slot", n % kSlots), n);
        if (n % 7 == 0) store.set("points", std::vector<engine::StorePoint>{{double(n), 1}, {2, double(n)}});
        if (n % 11 == 0) store.checkpoint(); // a level change folds the journal into the file
        engine::Engine::get().step();        // the end-of-frame commit
        if (store.dirty()) _exit(3);
        if (write(ackFd, &n, sizeof n) != sizeof n) _exit(4);
    }
    _exit(0);
}

} // namespace

TEST(StoreCrash, KilledWriterLosesNoCommittedFrame) {
    const storetest::TempDir dir;
    const std::string path = dir.file("s.db");
    engine::Rng rng(20240611);
    std::int64_t previous = 0;
    for (int round = 0; round < 12; ++round) {
        SCOPED_TRACE(round);
        int fds[2];
        ASSERT_EQ(pipe(fds), 0);
        pid_t child = fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            close(fds[0]);
            writeFrames(path, fds[1]);
        }
        close(fds[1]);
        // The first writer dies at once, most likely before its first commit; the others at random.
        std::this_thread::sleep_for(std::chrono::milliseconds(round == 0 ? 0 : 20 + rng.rand(180)));
        kill(child, SIGKILL);
        int status = 0;
        waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "writer ended by itself with " << WEXITSTATUS(status);
        std::int64_t acked = 0, n = 0;
        while (read(fds[0], &n, sizeof n) == sizeof n) acked = n;
        close(fds[0]);

        engine::Store store(path);
        ASSERT_FALSE(store.movedAside());
        const std::int64_t frame = store.get("frame").number();
        EXPECT_GE(frame, acked);
        EXPECT_GE(frame, previous);
        EXPECT_EQ(store.get("neg").number(), -frame);
        // A writer killed before its first commit (a slow start) leaves no frame at all.
        if (frame == 0)
            EXPECT_TRUE(store.get("text").isAbsent());
        else
            EXPECT_EQ(store.get("text").text(), named("f", frame));
        for (int s = 0; s < kSlots; ++s) {
            auto v = store.get(named("slot", s));
            if (v.isAbsent()) {
                EXPECT_LT(frame, kSlots);
                continue;
            }
            std::int64_t last =
                frame - ((frame - s) % kSlots + kSlots) % kSlots; // newest n <= frame with n%k==s
            EXPECT_EQ(v.number(), last) << "slot" << s;
        }
        previous = frame;
    }
    EXPECT_GT(previous, 0);
}

#include "work_pool.h"

#include <pthread.h>
#include <signal.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <mutex>
#include <thread>
#include <vector>

namespace work {

namespace {

constexpr unsigned kMaxThreads = 8;
// Below this a split would spend on waking threads what it saves.
constexpr std::size_t kSplitBytes = std::size_t{1} << 20;
constexpr std::size_t kPartBytes = std::size_t{512} << 10;
// How long a thread stays awake for more work before it sleeps.
constexpr auto kAwakeWait = std::chrono::microseconds(200);

std::atomic<std::size_t> g_forcedBytes{0};
std::atomic<unsigned> g_forcedParts{0};
thread_local bool t_inPart = false;

// Parts are handed out under the one mutex: there are at most a few per
// call, and a late worker can then never take a part of the next call.
class Pool {
   public:
    ~Pool() {
        {
            std::lock_guard<std::mutex> lock(m_mutex);
            m_stop = true;
        }
        m_wake.notify_all();
        for (std::thread& t : m_threads) t.join();
    }

    // False when another thread's call holds the pool.
    bool TryRun(unsigned parts, PartJob job, void* context) {
        std::unique_lock<std::mutex> call(m_call, std::try_to_lock);
        if (!call.owns_lock()) return false;
        Start();
        std::unique_lock<std::mutex> lock(m_mutex);
        m_job = job;
        m_context = context;
        m_parts = parts;
        m_next = 0;
        m_finished.store(0, std::memory_order_relaxed);
        m_calls.fetch_add(1, std::memory_order_release);
        m_wake.notify_all();
        while (m_next < m_parts) RunOne(lock);
        // The last parts are running: they end about together.
        if (m_finished != m_parts) {
            lock.unlock();
            SpinWhile([&] { return m_finished.load(std::memory_order_acquire) != m_parts; });
            lock.lock();
        }
        m_done.wait(lock, [this] { return m_finished == m_parts; });
        m_parts = 0;
        m_next = 0;
        return true;
    }

   private:
    void Start() {
        if (!m_threads.empty()) return;
        // Signals stay with the threads that were there before.
        sigset_t all, old;
        sigfillset(&all);
        pthread_sigmask(SIG_SETMASK, &all, &old);
        for (unsigned i = 1; i < PoolThreads(); ++i) m_threads.emplace_back([this] { Work(); });
        pthread_sigmask(SIG_SETMASK, &old, nullptr);
    }

    void Work() {
        std::unique_lock<std::mutex> lock(m_mutex);
        for (;;) {
            if (m_stop) return;
            if (m_next < m_parts) {
                RunOne(lock);
                continue;
            }
            // A picture's load and its draw come one after the other: a
            // worker that waits a moment awake takes the next call's parts
            // at once, where waking it from its sleep would cost more than
            // the part.
            const unsigned seen = m_calls.load(std::memory_order_relaxed);
            lock.unlock();
            SpinWhile([&] { return m_calls.load(std::memory_order_acquire) == seen; });
            lock.lock();
            m_wake.wait(lock, [this] { return m_stop || m_next < m_parts; });
        }
    }

    // Runs while the condition holds, for at most the awake wait.
    template <typename Condition>
    static void SpinWhile(Condition condition) {
        const auto until = std::chrono::steady_clock::now() + kAwakeWait;
        while (condition()) {
            for (int i = 0; i < 64; ++i) Pause();
            if (std::chrono::steady_clock::now() >= until) return;
        }
    }

    static void Pause() {
#if defined(__x86_64__) || defined(__i386__)
        __builtin_ia32_pause();
#else
        std::this_thread::yield();
#endif
    }

    // Takes the next part, runs it unlocked, counts it done.
    void RunOne(std::unique_lock<std::mutex>& lock) {
        const unsigned part = m_next++;
        const PartJob job = m_job;
        void* const context = m_context;
        lock.unlock();
        t_inPart = true;
        job(context, part);
        t_inPart = false;
        lock.lock();
        if (m_finished.fetch_add(1, std::memory_order_release) + 1 == m_parts) m_done.notify_one();
    }

    std::mutex m_call;  // one call at a time
    std::mutex m_mutex;
    std::condition_variable m_wake, m_done;
    std::vector<std::thread> m_threads;
    PartJob m_job = nullptr;
    void* m_context = nullptr;
    unsigned m_parts = 0, m_next = 0;
    // Changed under the mutex, also read without it by waits that spin: the
    // parts of this call that are done, and the calls begun so far.
    std::atomic<unsigned> m_finished{0}, m_calls{0};
    bool m_stop = false;
};

Pool& ThePool() {
    static Pool pool;
    return pool;
}

}  // namespace

unsigned PoolThreads() {
    static const unsigned threads = std::clamp(std::thread::hardware_concurrency(), 1u, kMaxThreads);
    return threads;
}

unsigned PartsFor(std::size_t bytes, std::size_t units) {
    const std::size_t most = std::max<std::size_t>(units, 1);
    const unsigned forced = g_forcedParts.load(std::memory_order_relaxed);
    if (forced > 0 && bytes >= g_forcedBytes.load(std::memory_order_relaxed))
        return static_cast<unsigned>(std::min<std::size_t>(forced, most));
    if (bytes < kSplitBytes) return 1;
    return static_cast<unsigned>(std::min<std::size_t>({PoolThreads(), bytes / kPartBytes, most}));
}

void RunParts(unsigned parts, PartJob job, void* context) {
    if (parts == 0) return;
    if (parts > 1 && !t_inPart && ThePool().TryRun(parts, job, context)) return;
    for (unsigned part = 0; part < parts; ++part) job(context, part);
}

void ForceSplit(std::size_t bytes, unsigned parts) {
    g_forcedBytes.store(bytes, std::memory_order_relaxed);
    g_forcedParts.store(parts, std::memory_order_relaxed);
}

void ResetSplit() { ForceSplit(0, 0); }

}  // namespace work

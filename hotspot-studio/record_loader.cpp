/*
 * Walks the jobs in turn on the loader's own thread, reads each file block by block and posts what
 * it finds to the context's thread as queued calls: batches of records with the next record
 * number, then an end call with an error text or none. The owning side sets the stop flag and the
 * hold under the mutex, and the reading tests them before each block.
 */
#include "record_loader.h"

#include <algorithm>
#include <utility>

namespace {
// Progress is handed over at least this often, found records or none.
constexpr std::uint32_t kBlocksBetweenProgress = 64;
}  // namespace

RecordLoader::RecordLoader(std::vector<Job> jobs, std::string name, QObject& context, Events events,
                           std::optional<std::uint32_t> holdAt)
    : m_jobs(std::move(jobs)),
      m_name(std::move(name)),
      m_context(context),
      m_alive(std::make_shared<bool>(true)),
      m_events(std::make_shared<const Events>(std::move(events))),
      m_holdAt(holdAt) {
    // Started in the body, when every member Run uses has been built.
    m_thread = std::thread([this] { Run(); });
}

RecordLoader::~RecordLoader() {
    {
        std::lock_guard lock(m_mutex);
        // Set under the lock although atomic: otherwise it could fall between the wait's test and
        // its sleep, the wake-up would be missed and the join would hang.
        m_stop = true;
    }
    m_changed.notify_all();
    m_thread.join();
    *m_alive = false;
}

void RecordLoader::HoldAt(std::optional<std::uint32_t> record) {
    {
        std::lock_guard lock(m_mutex);
        m_holdAt = record;
    }
    m_changed.notify_all();
}

bool RecordLoader::Held(std::uint32_t from, std::uint32_t perBlock) const {
    // True for later blocks too. With 100 records a block and a hold at 250, the blocks from 0 and
    // 100 pass and the one from 200 waits, as 300 > 250. The 64-bit sum cannot wrap near the top
    // record number.
    return m_holdAt && std::uint64_t{from} + perBlock > *m_holdAt;
}

bool RecordLoader::IsHeld(std::uint32_t from, std::uint32_t perBlock) {
    std::lock_guard lock(m_mutex);
    return Held(from, perBlock);
}

bool RecordLoader::WaitUnlessHeld(std::uint32_t from, std::uint32_t perBlock) {
    std::unique_lock lock(m_mutex);
    m_changed.wait(lock, [&] { return m_stop || !Held(from, perBlock); });
    return !m_stop;
}

void RecordLoader::Post(std::function<void(const Events&)> call) {
    // Queued to the context's thread; the events and the flag are read there only.
    QMetaObject::invokeMethod(
        &m_context,
        [alive = m_alive, events = m_events, call = std::move(call)] {
            if (*alive) call(*events);
        },
        Qt::QueuedConnection);
}

void RecordLoader::Run() {
    for (const Job& job : m_jobs)
        if (!Read(job)) return;
}

bool RecordLoader::Read(const Job& job) {
    const HotspotKind kind = job.kind;
    std::uint32_t n = 0;
    FoundRecords found;
    auto handOver = [&] {
        // std::function needs a copyable callable, so the batch travels behind a shared pointer;
        // the exchange leaves found empty for the next block.
        Post([kind, next = n, f = std::make_shared<FoundRecords>(std::exchange(found, {}))](const Events& e) {
            e.found(kind, std::move(*f), next);
        });
    };
    std::string error;
    try {
        RecordBlockReader reader(*job.file, RecordSizeOf(kind));
        const std::uint32_t perBlock = reader.RecordsPerBlock();
        std::uint32_t quiet = 0;
        while (n < job.count) {
            // What is read so far is handed over before a wait: it is all there is to show.
            if (quiet > 0 && IsHeld(n, perBlock)) {
                quiet = 0;
                handOver();
            }
            if (!WaitUnlessHeld(n, perBlock)) return false;
            const auto end =
                static_cast<std::uint32_t>(std::min<std::uint64_t>(job.count, std::uint64_t{n} + perBlock));
            const std::uint32_t next = FindPictureRecords(reader, kind, m_name, n, end, found);
            n = next;
            // The file ends before the whole records it had when opened.
            const bool ended = next < end;
            // quiet goes up only when the block gave nothing, so the 64th empty block since the
            // last hand-over still reports progress.
            if (!found.records.empty() || found.damaged > 0 || ++quiet == kBlocksBetweenProgress || ended) {
                quiet = 0;
                handOver();
            }
            if (ended) break;
        }
    } catch (const CFileException& e) {
        error = e.GetErrorMessage();
    } catch (const std::exception& e) {
        error = e.what();
    }
    // Left over only after an exception: the loop hands over each block's finds itself.
    if (!found.records.empty() || found.damaged > 0) handOver();
    Post([kind, next = n, error](const Events& e) { e.ended(kind, next, error); });
    return true;
}

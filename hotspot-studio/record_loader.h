#pragma once
// A picture's records read out of its hotspot files on a thread of its own,
// so that a file of gigabytes never holds the window. The files are read in
// turn, a block at a time; what each block gives is handed to the thread
// that started the reading, through its event loop and in the order read,
// so the hotspots come in as a reading in the open would have listed them.
#include <QObject>
#include <atomic>
#include <condition_variable>
#include <functional>
#include <memory>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "picture_records.h"
#include "platform/core/file.h"

class RecordLoader {
   public:
    struct Job {
        HotspotKind kind = HotspotKind::rect;
        // Held by the document, which keeps it open while the loader lives.
        const CFile* file = nullptr;
        // Owned here when read without a hold (an editor holds the file).
        std::unique_ptr<CFile> unheld;
        std::uint32_t count = 0;
    };
    // Run on the starting thread. `next` is the first record not yet read;
    // `error` is empty when the file was read to its end.
    struct Events {
        std::function<void(HotspotKind kind, FoundRecords found, std::uint32_t next)> found;
        std::function<void(HotspotKind kind, std::uint32_t next, const std::string& error)> ended;
    };

    // Starts at once; `context` lives on the starting thread and outlives
    // the loader. `name` is the title as a record's field holds it.
    RecordLoader(std::vector<Job> jobs, std::string name, QObject& context, Events events,
                 std::optional<std::uint32_t> holdAt);
    // Stops the reading after its current block and waits for it; what it
    // had not handed over yet is dropped.
    ~RecordLoader();
    RecordLoader(const RecordLoader&) = delete;
    RecordLoader& operator=(const RecordLoader&) = delete;

    // Test seam: the reading waits before the block that holds this record,
    // in whichever file, until it is moved or taken away; stopping still
    // ends it.
    void HoldAt(std::optional<std::uint32_t> record);

   private:
    void Run();
    // Hands over what `job` gives; false once stopped.
    bool Read(const Job& job);
    // Whether the block from `from` waits; the first with the lock held.
    bool Held(std::uint32_t from, std::uint32_t perBlock) const;
    bool IsHeld(std::uint32_t from, std::uint32_t perBlock);
    // False once stopped.
    bool WaitUnlessHeld(std::uint32_t from, std::uint32_t perBlock);
    void Post(std::function<void(const Events&)> call);

    std::vector<Job> m_jobs;
    std::string m_name;
    QObject& m_context;
    // Shared with what is posted: false once the loader is gone, so that an
    // event still queued then does nothing.
    std::shared_ptr<bool> m_alive;
    // Shared with what is posted too: a call still running when the loader
    // goes keeps its own.
    std::shared_ptr<const Events> m_events;
    std::mutex m_mutex;
    std::condition_variable m_changed;
    std::optional<std::uint32_t> m_holdAt;
    std::atomic<bool> m_stop = false;
    std::thread m_thread;
};
